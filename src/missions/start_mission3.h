#pragma once
// The concrete pour: every frame in which the pour control is held all the way, the stream runs
// and one more frame is counted. At the counts below the form's pieces come up two by two, then
// grow in height; the 650th frame ends the pour and completes the level two seconds later.
#include <array>
#include <cstdint>

#include "platform/core/component.h"

namespace sw {

class Object;
class ParticleSystem;

class StartMission3 : public Behaviour {
    SW_TYPE(StartMission3, Behaviour)
public:
    static constexpr int kPieces = 16;

    void onFirstFrame() override;
    void onFrame(float dt) override;
    void LevelComplete();

    Ref<ParticleSystem> particle;
    Ref<Object> CUB1, CUB2, CUB3, CUB4, CUB5, CUB6, CUB7, CUB8;
    Ref<Object> CUB9, CUB10, CUB11, CUB12, CUB13, CUB14, CUB15, CUB16;
    Ref<Object> Rig;
    Ref<Object> Mixture;
    Ref<Object> Press;                      // may be empty
    std::int32_t StateBody = 0;
    std::int32_t UnloadCount = 0;

private:
    // CUB1 .. CUB16, in their order.
    std::array<Object*, kPieces> pieces() const;
    void pour(int frame);
    void growAll(float height, float seconds);
};

} // namespace sw
