#include "flow/grown_up_gate.h"

#include <bit>
#include <cassert>

#include "flow/game_audio.h"
#include "flow/game_settings.h"
#include "flow/number_words.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/translation.h"
#include "platform/core/world.h"
#include "platform/services/app_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace sw {

SW_REGISTER(GrownUpGate) {}

namespace {
// Two-digit numbers make two-digit answers: a child mashing buttons hits one in a hundred.
constexpr int kSmallest = 12, kLargest = 49;

const Color kShade{0.0f, 0.0f, 0.0f, 0.7f};
const Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
const Color kInk{0.15f, 0.2f, 0.3f, 1.0f};
const Color kDigit{0.18f, 0.42f, 0.87f, 1.0f};
const Color kCloseColour{0.85f, 0.25f, 0.25f, 1.0f};
const Color kNote{0.8f, 0.2f, 0.2f, 1.0f};

// Moves the state on by a fixed step and scrambles a copy of it, so one seed gives the same
// sequence each time and the two numbers of a sum come from successive calls.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

Text& label(Object& parent, std::string name, Rect rect, std::string text, float size, Color colour) {
    Object& o = createElement(parent, std::move(name), rect);
    Text& t = o.addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = colour;
    t.alignment = TextAlignment::Centre;
    // A label takes no taps, so one lying on a button leaves the tap to the button's face.
    t.raycastTarget = false;
    return t;
}

Button& button(Object& parent, std::string name, Rect rect, Color colour, std::string text, float size) {
    Object& o = createElement(parent, std::move(name), rect);
    Image& face = o.addComponent<Image>();
    face.sprite = {"panel"};
    face.color = colour;
    Button& b = o.addComponent<Button>();
    label(o, "Label", {0, 0, rect.width, rect.height}, std::move(text), size, {1, 1, 1, 1}).wrap = false;
    return b;
}
// The sum's numbers go where the translation puts FIRST and SECOND, since languages order a
// question differently.
void replaceWord(std::string& text, std::string_view word, const std::string& by) {
    const std::size_t at = text.find(word);
    assert(at != std::string::npos && "every translation of the question names both numbers");
    if (at != std::string::npos) text.replace(at, word.size(), by);
}
} // namespace

void GrownUpGate::guardUrls() {
    AppService::get().setUrlGate([](std::string url, std::function<void()> open) {
        auto logged = [url, open = std::move(open)] {
            log("Opening " + url);
            open();
        };
        if (!GameSettings::get().grownUpGate() || !Engine::exists()) {
            logged();
            return;
        }
        ask(Engine::current().world(), std::move(logged), std::string(tr("Opening the store page")));
    });
}

GrownUpGate* GrownUpGate::shown(World& world) {
    Object* root = world.find(kRootName);
    return root ? root->getComponent<GrownUpGate>() : nullptr;
}

GrownUpGate& GrownUpGate::ask(World& world, std::function<void()> passed, std::string passingNote) {
    if (GrownUpGate* earlier = shown(world)) earlier->close();
    Object& root = createCanvas(world, kRootName);
    // The child-safety barrier: whatever raises itself over every canvas (a promotion popping up
    // while the gate is open) still stays below it.
    root.getComponent<Canvas>()->topLayer = true;
    GrownUpGate& gate = root.addComponent<GrownUpGate>();
    gate.passed_ = std::move(passed);
    gate.passingNote_ = std::move(passingNote);
    // The sums differ from one showing to the next, yet a run on the fixed clock (and the replay
    // of a recorded one) asks the same sums at the same moments.
    const Time& time = Engine::current().time();
    gate.seed_ = std::bit_cast<std::uint64_t>(time.unscaledNow()) ^ (time.frame() * 0x2545f4914f6cdd1dULL);
    gate.build();
    gate.newSum();
    return gate;
}

void GrownUpGate::build() {
    Object& root = object();
    // The shade takes every tap that misses the card, so nothing behind it answers.
    Object& shade = root.addChild("Shade");
    RectTransform& shadeRect = shade.addComponent<RectTransform>();
    shadeRect.anchorMin = {0, 0};
    shadeRect.anchorMax = {1, 1};
    shadeRect.sizeDelta = {0, 0};
    shade.addComponent<Image>().color = kShade;

    const float w = 820, h = 600;
    Object& card = createElement(root, "Card", {640 - w / 2, 360 - h / 2, w, h});
    Image& cardFace = card.addComponent<Image>();
    cardFace.sprite = {"panel"};
    cardFace.color = kCard;

    label(card, "Title", {0, h - 100, w, 80}, std::string(tr("For grown-ups")), 52, kInk);
    questionText_ = &label(card, "Question", {40, h - 190, w - 80, 90}, "", 38, kInk);
    Text& typed = label(card, "Answer", {w / 2 - 110, h - 270, 220, 80}, "", 56, kDigit);
    typed.wrap = false;
    typedText_ = &typed;
    // "Try again" stands where the answer goes, until the next digit is tapped.
    Text& note = label(card, "Note", {40, h - 270, w - 80, 80}, "", 48, kNote);
    note.wrap = false;
    noteText_ = &note;

    // Two rows of five big buttons: 1 to 5, then 6 to 9 and 0.
    const float size = 120, gap = 24;
    const float left = (w - 5 * size - 4 * gap) / 2;
    for (int i = 0; i < 10; ++i) {
        const int digit = (i + 1) % 10;
        const int row = i / 5, column = i % 5;
        const Rect place{left + column * (size + gap), 190 - row * (size + gap), size, size};
        Button& b = button(card, "btnDigit" + std::to_string(digit), place, kDigit, std::to_string(digit), 60);
        keys_.emplace_back(&b.object());
        b.addListener([this, digit] { tapDigit(digit); });
    }
    Button& closing = button(card, "btnClose", {w - 110, h - 110, 90, 90}, kCloseColour, "X", 48);
    keys_.emplace_back(&closing.object());
    closing.addListener([this] { close(); });

    // The sum is said aloud too, so that a grown-up who hears it can answer from across the room.
    Object& speaker = createElement(card, "btnSpeaker", {20, h - 110, 90, 90});
    Image& round = speaker.addComponent<Image>();
    round.sprite = {"circle"};
    round.color = kDigit;
    Image& icon = createElement(speaker, "Icon", {12, 12, 66, 66}).addComponent<Image>();
    icon.sprite = {"speaker"};
    icon.raycastTarget = false;
    speaker.addComponent<Button>().addListener([this] { sayQuestion(); });
}

std::vector<std::string> GrownUpGate::spokenQuestion() const {
    return {"gate-what-is", "number-" + std::to_string(first_), "gate-plus", "number-" + std::to_string(second_)};
}

void GrownUpGate::sayQuestion() { GameAudio::say(spokenQuestion()); }

void GrownUpGate::newSum() {
    const auto pick = [this] { return kSmallest + static_cast<int>(splitMix(seed_) % (kLargest - kSmallest + 1)); };
    first_ = pick();
    second_ = pick();
    const std::string_view language = GameSettings::get().language();
    question_ = std::string(tr("What is FIRST plus SECOND?"));
    replaceWord(question_, "FIRST", numberInWords(first_, language));
    replaceWord(question_, "SECOND", numberInWords(second_, language));
    typed_.clear();
    if (Text* q = questionText_.get()) q->text = question_;
    showTyped();
    sayQuestion();
}

void GrownUpGate::showTyped() {
    if (Text* t = typedText_.get()) t->text = typed_.empty() ? "?" : typed_;
}

const std::string& GrownUpGate::note() const {
    static const std::string none;
    if (passing()) return passingNote_;
    const Text* t = noteText_.get();
    return t ? t->text : none;
}

void GrownUpGate::showNote(const std::string& text) {
    if (Text* t = noteText_.get()) t->text = text;
    if (Text* t = typedText_.get(); t && !text.empty()) t->text.clear();
}

void GrownUpGate::tapDigit(int digit) {
    if (destroyPending() || passing()) return;
    showNote("");
    typed_ += static_cast<char>('0' + digit);
    showTyped();
    const std::string wanted = std::to_string(answer());
    if (typed_.size() < wanted.size()) return;
    if (typed_ != wanted) {
        newSum();
        showNote(std::string(tr("Try again")));
        return;
    }
    if (passingNote_.empty()) return pass();
    // The note takes the sum's place and the answer stays in sight; nothing more can be tapped.
    if (Text* q = questionText_.get()) q->text = passingNote_;
    for (const Ref<Object>& key : keys_)
        if (Object* k = key.get()) k->setActive(false);
    passingLeft_ = kNoteSeconds;
}

void GrownUpGate::onFrame(float) {
    if (!passing()) return;
    passingLeft_ -= engine().time().unscaledDelta();
    if (passingLeft_ <= 0) pass();
}

void GrownUpGate::pass() {
    std::function<void()> passed = std::move(passed_);
    close();
    if (passed) passed();
}

void GrownUpGate::close() {
    passed_ = nullptr;
    if (GameAudio::saying().starts_with("gate-") || GameAudio::saying().starts_with("number-")) GameAudio::stopSaying();
    if (!object().destroyPending()) object().world()->destroy(object());
}

} // namespace sw
