/*
 * Turns a running game into scenario text. Frame lengths are collected in memory and written in
 * blocks, while every other step goes through line(), which writes the waiting block first because
 * a scenario must be in time order. begin() hooks the recorder into the input queue and the web
 * service, beforeFrame() sets the time that steps noted during that frame carry, and finish()
 * unhooks it and writes the last step.
 */
#include "platform/runner/input_recorder.h"

#include "platform/core/engine.h"
#include "platform/input/input_text.h"
#include "platform/input/screen.h"
#include "platform/runner/frame_lengths.h"
#include "platform/runner/recorded_downloads.h"
#include "platform/runner/scenario.h"
#include "platform/services/web_service.h"

namespace sw {

namespace {
// A frames line holds this many lengths at most, so that recordings stay readable.
constexpr std::size_t kLengthsPerLine = 60;
} // namespace

InputRecorder::InputRecorder(const std::string& path)
    : out_(path, std::ios::binary | std::ios::trunc), path_(path), screenWidth_(Screen::kDefaultWidth),
      screenHeight_(Screen::kDefaultHeight) {
    ok_ = static_cast<bool>(out_);
    if (!ok_) error_ = "Cannot write the recording " + path;
}

// The callbacks set in begin() hold a bare this, so they must be gone before the object is.
InputRecorder::~InputRecorder() {
    InputQueue::get().setObserver(nullptr);
    WebService::get().setResultObserver(nullptr);
}

void InputRecorder::begin(const std::string& firstScene) {
    out_ << "# Recorded with sitework --record. Replay it on an empty data folder:\n"
         << "#   sitework --headless --scene " << quoteWord(firstScene) << " --scenario " << quoteWord(path_)
         << " --data-dir FOLDER\n";
    // Time 0 is required here: the parser refuses a step that runs before the first scene at any
    // other time.
    for (const std::vector<std::string>& step : StepRegistry::get().startState()) line(step, 0);
    // The window's size, which the first scene is laid out for.
    const Screen& screen = Screen::get();
    // The remembered size starts as the default, so a run at the default size gets no screen line.
    // From here on it holds the size last written.
    if (screen.width() != screenWidth_ || screen.height() != screenHeight_) {
        screenWidth_ = screen.width();
        screenHeight_ = screen.height();
        line({"screen", std::to_string(screenWidth_), std::to_string(screenHeight_)}, 0);
    }
    InputQueue::get().setObserver([this](const std::vector<InputEvent>& events) { batch(events); });
    // frameTime_ is read when the download ends, not now, so the step gets the time of the frame
    // then running.
    WebService::get().setResultObserver(
        [this](std::uint64_t, Download kind, const TransportResult& result) { line(downloadWords(kind, result), frameTime_); });
    out_.flush();
}

void InputRecorder::beforeFrame(Engine& engine, double seconds) {
    // The same sum the frame makes, so the times written are the times the replay will have.
    frameTime_ = engine.time().unscaledNow() + seconds;
    // A block carries the time of its first frame, not of the frame that causes it to be written.
    if (pendingFrames_.empty()) framesStart_ = frameTime_;
    pendingFrames_.push_back(seconds);
    if (pendingFrames_.size() >= kLengthsPerLine) flushFrames();
    const Screen& screen = Screen::get();
    // This frame's length is already in the block, so line() writes the lengths up to and
    // including this frame, then the resize at the same time.
    if (screen.width() != screenWidth_ || screen.height() != screenHeight_) {
        screenWidth_ = screen.width();
        screenHeight_ = screen.height();
        line({"resize", std::to_string(screenWidth_), std::to_string(screenHeight_)}, frameTime_);
    }
    out_.flush();
}

// Device events that scenario steps cause reach the file through batch(); copying those steps here
// as well would replay them twice.
void InputRecorder::stepRan(const ScenarioStep& step) {
    if (step.kind != "axis") return;
    std::vector<std::string> words{step.kind};
    words.insert(words.end(), step.args.begin(), step.args.end());
    line(words, frameTime_);
}

void InputRecorder::batch(const std::vector<InputEvent>& events) {
    std::vector<std::string> words{"input"};
    for (const InputEvent& e : events)
        for (std::string& w : eventWords(e)) words.push_back(std::move(w));
    line(words, frameTime_);
}

// The observers go first so that no input or download can land after the quit step. A stream error
// stays set, so the one check at the end also catches a write that failed many frames earlier.
void InputRecorder::finish(Engine& engine) {
    InputQueue::get().setObserver(nullptr);
    WebService::get().setResultObserver(nullptr);
    line({"quit"}, engine.time().unscaledNow());
    out_.flush();
    if (!out_) {
        ok_ = false;
        error_ = "Writing the recording " + path_ + " failed";
    }
}

void InputRecorder::flushFrames() {
    if (pendingFrames_.empty()) return;
    std::vector<std::string> words{"frames"};
    for (std::string& w : frameLengthWords(pendingFrames_)) words.push_back(std::move(w));
    // The empty list makes the next beforeFrame() start a new block with its own start time.
    pendingFrames_.clear();
    // Not through line(): that writes what is pending first.
    out_ << "at " << exactNumber(framesStart_);
    for (const std::string& w : words) out_ << ' ' << quoteWord(w);
    out_ << '\n';
}

void InputRecorder::line(const std::vector<std::string>& words, double at) {
    // Steps go in time order: the lengths of the frames up to this one come first.
    flushFrames();
    out_ << "at " << exactNumber(at);
    for (const std::string& w : words) out_ << ' ' << quoteWord(w);
    out_ << '\n';
}

} // namespace sw
