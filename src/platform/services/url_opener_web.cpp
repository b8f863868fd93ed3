// In the browser a page opens in a new tab of its own, cut off from the game's (no opener, no
// referrer). Browsers allow that shortly after a tap, which is when the game opens pages.
#include "platform/services/url_opener.h"

#include <emscripten.h>

#include <string>

#include "platform/services/url_validation.h"

namespace sw {
namespace {

// clang-format off
EM_JS(void, sw_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
// clang-format on

} // namespace

bool recordUrl(std::string_view url) { return acceptForOpening(url); }

// Nothing runs beside the page to wait for.
void waitUntilOpenersEnded() {}

bool openUrl(std::string_view url) {
    if (!acceptForOpening(url)) return false;
    // "noopener" makes window.open answer null even when the tab opened, so there is nothing to
    // check; a blocked pop-up is the browser's to show.
    sw_open_tab(std::string(url).c_str());
    return true;
}

} // namespace sw
