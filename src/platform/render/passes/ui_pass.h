#pragma once
// Draws UI draw lists over the frame: quads and text, in list order, premultiplied alpha.
#include "platform/render/text/font_library.h"
#include "platform/render/render_stats.h"
#include "platform/render/render_target.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/stream_buffer.h"
#include "platform/render/text/text_cache.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/passes/ui_geometry.h"

#include <memory>
#include <vector>

namespace sw::render {

class UiPass {
public:
    UiPass(TextureStore& textures, std::size_t textCacheBytes);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Once per frame, before the frame's draw lists.
    void beginFrame() { textCache_.beginFrame(); }
    void draw(const UiDrawList& list, const RenderTarget& target, RenderStats& stats);

private:
    struct Run {
        TextureId texture;
        std::size_t firstVertex;
        std::size_t vertexCount;
    };
    void add(const UiQuad& quad);
    void add(const UiText& text);
    void addVertices(TextureId texture, std::size_t firstVertex);
    FontLibrary& fonts();

    TextureStore& textures_;
    std::unique_ptr<FontLibrary> fonts_; // opened with the first text
    TextCache textCache_;
    ShaderProgram program_;
    std::uint32_t vertexArray_ = 0;
    StreamBuffer buffer_;
    std::vector<UiVertex> vertices_;
    std::vector<Run> runs_;
};

} // namespace sw::render
