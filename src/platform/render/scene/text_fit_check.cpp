/*
 * Walks an object tree, parents before children, and lists the labels whose translated text can't
 * be made to fit their box. For a label on an object with a RectTransform, fitText tries pixel
 * sizes through a callback that rasterises the string and reports the picture's width and height.
 * The recursion shares one output list, and alignment is mapped by the same renderAlign that the
 * UI pass uses.
 */
#include "platform/render/scene/text_fit_check.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/translation.h"
#include "platform/render/text/font_library.h"
#include "platform/render/scene/ui_frame.h"
#include "platform/render/text/text_fit.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace sw {

namespace {
void check(const Object& object, render::FontLibrary& fonts, std::vector<TextOverflow>& out) {
    for (const Text* text : object.getComponents<Text>()) {
        const std::string shown(tr(text->text));
        if (shown.empty() || !object.getComponent<RectTransform>()) continue;
        // Canvas units, as the box is laid out for the canvas's reference size: a canvas scaled
        // to the screen scales the text and its box alike.
        const glm::vec2 box = frameOf(object).size;
        // 0 means no wrapping, so a wrapping label gets at least 1; otherwise a box narrower than
        // one unit would turn wrapping off.
        const int wrapWidth = text->wrap ? std::max(static_cast<int>(box.x), 1) : 0;
        const render::TextFit fit =
            render::fitText(std::max(static_cast<int>(std::lround(text->fontSize)), 1), box.x, box.y, [&](int pixelSize) {
                const render::Image image = fonts.rasterise(shown, {text->font, pixelSize, renderAlign(text->alignment), wrapWidth});
                return std::pair{image.width, image.height};
            });
        if (!fit.fits) out.push_back({object.path(), shown, fit.width, fit.height, box.x, box.y});
    }
    for (const auto& child : object.children()) check(*child, fonts, out);
}
} // namespace

std::vector<TextOverflow> overflowingTexts(const Object& root, render::FontLibrary& fonts) {
    std::vector<TextOverflow> out;
    check(root, fonts, out);
    return out;
}

} // namespace sw
