/*
 * Counter::Count holds the number of the next cycle and drives the whole level. Do starts that
 * cycle, moves the count on, locks the button and schedules SecondPick for the cycle's length.
 * SecondPick unlocks the button and, once the count has reached 4, ends the level.
 */
#include "missions/start_mission2.h"

#include <initializer_list>
#include <string_view>

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace sw {

SW_REGISTER(StartMission2) {
    type.field("CraneAnim", &StartMission2::CraneAnim)
        .field("Button", &StartMission2::Button)
        .field("DigArea", &StartMission2::DigArea)
        .field("BtnMission", &StartMission2::BtnMission);
    type.method("Do", &StartMission2::Do).method("On", &StartMission2::On).method("SecondPick", &StartMission2::SecondPick);
}

namespace {
// The lit colour at about a fifth of its opacity: 50 / 255 is roughly 0.2.
constexpr Color kDimmed{1.0f, 1.0f, 225.0f / 255.0f, 50.0f / 255.0f};
constexpr Color kLit{1.0f, 1.0f, 225.0f / 255.0f, 1.0f};
constexpr float kFirstCycleSeconds = 25, kSecondCycleSeconds = 33, kThirdCycleSeconds = 30;
constexpr int kAfterLastCycle = 4;

void setAll(Animator& animator, std::initializer_list<std::string_view> parameters, bool value) {
    for (std::string_view p : parameters) animator.setBool(p, value);
}
} // namespace

void StartMission2::onFirstFrame() {
    // Starts at 1 because Do has no case for 0, and the button would then do nothing.
    Counter::Count = 1;
    Button->addListener([this] { Do(); });
    BtnMission->addListener([this] { On(); });
}

// Without the lock, a press during a cycle would start the next one early and leave two SecondPick
// calls pending.
void StartMission2::holdButton() {
    Button->interactable = false;
    Button->graphic()->color = kDimmed;
}

void StartMission2::Do() {
    switch (Counter::Count) {
    case 1:
        holdButton();
        CraneAnim->setEnabled(true);
        setAll(*CraneAnim, {"First1", "First2", "First3"}, true);
        // Moved on at the start of the cycle, so when SecondPick runs after the first one it reads
        // 2.
        Counter::Count = 2;
        log("first cycle");
        invoke("SecondPick", kFirstCycleSeconds);
        break;
    case 2:
        holdButton();
        log("It is in Second");
        setAll(*CraneAnim, {"Second1", "Second2", "Second3", "Second4"}, true);
        setAll(*CraneAnim, {"First1", "First2", "First3", "First4"}, false);
        invoke("SecondPick", kSecondCycleSeconds);
        Counter::Count = 3;
        break;
    case 3:
        holdButton();
        log("It is in third");
        setAll(*CraneAnim, {"Third1", "Third2", "Third3", "Third4"}, true);
        setAll(*CraneAnim, {"Second1", "Second2", "Second3", "Second4"}, false);
        invoke("SecondPick", kThirdCycleSeconds);
        Counter::Count = 4;
        break;
    // Reached with the count at 4: SecondPick lights the button again even after the last cycle,
    // and a press then starts nothing.
    default:
        break;
    }
}

void StartMission2::On() { DigArea->setActive(true); }

void StartMission2::SecondPick() {
    log("first cycle");
    Button->interactable = true;
    Button->graphic()->color = kLit;
    // At 2 or 3 the crane's animator stays enabled for the next press; only the third cycle leaves
    // 4 here.
    if (Counter::Count < kAfterLastCycle) return;
    CraneAnim->setEnabled(false);
    DigArea->setActive(false);
    GameManager::instance->LevelComplete();
}

} // namespace sw
