#pragma once
// Scenario steps that listen: "expect music PIECE|none" (the piece playing or fading in),
// "expect said LINE" and "expect nosaid LINE" (the spoken line has, or hasn't, been said by then).
#include "platform/runner/scenario.h"

namespace sw {

namespace audio {
class MusicPlayer;
class SpeechPlayer;
} // namespace audio

// Both must outlive the steps' use.
void registerAudioSteps(StepRegistry& registry, const audio::MusicPlayer& music, const audio::SpeechPlayer& speech);

} // namespace sw
