#pragma once
// The cells of the painted wall. Each cell covers one patch of the old wall; the brush (tag
// "Brush") passing over it takes the cell away and counts it in ShowPaint::count, which all the
// cells of the scene share. At 204 cells the wall camera starts its move; 2 s after the 408th the
// level is done. The count starts again at 0 whenever the painting level begins.
#include <cstdint>

#include "platform/core/component.h"

namespace sw {

class Object;

class ShowPaint : public Behaviour {
    SW_TYPE(ShowPaint, Behaviour)
public:
    static constexpr int kPaintingLevel = 8;
    static constexpr std::int32_t kHalfWall = 204;
    static constexpr std::int32_t kWholeWall = 408;
    static constexpr float kCompleteSeconds = 2.0f;

    // The cells painted so far; it lives for the program run.
    static inline std::int32_t count = 0;

    // The wall camera, found by name on the first frame.
    Ref<Object> Camera;

    void onFirstFrame() override;
    void onTriggerEntry(Collider& other) override;
    void Complete();
};

// A spot beside the wall that the second brush (tag "Brush2") wipes away.
class ShowPaint2 : public Behaviour {
    SW_TYPE(ShowPaint2, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;
};

} // namespace sw
