/*
 * Splits the scene into what is built once and what is computed for each frame. The constructor
 * asks the renderer for meshes and icon textures and lays out the instances and dust sources; it
 * keeps the resulting ids but not the renderer, so the frames belong with that same renderer.
 * After that, frame() combines the stored site with a camera, particles and UI worked out from the
 * time and picture size alone. It changes no member, so equal arguments give equal frames and
 * moments can be asked for in any order.
 */
#include "showcase_scene.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sw::render {
namespace {

// A fixed pseudo-random sequence so every run draws the same site.
float hash01(std::uint32_t n) {
    // Mixes the bits so that neighbouring inputs give unrelated results. The arithmetic relies on
    // unsigned wraparound.
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    // Keeps 24 bits, as many as a float holds exactly, so the result is at least 0 and stays below
    // 1. Dividing all 32 bits could round up to 1.
    return static_cast<float>(n & 0xffffffu) / static_cast<float>(0x1000000u);
}

const glm::vec4 kPalette[] = {
    {0.95f, 0.26f, 0.21f, 1.0f}, {1.0f, 0.76f, 0.03f, 1.0f}, {0.13f, 0.59f, 0.95f, 1.0f},
    {0.3f, 0.69f, 0.31f, 1.0f},  {1.0f, 0.6f, 0.0f, 1.0f},   {0.61f, 0.15f, 0.69f, 1.0f},
    {0.0f, 0.74f, 0.83f, 1.0f},  {0.91f, 0.12f, 0.39f, 1.0f},
};

UiQuad panel(float x, float y, float w, float h, glm::vec4 colour, float radius = 14.0f) {
    UiQuad q;
    q.rect = {x, y, w, h};
    q.colour = colour;
    q.cornerRadius = radius;
    return q;
}

UiQuad icon(TextureId texture, float x, float y, float size, glm::vec4 tint = glm::vec4(1.0f)) {
    UiQuad q;
    q.rect = {x, y, size, size};
    q.texture = texture;
    q.colour = tint;
    return q;
}

UiText label(std::string text, float x, float y, float w, float h, float size, TextAlign align,
             glm::vec4 colour = {1.0f, 1.0f, 1.0f, 1.0f}) {
    UiText t;
    t.text = std::move(text);
    t.font = "DejaVu Sans:bold";
    t.fontSize = size;
    t.rect = {x, y, w, h};
    t.align = align;
    t.colour = colour;
    return t;
}

} // namespace

ShowcaseScene::ShowcaseScene(Renderer& renderer, ShowcaseOptions options) : options_(options) {
    // options_ is already set here, which buildSite() needs for the number of primitives.
    buildSite(renderer);
    buildUi(renderer);
}

void ShowcaseScene::buildSite(Renderer& renderer) {
    MeshCache& meshes = renderer.meshes();
    const MeshId ground = meshes.get(MeshKey::plane(200.0f, 200.0f));
    // Each shape is requested once and its id shared by all instances of that shape.
    const MeshId shapes[] = {
        meshes.get(MeshKey::box()),
        meshes.get(MeshKey::roundedBox(glm::vec3(1.0f), 0.15f, 2)),
        meshes.get(MeshKey::cylinder(0.5f, 1.0f, 16)),
        meshes.get(MeshKey::cone(0.5f, 1.0f, 16)),
        meshes.get(MeshKey::sphere(0.5f, 16)),
        meshes.get(MeshKey::capsule(0.3f, 1.0f, 12)),
        meshes.get(MeshKey::wedge()),
    };
    MeshInstance groundInstance;
    groundInstance.mesh = ground;
    groundInstance.material.colour = {0.86f, 0.75f, 0.52f, 1.0f};
    groundInstance.castsShadow = false; // nothing lies below it
    site_.push_back(groundInstance);

    // Makes the grid wider than deep: 2,000 primitives give sqrt(2500) = 50 columns and 40 rows.
    // With no primitives this is 0, but the loop that divides by it then never runs.
    const int columns = static_cast<int>(std::ceil(std::sqrt(options_.primitives * 1.25f)));
    const float spacing = 1.6f;
    for (int i = 0; i < options_.primitives; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        const int row = i / columns;
        const int col = i % columns;
        // Height and turn use different seeds, 3n + 1 and 3n + 2, so they vary independently.
        // Heights run from 0.6 to just under 2.
        const float height = 0.6f + 1.4f * hash01(n * 3u + 1u);
        // Centres the grid on the origin: the rows number about 0.8 of the columns, hence 0.4 for
        // half the depth. Lifting by half the height rests a centred mesh one unit tall on the
        // ground.
        const glm::vec3 position((static_cast<float>(col) - columns * 0.5f) * spacing,
                                 height * 0.5f, (static_cast<float>(row) - columns * 0.4f) * spacing);
        const float turn = 360.0f * hash01(n * 3u + 2u);
        MeshInstance m;
        m.mesh = shapes[n % std::size(shapes)];
        // The matrices act on a vertex from right to left: scale, then turn, then move. Scaling
        // first stretches the shape along its own axes, and turning before moving keeps it at its
        // place in the grid.
        m.model = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(turn),
                                         glm::vec3(0.0f, 1.0f, 0.0f)),
                             glm::vec3(0.9f, height, 0.9f));
        // For n = 7k + r this gives 8k + r, which is r modulo 8, the same as the shape's index.
        // Each shape therefore keeps one colour, which holds only for seven shapes and eight
        // colours.
        m.material.colour = kPalette[(n / 7u + n) % std::size(kPalette)];
        // A few glassy blocks exercise the transparent pass.
        if (n % 50u == 17u) {
            // For 2,000 primitives this picks 17, 67 and so on up to 1967, 40 blocks in all.
            m.material.colour.a = 0.5f;
            m.material.transparent = true;
        }
        site_.push_back(m);
    }
    // There are six sources even when the site has no primitives, so frame() can take a remainder
    // by their number. With 50 columns they lie within 32 units of the centre along x and z.
    for (int i = 0; i < 6; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        dustSources_.push_back({(hash01(n * 7u + 100u) - 0.5f) * columns * spacing * 0.8f, 0.2f,
                                (hash01(n * 7u + 101u) - 0.5f) * columns * spacing * 0.8f});
    }
}

void ShowcaseScene::buildUi(Renderer& renderer) {
    // Larger than the 48 to 80 units at which frame() draws the icons.
    constexpr int kIconSize = 96;
    icons_.star = renderer.spriteTexture("star", kIconSize);
    icons_.lock = renderer.spriteTexture("lock", kIconSize);
    icons_.crane = renderer.spriteTexture("crane", kIconSize);
    icons_.excavator = renderer.spriteTexture("excavator", kIconSize);
    icons_.truck = renderer.spriteTexture("truck", kIconSize);
    icons_.gear = renderer.spriteTexture("gear", kIconSize);
    icons_.play = renderer.spriteTexture("play", kIconSize);
    icons_.pause = renderer.spriteTexture("pause", kIconSize);
    icons_.arrowLeft = renderer.spriteTexture("arrow_left", kIconSize);
    icons_.arrowRight = renderer.spriteTexture("arrow_right", kIconSize);
}

RenderFrame ShowcaseScene::frame(float seconds, int width, int height) const {
    RenderFrame f;
    // In radians, so one circle takes about 42 seconds. The camera stays about 37.6 units from its
    // target, closer than the fog's start at 45.
    const float angle = seconds * 0.15f;
    const glm::vec3 target(0.0f, 0.5f, 0.0f);
    f.camera.position = target + glm::vec3(std::cos(angle) * 34.0f, 16.0f, std::sin(angle) * 34.0f);
    f.camera.rotation = glm::quatLookAtLH(glm::normalize(target - f.camera.position), glm::vec3(0.0f, 1.0f, 0.0f));
    f.camera.verticalFovDegrees = 50.0f;
    f.sun.direction = {0.7f, -0.8f, 0.4f}; // a late-morning sun: long enough shadows to read
    f.sun.shadows = options_.shadows;
    f.fog.enabled = true;
    f.fog.start = 45.0f;
    f.fog.end = 160.0f;
    f.meshes = site_;

    for (int i = 0; i < options_.particles; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        // Each particle has its own starting phase and repeats every 3.3 seconds. A phase of 0.4
        // at second 1 gives 0.7: 2.8 units above the source with alpha 0.135. Alpha nears 0 as
        // rise nears 1, which hides the jump back to the bottom.
        const float rise = std::fmod(seconds * 0.3f + hash01(n), 1.0f);
        Particle p;
        p.position = dustSources_[n % dustSources_.size()] +
                     glm::vec3((hash01(n * 5u) - 0.5f) * 3.0f, rise * 4.0f, (hash01(n * 5u + 1u) - 0.5f) * 3.0f);
        p.size = 0.5f + 0.6f * hash01(n * 5u + 2u);
        p.colour = {0.93f, 0.85f, 0.68f, 0.45f * (1.0f - rise)};
        f.particles.push_back(p);
    }

    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const glm::vec4 blue{0.16f, 0.5f, 0.93f, 0.92f};
    const glm::vec4 orange{1.0f, 0.6f, 0.1f, 0.95f};
    const glm::vec4 white{1.0f};
    // y = h - 76 with a height of 60 leaves a margin of 16 to the edge at h, the same as at the
    // side.
    f.ui.add(panel(16.0f, h - 76.0f, 260.0f, 60.0f, blue));
    f.ui.add(label("Sitework", 16.0f, h - 76.0f, 260.0f, 60.0f, 34.0f, TextAlign::Centre));
    f.ui.add(panel(w - 196.0f, h - 76.0f, 180.0f, 60.0f, orange));
    f.ui.add(icon(icons_.star, w - 188.0f, h - 70.0f, 48.0f, {1.0f, 0.95f, 0.3f, 1.0f}));
    f.ui.add(label("120", w - 136.0f, h - 76.0f, 110.0f, 60.0f, 32.0f, TextAlign::Right));
    f.ui.add(panel(16.0f, h - 160.0f, 200.0f, 64.0f, {0.3f, 0.3f, 0.36f, 0.85f}));
    f.ui.add(icon(icons_.lock, 24.0f, h - 152.0f, 48.0f, {1.0f, 0.84f, 0.2f, 1.0f}));
    f.ui.add(label("Level 4", 80.0f, h - 160.0f, 130.0f, 64.0f, 26.0f, TextAlign::Left));
    // Both arrays are read with the same index, so their order must match; index 3, the gear, also
    // gets its own tint below.
    const TextureId machines[] = {icons_.crane, icons_.excavator, icons_.truck, icons_.gear};
    const char* names[] = {"Crane", "Digger", "Truck", "Settings"};
    for (int i = 0; i < 4; ++i) {
        // Four tiles of 130 at steps of 150 span 580, so starting 290 left of the middle centres
        // them. At a width of 1280 they begin at 350, 500, 650 and 800.
        const float x = w * 0.5f - 290.0f + static_cast<float>(i) * 150.0f;
        f.ui.add(panel(x, 16.0f, 130.0f, 130.0f, {1.0f, 1.0f, 1.0f, 0.9f}, 22.0f));
        f.ui.add(icon(machines[i], x + 25.0f, 40.0f, 80.0f, i == 3 ? glm::vec4(0.4f, 0.4f, 0.45f, 1.0f) : white));
        f.ui.add(label(names[i], x, 18.0f, 130.0f, 26.0f, 18.0f, TextAlign::Centre, {0.2f, 0.2f, 0.25f, 1.0f}));
    }
    for (int i = 0; i < 2; ++i) {
        const float x = w - 90.0f - static_cast<float>(i) * 84.0f;
        // A radius of half the side turns the square into a circle. The steps of 84 leave 10
        // between the two buttons.
        f.ui.add(panel(x, 16.0f, 74.0f, 74.0f, {0.3f, 0.75f, 0.35f, 0.95f}, 37.0f));
        f.ui.add(icon(i == 0 ? icons_.play : icons_.pause, x + 13.0f, 29.0f, 48.0f));
    }
    f.ui.add(icon(icons_.arrowLeft, 16.0f, h * 0.5f - 32.0f, 64.0f, {1.0f, 1.0f, 1.0f, 0.8f}));
    f.ui.add(icon(icons_.arrowRight, w - 80.0f, h * 0.5f - 32.0f, 64.0f, {1.0f, 1.0f, 1.0f, 0.8f}));

    // A banner from the simulated ad service, clearly marked as a test.
    UiQuad banner = panel(w * 0.5f - 200.0f, h - 66.0f, 400.0f, 50.0f, {0.1f, 0.1f, 0.1f, 0.9f}, 6.0f);
    // The banner goes into the overlay list, apart from the game's own UI. At a width of 1280 it
    // spans 440 to 840, between the title panel ending at 276 and the star panel starting at 1084.
    f.overlay.add(banner);
    f.overlay.add(label("TEST AD - banner", w * 0.5f - 200.0f, h - 66.0f, 400.0f, 50.0f, 22.0f, TextAlign::Centre,
                        {1.0f, 0.9f, 0.2f, 1.0f}));
    return f;
}

} // namespace sw::render
