#pragma once
// The grown-up's gate: before the game sends anyone out of it (a store page, a promotion, any
// address opened later), a card asks for the sum of two numbers written in words, answered with
// big number buttons. A young child can't read the sum and is unlikely to tap the two digits by
// chance (a wrong answer brings a new sum); a grown-up passes in seconds. Passing does what was
// asked; the close button, like leaving the screen, does nothing.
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
    // Shows the card over the world's scene; `passed` runs once the sum is answered. A card
    // already shown is replaced, with the earlier request dropped.
    static GrownUpGate& ask(World& world, std::function<void()> passed);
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

    void tapDigit(int digit);
    void close();

private:
    void build();
    void newSum();
    void showTyped();

    std::function<void()> passed_;
    int first_ = 0, second_ = 0;
    std::string question_;
    std::string typed_;
    std::uint64_t seed_ = 0;
    Ref<Text> questionText_;
    Ref<Text> typedText_;
};


} // namespace sw
