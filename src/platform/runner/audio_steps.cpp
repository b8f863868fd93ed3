/*
 * Registers scenario steps that compare what the music and speech players report with the step's
 * argument. The handlers keep references to the players and read them when the step runs, so the
 * outcome reflects that moment.
 */
#include "platform/runner/audio_steps.h"

#include <algorithm>

#include "platform/audio/music_player.h"
#include "platform/audio/speech_player.h"

namespace sw {

void registerAudioSteps(StepRegistry& r, const audio::MusicPlayer& music, const audio::SpeechPlayer& speech) {
    r.add("expect music", {1, 1, "expect music PIECE|none", nullptr, [&music](Engine&, const ScenarioStep& s) {
                               // "none" becomes the empty string, which is then what playing()
                               // must return.
                               const std::string wanted = s.args[0] == "none" ? "" : s.args[0];
                               if (music.playing() == wanted) return StepOutcome::ok();
                               return StepOutcome::fail("the music is \"" + music.playing() + "\"");
                           }});
    // Matches a whole line exactly. The steps copy this lambda, since the local one ends with the
    // function, but the copies still refer to the caller's player.
    const auto said = [&speech](const std::string& line) {
        return std::find(speech.said().begin(), speech.said().end(), line) != speech.said().end();
    };
    r.add("expect said", {1, 1, "expect said LINE", nullptr, [said](Engine&, const ScenarioStep& s) {
                              if (said(s.args[0])) return StepOutcome::ok();
                              return StepOutcome::fail("the line \"" + s.args[0] + "\" was not said");
                          }});
    r.add("expect nosaid", {1, 1, "expect nosaid LINE", nullptr, [said](Engine&, const ScenarioStep& s) {
                                if (!said(s.args[0])) return StepOutcome::ok();
                                return StepOutcome::fail("the line \"" + s.args[0] + "\" was said");
                            }});
}

} // namespace sw
