#pragma once
#include <string_view>

namespace sw {

// Opens the address in the user's browser through xdg-open, never through a shell. Addresses that
// validateUrl refuses are logged ("Refused to open URL: <reason>") and ignored. Returns true
// when xdg-open was started; whether a browser then appears is up to the desktop.
bool openUrl(std::string_view url);

// Blocks until every xdg-open started so far has ended and been reaped. The game never waits on
// the desktop; tests do, instead of polling with a clock.
void waitUntilOpenersEnded();

// What a run without a desktop does instead: the same check and the same refusal line, but
// nothing is started. True when the address would have been opened.
bool recordUrl(std::string_view url);

} // namespace sw
