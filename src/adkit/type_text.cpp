#include "adkit/type_text.h"

#include <charconv>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/translation.h"
#include "platform/ui/graphic.h"

namespace sw {

namespace {
// The lead byte tells the length: 0xC3 gives 2, 0xE2 gives 3, a plain ASCII byte 1.
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
} // namespace

Task typeText(Ref<Text> label, std::string message, float letterPause, std::function<void()> eachCharacter) {
    // The pause as written (0.2), not as the nearest float (0.2000000030), which would land the
    // next character a frame late.
    const std::string written = num(letterPause);
    double pause = letterPause;
    std::from_chars(written.data(), written.data() + written.size(), pause);
    // The whole line is translated before its first letter shows: a part of it is in no catalogue.
    message = std::string(tr(message));
    for (std::size_t i = 0; i < message.size();) {
        const std::size_t length = std::min(characterLength(static_cast<unsigned char>(message[i])), message.size() - i);
        Text* text = label.get();
        if (!text) co_return;
        text->text += message.substr(i, length);
        i += length;
        if (eachCharacter) eachCharacter();
        co_await wait::nextFrame();
        co_await wait::seconds(pause);
    }
}

} // namespace sw
