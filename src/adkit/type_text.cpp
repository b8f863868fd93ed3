#include "adkit/type_text.h"

#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace sw {

namespace {
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
} // namespace

Task typeText(Ref<Text> label, std::string message, float letterPause, std::function<void()> eachCharacter) {
    for (std::size_t i = 0; i < message.size();) {
        const std::size_t length = std::min(characterLength(static_cast<unsigned char>(message[i])), message.size() - i);
        Text* text = label.get();
        if (!text) co_return;
        text->text += message.substr(i, length);
        i += length;
        if (eachCharacter) eachCharacter();
        co_await wait::nextFrame();
        co_await wait::seconds(letterPause);
    }
}

} // namespace sw
