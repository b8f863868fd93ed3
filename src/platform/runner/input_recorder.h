#pragma once
// --record FILE: the run's input written as a scenario that replays it exactly. Every frame's
// length goes into `frames` steps, every batch of device events the frame's input stage took
// (pointer, keys, controllers; from the window or from scenario steps) into an `input` step at
// the time of its frame, the scenario's axes into `axis` steps, a change of the screen's size
// into a `resize` step; the state the run started from (the save, the screen's size) comes first, and a `quit` at
// the last frame's time ends it. Replayed headless on an empty data folder, it gives the same
// log, byte for byte. Lines are written as they happen, so a run that crashes keeps its replay.
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/input_event.h"

namespace sw {

class Engine;
struct ScenarioStep;

class InputRecorder {
public:
    // Opens the file; ok() is false, and error() says why, when it can't be written.
    explicit InputRecorder(const std::string& path);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Before the first frame: how to replay it, and the state it starts from.
    void begin(const std::string& firstScene);
    // Right before each frame runs, with its length.
    void beforeFrame(Engine& engine, double seconds);
    // After each scenario step; the ones that are input are copied.
    void stepRan(const ScenarioStep& step);
    // After the last frame.
    void finish(Engine& engine);

private:
    void batch(const std::vector<InputEvent>& events);
    void line(const std::vector<std::string>& words, double at);
    void flushFrames();

    std::ofstream out_;
    std::string path_;
    bool ok_ = false;
    std::string error_;
    double frameTime_ = 0;
    double framesStart_ = 0;
    std::vector<double> pendingFrames_;
    int screenWidth_, screenHeight_;
};

} // namespace sw
