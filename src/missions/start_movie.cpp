#include "missions/start_movie.h"

#include "platform/anim/animator.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(StartMovie) {
    type.field("Mend", &StartMovie::Mend)
        .field("mend", &StartMovie::mend)
        .field("Cond", &StartMovie::Cond)
        .field("cond", &StartMovie::cond)
        .field("Movie", &StartMovie::Movie)
        .field("Camera", &StartMovie::Camera)
        .field("Dialogue", &StartMovie::Dialogue)
        .field("FadeIn", &StartMovie::FadeIn)
        .field("Fade", &StartMovie::Fade)
        .field("Mission1", &StartMovie::Mission1)
        .field("pnmission", &StartMovie::pnmission)
        .field("btn", &StartMovie::btn)
        .field("btn3", &StartMovie::btn3)
        .field("SKIP", &StartMovie::SKIP);
    type.method("Other", &StartMovie::Other);
}

namespace {
// 12 s of the first character, 10 s of the second with the dialogue, 5 s of fade: 27 s in all.
constexpr float kFirstSpeakerSeconds = 12;
constexpr double kSecondSpeakerSeconds = 10;
constexpr double kFadeSeconds = 5;
} // namespace

void StartMovie::onFirstFrame() {
    Mend->setActive(true);
    mend->setBool("talk", true);
    invoke("Other", kFirstSpeakerSeconds);
}

void StartMovie::Other() {
    Mend->setActive(false);
    mend->setEnabled(false);
    Cond->setActive(true);
    cond->setEnabled(true);
    // A skipped scene has hidden this object; its closing steps must not bring anything back.
    if (object().activeSelf()) startSequence(StartMisiion());
}

Task StartMovie::StartMisiion() {
    co_await wait::seconds(kSecondSpeakerSeconds);
    Dialogue->setActive(false);
    FadeIn->setActive(true);
    co_await wait::seconds(kFadeSeconds);
    btn3->setActive(true);
    Movie->setActive(false);
    Camera->setActive(false);
    pnmission->setActive(true);
    btn->setActive(true);
    SKIP->setActive(false);
    Mission1->setActive(true);
    FadeIn->setActive(false);
    Fade->setActive(false);
}

} // namespace sw
