#pragma once
// Which of a frame's instances moved lately: those that stood still for a while go into the
// shadow map kept across frames, the others into the small one drawn again every frame, so that a
// swinging crane does not redraw the whole site's shadows. Instances are known again by their mesh
// and matrix, so that one appearing or going does not upset the others.
#include "platform/render/render_frame.h"

#include <cstdint>
#include <vector>

namespace sw::render {

class CasterMotion {
public:
    // How many frames an instance stands still before it counts as still (half a second at 60
    // frames a second), so that something stopping and starting does not redraw the still map.
    static constexpr int kSettleFrames = 30;

    // One flag per instance, in their order: 1 for one that moved (or appeared) within the last
    // kSettleFrames frames.
    const std::vector<std::uint8_t>& update(const std::vector<MeshInstance>& instances);

private:
    struct Seen {
        std::uint64_t key;
        int stillFrames;
        bool operator<(const Seen& other) const { return key < other.key; }
    };
    // Kept between frames, so that a steady scene needs no memory.
    std::vector<Seen> last_;
    std::vector<Seen> next_;
    std::vector<std::uint8_t> moving_;
};

} // namespace sw::render
