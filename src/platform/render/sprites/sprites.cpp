/*
 * Turns a sprite's name into pixels: one table pairs each name with a function that paints on a
 * SpriteCanvas, and make() looks the name up, runs that function on a new canvas and returns the
 * image. Mirrored pictures and boom poses are closures around the plain drawings, so they need no
 * drawing code of their own. The list of names is taken from the same table, so a sprite added
 * there is listed and can be made without further changes.
 */
#include "platform/render/sprites/sprites.h"

#include "platform/render/sprites/sprite_drawings.h"

#include <functional>
#include <map>

namespace sw::render::sprites {
namespace {

using Drawing = std::function<void(SpriteCanvas&)>;

// The same picture facing the other way.
Drawing leftward(Drawing drawing) {
    // The closure owns its drawing, so it can wrap a temporary such as boomPose(2) and outlive it.
    return [drawing = std::move(drawing)](SpriteCanvas& c) {
        drawing(c);
        // Flipping about the middle takes the boom's pin from x = 0.68 to 0.32; the left-facing
        // house is flipped the same way, so the two still meet.
        c.mirror();
    };
}

// The excavator's boom in its poses, from resting on the ground (1) to reaching high (4).
Drawing boomPose(int pose) {
    // Poses are 20 degrees apart: 1 to 4 give -15, 5, 25 and 45.
    return [pose](SpriteCanvas& c) { drawExcavatorBoom(c, -15.0f + 20.0f * static_cast<float>(pose - 1)); };
}

const std::map<std::string, Drawing, std::less<>>& registry() {
    // Built on the first call and then kept. std::less<> lets find() take a string_view without
    // making a string; a name entered twice would keep just one drawing, with no error.
    static const std::map<std::string, Drawing, std::less<>> drawings{
        {"panel", drawPanel},
        {"circle", drawCircle},
        {"lock", drawLock},
        {"arrow_right", [](SpriteCanvas& c) { drawArrow(c, 0.0f); }},
        {"arrow_up", [](SpriteCanvas& c) { drawArrow(c, 90.0f); }},
        {"arrow_left", [](SpriteCanvas& c) { drawArrow(c, 180.0f); }},
        {"arrow_down", [](SpriteCanvas& c) { drawArrow(c, 270.0f); }},
        {"star", drawStar},
        {"play", drawPlay},
        {"pause", drawPause},
        {"speaker", drawSpeaker},
        {"gear", drawGear},
        {"music", drawMusic},
        {"home", drawHome},
        {"replay", drawReplay},
        {"cross", drawCross},
        {"skip", drawSkip},
        {"door", drawDoor},
        {"crane", drawCrane},
        {"crane_frame", drawCraneFrame},
        {"crane_hook", drawCraneHook},
        {"excavator", drawExcavator},
        {"excavator_tracks", drawExcavatorTracks},
        {"excavator_house", drawExcavatorHouse},
        {"excavator_house_left", leftward(drawExcavatorHouse)},
        {"excavator_boom_1", boomPose(1)},
        {"excavator_boom_2", boomPose(2)},
        {"excavator_boom_3", boomPose(3)},
        {"excavator_boom_4", boomPose(4)},
        {"excavator_boom_1_left", leftward(boomPose(1))},
        {"excavator_boom_2_left", leftward(boomPose(2))},
        {"excavator_boom_3_left", leftward(boomPose(3))},
        {"excavator_boom_4_left", leftward(boomPose(4))},
        {"truck", drawTruck},
        {"cutter", drawCutter},
        {"bulldozer", drawBulldozer},
        {"mobile_crane", drawMobileCrane},
        {"truck_crane", drawTruckCrane},
        {"trailer_truck", drawTrailerTruck},
        {"road_roller", drawRoadRoller},
        {"mixer_truck", drawMixerTruck},
        {"robot_arm", drawRobotArm},
        {"rocket", drawRocket},
        {"brick", drawBrick},
        {"pipe", drawPipe},
        {"pipe_bend", drawPipeBend},
        {"paint_pot", drawPaintPot},
        {"brush", drawBrush},
        {"hand", drawHand},
        {"hand_left", leftward(drawHand)},
    };
    return drawings;
}

} // namespace

const std::vector<std::string>& names() {
    // Filled once, in the map's sorted order rather than the order the table is written in.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list;
        for (const auto& [name, drawing] : registry()) {
            list.push_back(name);
        }
        return list;
    }();
    return all;
}

Image make(std::string_view name, int size) {
    const auto it = registry().find(name);
    if (it == registry().end()) {
        std::string known;
        for (const std::string& n : names()) {
            known += (known.empty() ? "" : ", ") + n;
        }
        throw UnknownSprite("no sprite named '" + std::string(name) + "' (known: " + known + ")");
    }
    // Checked after the name, so an unknown name with a bad size reports the name. Catching
    // std::invalid_argument covers both errors.
    if (size <= 0) {
        throw std::invalid_argument("sprite '" + std::string(name) + "' needs a positive size, not " +
                                    std::to_string(size));
    }
    SpriteCanvas canvas(size);
    it->second(canvas);
    return canvas.image();
}

} // namespace sw::render::sprites
