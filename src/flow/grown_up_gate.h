#pragma once
// The grown-up's gate: before the game sends anyone out of it (a store page, a promotion, any
// address opened later), a card asks for the sum of two numbers written in words, answered with
// big number buttons. A young child can't read the sum and is unlikely to tap the two digits by
// chance (a wrong answer says "Try again" and brings a new sum); a grown-up passes in seconds.
// Passing does what was asked; before an address is opened, the card says for a moment that the
// store page is opening, and the address is logged. The close button, like leaving the screen,
// does nothing.
//
// The card is built in code over everything else on screen, so every scene has it without a word
// in its file; buttons are found at /GrownUpGate/Card/btnDigit0 to btnDigit9, /GrownUpGate/Card/btnClose
// and /GrownUpGate/Card/btnSpeaker, which says the sum again (it is said when it is asked, too).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/graphic.h"

namespace sw {

class Object;
class World;

class GrownUpGate : public Behaviour {
    SW_TYPE(GrownUpGate, Behaviour)
public:
    static constexpr const char* kRootName = "GrownUpGate";

    // Puts the gate in front of the application's URL opener; it asks only while the game's
    // setting has it on.
    static void guardUrls();
    // Shows the card over the world's scene; `passed` runs once the sum is answered, at once, or
    // after `passingNote` has been shown for kNoteSeconds when one is given. A card already shown
    // is replaced, with the earlier request dropped.
    static GrownUpGate& ask(World& world, std::function<void()> passed, std::string passingNote = "");
    static constexpr float kNoteSeconds = 1.0f;   // of the wall clock: a paused game passes too
    // The card on screen, or nullptr.
    static GrownUpGate* shown(World& world);

    // The sum, as asked ("What is twenty-four plus thirty-eight?"), and its answer.
    const std::string& question() const { return question_; }
    int answer() const { return first_ + second_; }
    // The sum as spoken lines, said when it is asked and by the card's speaker button.
    std::vector<std::string> spokenQuestion() const;
    void sayQuestion();
    // The digits tapped so far for this sum.
    const std::string& typed() const { return typed_; }
    // What the card says besides the sum: "", "Try again" (in the answer's place) or, while
    // passing, the passing note (in the sum's place).
    const std::string& note() const;
    bool passing() const { return passingLeft_ >= 0; }

    void tapDigit(int digit);
    void close();
    void onFrame(float dt) override;

private:
    void build();
    void newSum();
    void showTyped();
    void showNote(const std::string& text);
    void pass();

    std::function<void()> passed_;
    int first_ = 0, second_ = 0;
    std::string question_;
    std::string typed_;
    std::uint64_t seed_ = 0;
    Ref<Text> questionText_;
    Ref<Text> typedText_;
    Ref<Text> noteText_;
    std::vector<Ref<Object>> keys_;   // the digits and the close button
    std::string passingNote_;
    float passingLeft_ = -1;       // seconds of the note left while passing
};


} // namespace sw
