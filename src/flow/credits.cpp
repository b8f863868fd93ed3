/*
 * Plays the credits as a chain of delayed calls and tween callbacks. The first frame fills in the
 * names, finds the child panels and schedules the fade and the scroll; the end of the scroll
 * starts a second fade and schedules the final screen. The timings overlap on purpose of the
 * constants below, so changing one shifts what is on screen together.
 */
#include "flow/credits.h"

#include "platform/anim/clip_player.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(Credits) {
    type.field("developer", &Credits::developer)
        .field("graphicArtist", &Credits::graphicArtist)
        .field("QAEngineer", &Credits::QAEngineer)
        .field("CTO", &Credits::CTO)
        .field("develperName", &Credits::develperName)
        .field("CGArtistName", &Credits::CGArtistName)
        .field("QAEngineerName", &Credits::QAEngineerName)
        .field("CTOName", &Credits::CTOName);
    // The delayed calls name these methods by string, so the names here and in invoke must match.
    type.method("BlinkingScreen", &Credits::BlinkingScreen)
        .method("AnimateTextPart", &Credits::AnimateTextPart)
        .method("ShowFinalScreen", &Credits::ShowFinalScreen);
}

namespace {
// Where the scrolling text ends, in the panel's pixels: the last name has passed the top.
constexpr float kScrolledY = 972;
constexpr float kScrollSeconds = 10;
constexpr float kBlinkScale = 2;
constexpr float kBlinkSeconds = 5;
} // namespace

void Credits::onFirstFrame() {
    develperName->text = developer;
    CGArtistName->text = graphicArtist;
    QAEngineerName->text = QAEngineer;
    CTOName->text = CTO;
    credits = &object().child(0);
    animateText = &credits->child(0);
    fadInFadOutScreen = &object().child(1);
    finalScreen = &object().child(2);
    // Counted from here, the fade starts at 0.5 seconds and the scroll at 3. The scroll ends at
    // 13, and the final screen follows at 15.
    invoke("BlinkingScreen", 0.5f);
    invoke("AnimateTextPart", 3);
}

void Credits::BlinkingScreen() {
    fadInFadOutScreen->setActive(true);
    if (auto* fade = fadInFadOutScreen->getComponent<ClipPlayer>()) fade->play("FadInOutScreen");
    // The callback keeps its own reference and tests it, as the screen may be gone when the tween
    // ends.
    tween::scale(fadInFadOutScreen->transform(), kBlinkScale, kBlinkSeconds).onComplete([screen = fadInFadOutScreen] {
        if (screen) screen->setActive(false);
    });
}

void Credits::AnimateTextPart() {
    credits->setActive(true);
    tween::moveLocalY(animateText->transform(), kScrolledY, kScrollSeconds)
        .ease(Ease::Linear)
        .snap(false)
        .onComplete(*this, &Credits::textScrolled);
}

void Credits::textScrolled() {
    // This fade takes 5 seconds and the final screen comes after 2, so it is still running when
    // that screen appears.
    BlinkingScreen();
    invoke("ShowFinalScreen", 2);
}

void Credits::ShowFinalScreen() {
    credits->setActive(false);
    animateText->setActive(false);
    finalScreen->setActive(true);
}

} // namespace sw
