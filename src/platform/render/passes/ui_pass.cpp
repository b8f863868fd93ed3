/*
 * Turns a draw list into one vertex buffer and a short series of draw calls. Each item appends its
 * vertices on the CPU, and neighbours with the same texture are merged into a run; then the buffer
 * is uploaded once and the runs are drawn in order. Text is rasterised to a texture, found again
 * through the cache, and from there on is an ordinary quad. The vertex and run lists are members
 * shared by these steps, cleared at the start of a draw.
 */
#include "platform/render/passes/ui_pass.h"

#include "platform/render/gl/gl_check.h"
#include "platform/render/passes/shaders.h"
#include "platform/render/text/text_fit.h"

#include <cmath>
#include <cstddef>

#include <epoxy/gl.h>

namespace sw::render {
namespace {

constexpr int kTextureUnit = 0;

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

// The cache's callback destroys textures through the store, and the pass keeps a reference to it
// as well, so the store must outlive this object.
UiPass::UiPass(TextureStore& textures, std::size_t textCacheBytes)
    : textures_(textures),
      textCache_(textCacheBytes, [&textures](TextureId id) { textures.destroy(id); }),
      program_("ui", {shaders::kVersion, shaders::kUiVertex}, {shaders::kVersion, shaders::kUiFragment}) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this binding has
    // to come before the attributes are set up.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    auto attribute = [](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex), byteOffset(offset));
    };
    attribute(0, 2, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 4, offsetof(UiVertex, colour));
    attribute(3, 2, offsetof(UiVertex, local));
    attribute(4, 3, offsetof(UiVertex, shape));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

FontLibrary& UiPass::fonts() {
    if (!fonts_) {
        fonts_ = std::make_unique<FontLibrary>();
    }
    return *fonts_;
}

// Everything from firstVertex to the end of the list belongs to this texture. Only the last run
// can grow, which keeps list order: quads with textures A, A, B, A give runs of 12, 6 and 6
// vertices, not one run of 18 for A. An item that appended nothing leaves the runs alone.
void UiPass::addVertices(TextureId texture, std::size_t firstVertex) {
    const std::size_t added = vertices_.size() - firstVertex;
    if (added == 0) {
        return;
    }
    if (!runs_.empty() && runs_.back().texture == texture) {
        runs_.back().vertexCount += added;
    } else {
        runs_.push_back({texture, firstVertex, added});
    }
}

void UiPass::add(const UiQuad& quad) {
    const std::size_t first = vertices_.size();
    appendQuad(vertices_, quad.rect, quad.uv, quad.colour, quad.opacity, quad.cornerRadius);
    addVertices(quad.texture, first);
}

void UiPass::add(const UiText& text) {
    if (text.text.empty()) {
        return;
    }
    // Zero means no wrapping, so a wrapped rect narrower than one pixel is raised to 1 to keep it
    // from turning into unwrapped text.
    const int wrapWidth = text.wrap ? std::max(static_cast<int>(text.rect.width), 1) : 0;
    const auto rasterised = [&](int pixelSize) -> const TextTexture& {
        // Colour and opacity are not part of the key because they are applied through the
        // vertices: the same text in two colours needs only one texture.
        return textCache_.get({text.text, text.font, pixelSize, wrapWidth, text.align}, [this](const TextKey& k) {
            const Image image = fonts().rasterise(k.text, {k.font, k.pixelSize, k.align, k.wrapWidth});
            if (image.empty()) {
                return TextTexture{};
            }
            return TextTexture{textures_.create(image), image.width, image.height};
        });
    };
    // The size is rounded to whole pixels and kept at 1 or more, so 0.3 becomes 1. Measuring a
    // size means rasterising the text at it, through the same cache as the final lookup.
    const TextFit fit = fitText(std::max(static_cast<int>(std::lround(text.fontSize)), 1), text.rect.width,
                                text.rect.height, [&](int pixelSize) {
                                    const TextTexture& t = rasterised(pixelSize);
                                    return std::pair{t.width, t.height};
                                });
    const TextTexture& drawn = rasterised(fit.pixelSize);
    if (drawn.texture == kNoTexture) {
        return;
    }
    const UiRect placed = placeText(text.rect, drawn.width, drawn.height, text.align, text.verticalAlign);
    const std::size_t first = vertices_.size();
    appendQuad(vertices_, placed, {0.0f, 0.0f, 1.0f, 1.0f}, text.colour, text.opacity, 0.0f);
    addVertices(drawn.texture, first);
}

void UiPass::draw(const UiDrawList& list, const RenderTarget& target, RenderStats& stats) {
    if (list.empty()) {
        return;
    }
    vertices_.clear();
    runs_.clear();
    for (const auto& item : list.items) {
        std::visit([this](const auto& element) { add(element); }, item);
    }
    stats.uiQuads += vertices_.size() / 6;
    // Leaves before any OpenGL state is touched when no item shows.
    if (vertices_.empty()) {
        return;
    }
    buffer_.upload(vertices_);

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The vertex colours are already multiplied by alpha; GL_SRC_ALPHA as the source factor would
    // apply it twice and darken translucent edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    program_.set("uViewportSize", glm::vec2(target.width, target.height));
    program_.set("uTexture", kTextureUnit);
    glBindVertexArray(vertexArray_);
    for (const Run& run : runs_) {
        textures_.bind(run.texture, kTextureUnit);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex), static_cast<GLsizei>(run.vertexCount));
        ++stats.drawCalls;
    }
    // Only depth writes are switched back on. The depth test and culling stay off and blending
    // stays on, so whatever draws next must set what it needs.
    glDepthMask(GL_TRUE);
    checkGl("the UI pass");
}

} // namespace sw::render
