/*
 * Each frame reads the pour axis; at full reading it runs the stream and passes the current count
 * to pour, which acts only on certain frames. Letting go stops the stream but keeps the count, so
 * the pour resumes where it stopped. Progress is counted in frames and not in seconds, so the time
 * needed follows the frame rate: 650 frames take about 11 s at 60 a second.
 */
#include "missions/start_mission3.h"

#include "flow/game_manager.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/follow_camera.h"
#include "platform/tween/tweens.h"

namespace sw {

SW_REGISTER(StartMission3) {
    type.field("particle", &StartMission3::particle)
        .field("CUB1", &StartMission3::CUB1).field("CUB2", &StartMission3::CUB2)
        .field("CUB3", &StartMission3::CUB3).field("CUB4", &StartMission3::CUB4)
        .field("CUB5", &StartMission3::CUB5).field("CUB6", &StartMission3::CUB6)
        .field("CUB7", &StartMission3::CUB7).field("CUB8", &StartMission3::CUB8)
        .field("CUB9", &StartMission3::CUB9).field("CUB10", &StartMission3::CUB10)
        .field("CUB11", &StartMission3::CUB11).field("CUB12", &StartMission3::CUB12)
        .field("CUB13", &StartMission3::CUB13).field("CUB14", &StartMission3::CUB14)
        .field("CUB15", &StartMission3::CUB15).field("CUB16", &StartMission3::CUB16)
        .field("Rig", &StartMission3::Rig)
        .field("Mixture", &StartMission3::Mixture)
        .optionalField("Press", &StartMission3::Press)
        .field("StateBody", &StartMission3::StateBody)
        .field("UnloadCount", &StartMission3::UnloadCount);
    type.method("LevelComplete", &StartMission3::LevelComplete);
}

namespace {
// A pair of pieces comes up every 50 frames, from frame 49 to frame 399.
constexpr int kPairEvery = 50, kLastPairFrame = 399;
// Frame numbers here start from 0, so 449 is the 450th poured frame.
constexpr int kFirstGrowFrame = 449, kFirstGrowPieces = 4;
constexpr float kFirstGrowHeight = 2, kGrowSeconds = 1.5f;
// Then all sixteen grow, in three steps.
struct Growth {
    int frame;
    float height, seconds;
};
constexpr Growth kGrowAll[] = {{499, 4, 1.5f}, {549, 5, 1.5f}, {599, 7, 2.5f}};
constexpr int kEndFrame = 649;
// Also gives the last growth time to finish: at 60 frames a second it is 0.83 s old when the pour
// ends, and 2.83 s covers its 2.5 s.
constexpr float kCompleteAfterSeconds = 2;
} // namespace

void StartMission3::onFirstFrame() {
    Rig->setActive(true);
    Rig->getComponentInChildren<FollowCamera>(true)->setTarget(&Mixture->transform());
}

void StartMission3::onFrame(float) {
    // Only a control held all the way pours: the reading is cut toward zero.
    StateBody = static_cast<std::int32_t>(VirtualAxes::get().value("Mixture"));
    if (StateBody != 1) {
        particle->setEmitting(false);
        return;
    }
    // Press is registered as optional, hence the test; the first poured frame hides it.
    if (Press) Press->setActive(false);
    particle->setEmitting(true);
    // The count before this frame is what pour receives, so the first poured frame is 0.
    const int frame = UnloadCount;
    UnloadCount = frame + 1;
    pour(frame);
}

std::array<Object*, StartMission3::kPieces> StartMission3::pieces() const {
    // The index is one less than the number in the name: cub[0] is CUB1.
    return {CUB1.get(), CUB2.get(), CUB3.get(), CUB4.get(), CUB5.get(), CUB6.get(), CUB7.get(), CUB8.get(),
            CUB9.get(), CUB10.get(), CUB11.get(), CUB12.get(), CUB13.get(), CUB14.get(), CUB15.get(), CUB16.get()};
}

void StartMission3::pour(int frame) {
    const std::array<Object*, kPieces> cub = pieces();
    // Frame 49 gives k = 1 and pieces 0 and 1; frame 399 gives k = 8 and pieces 14 and 15. The
    // upper limit matters because 449 also passes the remainder test, and its k = 9 would index 16
    // and 17, beyond the array.
    if (frame <= kLastPairFrame && (frame + 1) % kPairEvery == 0) {
        const std::size_t k = static_cast<std::size_t>((frame + 1) / kPairEvery);
        cub[2 * k - 2]->setActive(true);
        cub[2 * k - 1]->setActive(true);
        return;
    }
    if (frame == kFirstGrowFrame) {
        for (std::size_t i = 0; i < kFirstGrowPieces; ++i) tween::scaleY(cub[i]->transform(), kFirstGrowHeight, kGrowSeconds);
        return;
    }
    for (const Growth& g : kGrowAll)
        if (frame == g.frame) growAll(g.height, g.seconds);
    if (frame == kEndFrame) {
        // Stopped here because the object goes inactive next, and onFrame will not run again to do
        // it.
        particle->setEmitting(false);
        object().setActive(false);
        // Called after the object is switched off, so the delayed call must still fire on an
        // inactive object.
        invoke("LevelComplete", kCompleteAfterSeconds);
    }
}

void StartMission3::growAll(float height, float seconds) {
    for (Object* piece : pieces()) tween::scaleY(piece->transform(), height, seconds);
}

void StartMission3::LevelComplete() { GameManager::instance->LevelComplete(); }

} // namespace sw
