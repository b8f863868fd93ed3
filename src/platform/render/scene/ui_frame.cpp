/*
 * Rebuilds the UI draw list and the particle list from the live scene, as plain data for the
 * renderer. collectUi takes elements in the order collectUiElements gives them and turns a text
 * into a UiText, an image or raw image into a UiQuad. The activity indicator's dots are added
 * last, so they follow the rest in the list. Texture names go through the caller's resolver, which
 * may answer kNoTexture. Both collectors clear their output first, so a caller can reuse one list
 * from frame to frame.
 */
#include "platform/render/scene/ui_frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/translation.h"
#include "platform/input/screen.h"
#include "platform/particles/particle_system.h"
#include "platform/services/packed_pictures.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_elements.h"

namespace sw {

namespace {
constexpr std::string_view kPanelSprite = "panel";

render::UiRect toUi(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
glm::vec4 rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Sprites are drawn at the nearest power of two above their size on screen, so one texture
// serves many sizes.
int spritePixels(const Rect& r) {
    // The longer side decides: a 100 by 40 rectangle goes through 32 and 64 and gets 128, while
    // one of exactly 64 stays at 64. The result lies between 32 and 1024, so anything longer than
    // 1024 gets 1024 too.
    const float longest = std::max(r.width, r.height);
    int size = 32;
    while (size < longest && size < 1024) size *= 2;
    return size;
}

render::TextVerticalAlign verticalAlign(TextVerticalAlignment a) {
    switch (a) {
    case TextVerticalAlignment::Top: return render::TextVerticalAlign::Top;
    case TextVerticalAlignment::Middle: return render::TextVerticalAlign::Middle;
    case TextVerticalAlignment::Bottom: return render::TextVerticalAlign::Bottom;
    }
    return render::TextVerticalAlign::Middle;
}

void addIndicator(render::UiDrawList& out, const SpriteTextures& sprites) {
    const ActivityIndicator& indicator = ActivityIndicator::get();
    if (!indicator.shown()) return;
    // A ring of dots, the brightest at the indicator's angle, fading behind it.
    const float size = indicator.sizePixels();
    const glm::vec2 centre = Screen::get().size() * 0.5f;
    const render::TextureId dot = sprites("circle", 32);
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
        // The ten dots stand 36 degrees apart, each lagging further behind the indicator's angle.
        // Their centres lie at 0.4 of the size from the middle and a dot is 0.2 wide, so the ring
        // reaches 0.5 out and spans the indicator's size.
        const float angle = glm::radians(indicator.angle() - 360.0f * static_cast<float>(i) / kDots);
        const float dotSize = size * 0.2f;
        render::UiQuad q;
        q.rect = {centre.x + std::cos(angle) * size * 0.4f - dotSize * 0.5f,
                  centre.y + std::sin(angle) * size * 0.4f - dotSize * 0.5f, dotSize, dotSize};
        q.texture = dot;
        // Without a circle texture, the plain quad is rounded by half its side, which makes it a
        // dot all the same.
        q.cornerRadius = dot == render::kNoTexture ? dotSize * 0.5f : 0.0f;
        // Opacity falls by a tenth per dot, from 1 at the head to 0.1 at the last, so none
        // vanishes.
        q.colour = {1, 1, 1, 1.0f - static_cast<float>(i) / kDots};
        out.add(q);
    }
}
} // namespace

render::TextAlign renderAlign(TextAlignment a) {
    switch (a) {
    case TextAlignment::Left: return render::TextAlign::Left;
    case TextAlignment::Centre: return render::TextAlign::Centre;
    case TextAlignment::Right: return render::TextAlign::Right;
    }
    return render::TextAlign::Left;
}

void collectUi(render::UiDrawList& out, const SpriteTextures& sprites) {
    out.items.clear();
    for (const UiElement& e : collectUiElements()) {
        if (e.alpha <= 0) continue;
        if (auto* text = dynamic_cast<Text*>(e.graphic)) {
            if (text->text.empty()) continue;
            render::UiText t;
            t.text = tr(text->text);
            t.font = text->font;
            // The rectangle is in screen units but the font size is in the canvas's own, so it is
            // scaled to match: at a scale of 1.5, size 20 becomes 30. An element without a canvas
            // keeps its size.
            t.fontSize = text->fontSize * (e.canvas ? e.canvas->scaleFactor() : 1.0f);
            t.colour = rgba(e.color);
            t.rect = toUi(e.screenRect);
            t.align = renderAlign(text->alignment);
            t.verticalAlign = verticalAlign(text->verticalAlignment);
            t.wrap = text->wrap;
            t.opacity = e.alpha;
            out.add(std::move(t));
        } else if (auto* image = dynamic_cast<Image*>(e.graphic)) {
            render::UiQuad q;
            q.rect = toUi(e.screenRect);
            q.colour = rgba(e.color);
            q.opacity = e.alpha;
            if (image->sprite.name == kPanelSprite) {
                // A panel keeps round corners of one size however it is stretched, so it is drawn
                // as a rounded rectangle rather than a stretched picture.
                q.cornerRadius = std::min({e.screenRect.width, e.screenRect.height}) * 0.22f;
            } else if (!image->sprite.name.empty()) {
                q.texture = sprites(image->sprite.name, spritePixels(e.screenRect));
            }
            out.add(q);
        } else if (auto* raw = dynamic_cast<RawImage*>(e.graphic)) {
            render::UiQuad q;
            q.rect = toUi(e.screenRect);
            q.colour = rgba(e.color);
            q.opacity = e.alpha;
            static std::string packedName; // game thread only, as the scene is
            // The picture wins over the texture name when both are set.
            if (!raw->picture.empty()) q.texture = sprites(PackedPictures::textureName(raw->picture.name, packedName), 0);
            else if (!raw->texture.empty()) q.texture = sprites(raw->texture, spritePixels(e.screenRect));
            out.add(q);
        }
    }
    addIndicator(out, sprites);
}

void collectParticles(std::vector<render::Particle>& out) {
    out.clear();
    ParticleSystem::forEachEnabled([&](const ParticleSystem& system) {
        for (const Particle& p : system.particles()) out.push_back({p.position, p.size, p.colour});
    });
}

} // namespace sw
