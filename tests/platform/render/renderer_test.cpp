// Real frames through the software rasteriser, checked pixel by pixel.
#include "gl_fixture.h"

#include "platform/render/camera_math.h"
#include "platform/render/passes/caster_motion.h"
#include "platform/render/sprites/sprites.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sw::render::testing {
namespace {

// 320 by 240 is the size for tests that project world points. The camera calculation and the drawn
// image must use the same size, or the sampled pixels miss their targets.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Builds the rotation for a left-handed view, where forward is +z. The position must differ from
// the target, and the view must not run straight along the y axis, because that leaves no sideways
// axis to build from.
Camera lookingAt(glm::vec3 position, glm::vec3 target) {
    Camera camera;
    camera.position = position;
    camera.rotation = glm::quatLookAtLH(glm::normalize(target - position), glm::vec3(0.0f, 1.0f, 0.0f));
    camera.verticalFovDegrees = 50.0f;
    return camera;
}

// Scale is applied before translation, so the position stays in world units whatever the scale. A
// box scaled to height 1 at y = 0.5 therefore spans y 0 to 1 and rests on the ground.
MeshInstance instance(MeshId mesh, glm::vec3 position, glm::vec4 colour, glm::vec3 scale = glm::vec3(1.0f)) {
    MeshInstance m;
    m.mesh = mesh;
    m.model = glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
    m.material.colour = colour;
    return m;
}

// A red box in the middle of a grey plane, lit by a sun from the left (-x) and above, seen from
// the front (-z) and a little above, with a blue panel in the UI's bottom-left corner and a label.
class TestScene : public GlTest {
protected:
    // The order of the meshes matters: the plane is meshes[0] and the box meshes[1], and the
    // shadow map test moves the box by that index.
    RenderFrame scene() {
        RenderFrame f;
        f.camera = lookingAt({0.0f, 2.5f, -6.0f}, {0.0f, 0.5f, 0.0f});
        // This is the way the light travels, not the way to the sun: +x and down, so shadows fall
        // towards +x.
        f.sun.direction = {1.0f, -1.2f, 0.3f};
        f.meshes.push_back(instance(renderer().meshes().get(MeshKey::plane(30.0f, 30.0f)), {0.0f, 0.0f, 0.0f},
                                    {0.6f, 0.6f, 0.6f, 1.0f}));
        // The box spans -0.75 to 0.75 in x and z and 0 to 1 in y. The sample points in the tests
        // are worked out from these faces, so a change of size or place moves them too.
        f.meshes.push_back(instance(renderer().meshes().get(MeshKey::box()), {0.0f, 0.5f, 0.0f},
                                    {0.9f, 0.1f, 0.1f, 1.0f}, glm::vec3(1.5f, 1.0f, 1.5f)));
        UiQuad panel;
        panel.rect = {0.0f, 0.0f, 60.0f, 40.0f};
        panel.colour = {0.1f, 0.3f, 0.9f, 1.0f};
        f.ui.add(panel);
        UiText label;
        label.text = "Sitework";
        label.fontSize = 28.0f;
        label.rect = labelRect;
        label.colour = {0.05f, 0.05f, 0.05f, 1.0f};
        f.ui.add(label);
        return f;
    }
    // The result of worldToScreen is used unchecked, so pass only points the camera can see. The
    // pixel's y counts up from the bottom, as pixelAt and the UI rects do.
    glm::vec2 screenOf(const RenderFrame& f, glm::vec3 world) {
        return worldToScreen(f.camera, {kWidth, kHeight}, world)->pixel;
    }
    // Shared by scene() and the glyph count, so the pixels scanned are the ones the text was laid
    // out in.
    const UiRect labelRect{180.0f, 190.0f, 130.0f, 40.0f};
};

TEST_F(TestScene, CentreIsTheRedBoxLitBrighterOnTheSunSide) {
    const RenderFrame f = scene();
    const Image image = draw(f, kWidth, kHeight);
    keepForViewing(image, "test_scene");

    // The camera aims at (0, 0.5, 0), and its central ray drops 2 over 6 units of z. At z = -0.75
    // it is at y = 2.5 - 5.25 / 3 = 0.75, so this pixel shows the front face.
    const Rgba8 centre = pixelAt(image, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 120);
    // Comparing the channels with each other checks the hue without fixing how strongly the face
    // is lit.
    EXPECT_GT(centre.r, centre.g * 2);
    EXPECT_GT(centre.r, centre.b * 2);

    // The top face faces the sun more than the front face, which faces away from it along z.
    const glm::vec2 top = screenOf(f, {0.0f, 1.0f, 0.3f});
    // Both points lie on the surface of the box. The light has length 1.59, so the top meets it
    // with a cosine of 1.2 / 1.59 = 0.75 and the front with only 0.3 / 1.59 = 0.19.
    const glm::vec2 front = screenOf(f, {0.0f, 0.4f, -0.75f});
    const Rgba8 topPixel = pixelAt(image, static_cast<int>(top.x), static_cast<int>(top.y));
    const Rgba8 frontPixel = pixelAt(image, static_cast<int>(front.x), static_cast<int>(front.y));
    EXPECT_GT(topPixel.r, frontPixel.r + 20) << "top " << int(topPixel.r) << " front " << int(frontPixel.r);
}

TEST_F(TestScene, TheBoxCastsAShadowAwayFromTheSun) {
    const RenderFrame f = scene();
    const Image image = draw(f, kWidth, kHeight);
    // The sun comes from -x: the ground just right of the box is in its shadow, left of it is lit.
    const glm::vec2 shaded = screenOf(f, {1.3f, 0.0f, 0.0f});
    // Light moves 1 / 1.2 = 0.83 in x for each unit it falls, so the shadow of the 1-high box
    // reaches x = 0.75 + 0.83 = 1.58. That covers 1.3, and the mirrored point at -1.3 stays clear.
    const glm::vec2 lit = screenOf(f, {-1.3f, 0.0f, 0.0f});
    const Rgba8 shadedPixel = pixelAt(image, static_cast<int>(shaded.x), static_cast<int>(shaded.y));
    const Rgba8 litPixel = pixelAt(image, static_cast<int>(lit.x), static_cast<int>(lit.y));
    EXPECT_LT(brightness(shadedPixel) + 60, brightness(litPixel));

    // The same pixel is drawn again with only the shadows off. If it turns bright, the darkness
    // came from the shadow and not from the ground's colour or angle.
    RenderFrame noShadows = f;
    noShadows.sun.shadows = false;
    const Image flat = draw(noShadows, kWidth, kHeight);
    const Rgba8 unshaded = pixelAt(flat, static_cast<int>(shaded.x), static_cast<int>(shaded.y));
    EXPECT_GT(brightness(unshaded), brightness(shadedPixel) + 60);
}

TEST_F(TestScene, TheShadowMapIsDrawnAgainOnlyWhenACasterOrTheSunMoves) {
    // One frame is changed step by step and drawn again, so each count depends on the draws before
    // it. Adding or removing a draw shifts the settling and the expected numbers.
    RenderFrame f = scene();
    // What is new counts as moving until it has stood still a while (the renderer is the test
    // suite's, so the scene may be known already).
    for (int i = 0; i <= CasterMotion::kSettleFrames; ++i) draw(f, kWidth, kHeight);
    const Image still = draw(f, kWidth, kHeight);
    // lastStats describes the latest draw only, so it has to be read before the next one.
    EXPECT_EQ(renderer().lastStats().stillShadowMaps, 0u) << "nothing moved";
    EXPECT_EQ(renderer().lastStats().movingShadowMaps, 0u);

    // Projects through f's camera, which stays put for the whole test, so a world point lands on
    // the same pixel in each image.
    const auto brightnessAt = [&](const Image& image, glm::vec3 world) {
        const glm::vec2 p = screenOf(f, world);
        return brightness(pixelAt(image, static_cast<int>(p.x), static_cast<int>(p.y)));
    };
    const glm::vec3 lit{-1.3f, 0.0f, 0.0f};
    const glm::vec3 oldShade{1.3f, 0.0f, 0.1f}; // in the shade of where it stood and of its first step
    // The box ends two steps of 0.5 further along z, spanning 0.25 to 1.75. Followed back towards
    // the sun, the ray from this point crosses the side x = 0.75 at z = 1.4 - 0.55 * 0.3 = 1.235:
    // inside that span, but beyond the old one, which ended at 0.75.
    const glm::vec3 newShade{1.3f, 0.0f, 1.4f};
    EXPECT_LT(brightnessAt(still, oldShade) + 60, brightnessAt(still, lit)) << "the kept map still darkens the ground";
    EXPECT_GT(brightnessAt(still, newShade) + 60, brightnessAt(still, lit));

    // The box moves: the still map is drawn once without it, the moving layer every frame it moves.
    const std::pair<std::size_t, std::size_t> expected[] = {{1, 1}, {0, 1}};
    // On the first step the box leaves the still map, so both maps are drawn. On the second the
    // still map is already without it, and only the moving layer changes.
    for (const auto& [stillMaps, movingMaps] : expected) {
        // Column 3 of the matrix holds the translation, so this shifts the box in world z and
        // leaves its scale alone.
        f.meshes[1].model[3].z += 0.5f;
        draw(f, kWidth, kHeight);
        EXPECT_EQ(renderer().lastStats().stillShadowMaps, stillMaps);
        EXPECT_EQ(renderer().lastStats().movingShadowMaps, movingMaps);
    }
    // Drawn without a further step: the box has not settled yet, but its moving layer from the
    // last draw still fits and is used again.
    const Image moved = draw(f, kWidth, kHeight);
    EXPECT_EQ(renderer().lastStats().stillShadowMaps + renderer().lastStats().movingShadowMaps, 0u) << "it stopped";
    // The old point must be bright again. A still map that kept the box would leave a second
    // shadow here.
    EXPECT_GT(brightnessAt(moved, oldShade) + 60, brightnessAt(moved, lit)) << "no shadow left where it was";
    EXPECT_LT(brightnessAt(moved, newShade) + 60, brightnessAt(moved, lit)) << "its shadow where it is";

    // Once it has stood still a while it goes back into the still map, drawn once more.
    std::size_t stillMaps = 0;
    // The redraw may come on any frame of this loop, so the counts are added up: exactly one over
    // the whole wait, neither none nor one per frame.
    for (int i = 0; i < CasterMotion::kSettleFrames; ++i) {
        draw(f, kWidth, kHeight);
        stillMaps += renderer().lastStats().stillShadowMaps;
    }
    EXPECT_EQ(stillMaps, 1u);
    const Image settled = draw(f, kWidth, kHeight);
    EXPECT_EQ(renderer().lastStats().stillShadowMaps + renderer().lastStats().movingShadowMaps, 0u);
    // The shadow must survive the move from the moving layer back into the still map.
    EXPECT_LT(brightnessAt(settled, newShade) + 60, brightnessAt(settled, lit));

    // No mesh moves here. A new light direction alone makes the kept map wrong, since it was drawn
    // from the sun's old angle.
    f.sun.direction.z += 0.2f;
    draw(f, kWidth, kHeight);
    EXPECT_EQ(renderer().lastStats().stillShadowMaps, 1u) << "the sun moved";
}

// The colour times 255 gives the expected bytes: 0.1 is 25.5, 0.3 is 76.5 and 0.9 is 229.5,
// rounded to 26, 77 and 230. The rect is 60 by 40 from the origin, so (59, 39) is its last pixel.
TEST_F(TestScene, PanelFillsTheBottomLeftCorner) {
    const Image image = draw(scene(), kWidth, kHeight);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{59, 39}, std::pair{30, 20}}) {
        const Rgba8 p = pixelAt(image, x, y);
        EXPECT_NEAR(p.r, 26, 3) << x << "," << y;
        EXPECT_NEAR(p.g, 77, 3);
        EXPECT_NEAR(p.b, 230, 3);
    }
    EXPECT_NE(pixelAt(image, 61, 41), pixelAt(image, 30, 20)) << "the panel stops at its rect";
}

TEST_F(TestScene, LabelRectHoldsGlyphsAndBackground) {
    const Image image = draw(scene(), kWidth, kHeight);
    // Pixels between the two limits count as neither, which keeps the soft edges of the glyphs out
    // of both totals. Needing both kinds rules out an empty label as well as a solid block.
    int dark = 0;
    int light = 0;
    for (int y = static_cast<int>(labelRect.y); y < static_cast<int>(labelRect.y + labelRect.height); ++y) {
        for (int x = static_cast<int>(labelRect.x); x < static_cast<int>(labelRect.x + labelRect.width); ++x) {
            const int b = brightness(pixelAt(image, x, y));
            dark += b < 150 ? 1 : 0;
            light += b > 400 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100);
    EXPECT_GT(light, 500);
}

// Frames made of one thing each, to check one feature at a time.
class RendererTest : public GlTest {
protected:
    // A black background with no shadows, so that what a pixel shows comes from the one thing a
    // test adds. The camera keeps its default place and looks along +z; tests that need shadows or
    // another view set them afterwards.
    RenderFrame plainFrame() {
        RenderFrame f;
        f.camera.background = Background::SolidColour;
        f.camera.clearColour = {0.0f, 0.0f, 0.0f, 1.0f};
        f.sun.shadows = false;
        return f;
    }
    MeshId box() { return renderer().meshes().get(MeshKey::box()); }
    UiQuad quad(UiRect rect, glm::vec4 colour) {
        UiQuad q;
        q.rect = rect;
        q.colour = colour;
        return q;
    }
};

// Guards the handedness of the view: a mirrored x axis would put the red pixels in the left half.
// The box spans x 2 to 3, so none of it may cross the middle column.
TEST_F(RendererTest, AThingToTheRightOfTheCameraShowsOnTheRight) {
    RenderFrame f = plainFrame();
    f.meshes.push_back(instance(box(), {2.5f, 0.0f, 8.0f}, {1, 0, 0, 1}));
    const Image image = draw(f, kWidth, kHeight);
    int left = 0;
    int right = 0;
    for (int x = 0; x < kWidth; ++x) {
        (x < kWidth / 2 ? left : right) += pixelAt(image, x, kHeight / 2).r > 50 ? 1 : 0;
    }
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 10);
}

// The clear colour must reach the image without a gamma curve: 0.2, 0.4 and 0.6 times 255 are 51,
// 102 and 153.
TEST_F(RendererTest, SolidBackgroundIsTheClearColourAndTheSkyIsAGradient) {
    RenderFrame f = plainFrame();
    f.camera.clearColour = {0.2f, 0.4f, 0.6f, 1.0f};
    const Rgba8 clear = pixelAt(draw(f, 64, 48), 10, 10);
    EXPECT_NEAR(clear.r, 51, 1);
    EXPECT_NEAR(clear.g, 102, 1);
    EXPECT_NEAR(clear.b, 153, 1);

    f.camera.background = Background::Sky;
    const Image sky = draw(f, 64, 48);
    // Rows count from the bottom, so 47 is the top row of 48. Row 24 is the middle, where a level
    // camera sees the horizon.
    const Rgba8 top = pixelAt(sky, 32, 47);
    const Rgba8 horizon = pixelAt(sky, 32, 24);
    EXPECT_GT(top.b, top.r + 40) << "a blue zenith";
    EXPECT_GT(brightness(horizon), brightness(top)) << "paler towards the horizon";
}

TEST_F(RendererTest, UnlitMaterialsKeepTheirOwnColour) {
    RenderFrame f = plainFrame();
    MeshInstance m = instance(box(), {0, 0, 3}, {0.2f, 0.8f, 0.4f, 1.0f});
    // With lighting off the bytes are the plain colour times 255: 51, 204 and 102. Any share of
    // sun or ambient light would move them out of the tolerance of 2.
    m.material.lit = false;
    f.meshes.push_back(m);
    const Rgba8 p = pixelAt(draw(f, 64, 48), 32, 24);
    EXPECT_NEAR(p.r, 51, 2);
    EXPECT_NEAR(p.g, 204, 2);
    EXPECT_NEAR(p.b, 102, 2);
}

TEST_F(RendererTest, FogFadesDistantThingsIntoItsColour) {
    RenderFrame f = plainFrame();
    f.fog = {true, {1.0f, 1.0f, 1.0f}, 8.0f, 30.0f};
    MeshInstance nearBox = instance(box(), {-1.0f, 0, 6}, {0, 0, 0, 1});
    MeshInstance farBox = instance(box(), {4.0f, 0, 25}, {0, 0, 0, 1}, glm::vec3(3.0f));
    // Both boxes are black and unlit, so whatever brightness they show was added by the white fog.
    nearBox.material.lit = farBox.material.lit = false;
    f.meshes = {nearBox, farBox};
    const Image image = draw(f, kWidth, kHeight);
    // The points sampled are on the front faces, not at the centres: 6 - 0.5 = 5.5 lies before the
    // fog's start at 8, and 25 - 1.5 = 23.5 lies well inside its range.
    const glm::vec2 nearPixel = worldToScreen(f.camera, {kWidth, kHeight}, {-1.0f, 0, 5.5f})->pixel;
    const glm::vec2 farPixel = worldToScreen(f.camera, {kWidth, kHeight}, {4.0f, 0, 23.5f})->pixel;
    const int nearShade = brightness(pixelAt(image, static_cast<int>(nearPixel.x), static_cast<int>(nearPixel.y)));
    const int farShade = brightness(pixelAt(image, static_cast<int>(farPixel.x), static_cast<int>(farPixel.y)));
    EXPECT_LT(nearShade, 60);
    EXPECT_GT(farShade, 450);
}

TEST_F(RendererTest, TransparentThingsBlendOverWhatIsBehind) {
    RenderFrame f = plainFrame();
    MeshInstance back = instance(box(), {0, 0, 8}, {1, 0, 0, 1}, glm::vec3(4.0f));
    MeshInstance glass = instance(box(), {0, 0, 4}, {0, 0, 1, 0.5f});
    back.material.lit = glass.material.lit = false;
    glass.material.transparent = true;
    // The glass is listed before the box behind it on purpose. The renderer has to draw it after
    // the opaque box whatever the list order, or there would be no red for it to blend with.
    f.meshes = {glass, back};
    const Rgba8 p = pixelAt(draw(f, 64, 48), 32, 24);
    // Blending happens on the displayed colours, as it does for the UI.
    EXPECT_NEAR(p.r, 128, 3) << "half of the red shows through";
    EXPECT_NEAR(p.b, 128, 3);
    EXPECT_LT(p.g, 10);
}

TEST_F(RendererTest, ParticlesAreSoftRoundSprites) {
    RenderFrame f = plainFrame();
    f.particles.push_back({{0.0f, 0.0f, 5.0f}, 2.0f, {1, 1, 1, 1}});
    const Image image = draw(f, 64, 64);
    const Rgba8 centre = pixelAt(image, 32, 32);
    EXPECT_GT(centre.r, 240);
    // The sprite is 2 m wide at 5 m: about 22 pixels. Its square's corner stays dark.
    const int cornerOffset = 10;
    // Ten pixels both ways is inside the square, whose half width is about 11, but 14 from the
    // centre and so outside the circle. Five pixels to the side is about half the radius, where
    // the sprite is still fairly bright.
    EXPECT_LT(pixelAt(image, 32 + cornerOffset, 32 + cornerOffset).r, 20);
    EXPECT_GT(pixelAt(image, 32 + 5, 32).r, 100);
}

TEST_F(RendererTest, RoundedCornersCutTheCornerPixels) {
    RenderFrame f = plainFrame();
    UiQuad q = quad({10, 10, 60, 40}, {1, 1, 1, 1});
    // The quad covers x 10 to 70 and y 10 to 50, so its extreme pixels are (10, 10) and (69, 49).
    // The first has its centre about 20.5 from the arc's centre at (25, 25), more than the radius
    // of 15, so nothing of it may be drawn.
    q.cornerRadius = 15.0f;
    f.ui.add(q);
    const Image image = draw(f, 80, 60);
    EXPECT_EQ(pixelAt(image, 10, 10).r, 0);
    EXPECT_EQ(pixelAt(image, 69, 49).r, 0);
    EXPECT_EQ(pixelAt(image, 40, 30).r, 255);
    EXPECT_EQ(pixelAt(image, 40, 10).r, 255) << "straight edges are untouched";
}

TEST_F(RendererTest, UiDrawsInListOrderWithOpacityAndOverlaysOnTop) {
    RenderFrame f = plainFrame();
    f.ui.add(quad({0, 0, 80, 60}, {1, 0, 0, 1}));
    UiQuad half = quad({0, 0, 40, 60}, {1, 1, 1, 1});
    // Half-opaque white over red leaves red at 255 and lifts green to 0.5 * 255 = 127.5, hence
    // 128.
    half.opacity = 0.5f;
    f.ui.add(half);
    f.overlay.add(quad({60, 0, 20, 60}, {0, 1, 0, 1}));
    f.ui.add(quad({50, 0, 30, 60}, {0, 0, 1, 1})); // in the UI list: still under the overlay
    const Image image = draw(f, 80, 60);
    const Rgba8 blended = pixelAt(image, 20, 30);
    EXPECT_EQ(blended.r, 255);
    EXPECT_NEAR(blended.g, 128, 1);
    // The extra brackets keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(pixelAt(image, 45, 30), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(image, 55, 30), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(image, 70, 30), (Rgba8{0, 255, 0, 255}));
}

TEST_F(RendererTest, InvisibleUiAddsNoDraw) {
    // Each case is one visible quad under an invisible element that covers the whole target: a
    // clear colour, a faded group, and the same for text.
    UiQuad clearQuad = quad({0, 0, 64, 48}, {1, 1, 1, 0});
    UiQuad fadedQuad = quad({0, 0, 64, 48}, {1, 1, 1, 1});
    fadedQuad.opacity = 0.0f;
    UiText clearText;
    clearText.text = "Sitework";
    clearText.rect = {0, 0, 64, 48};
    clearText.colour = {1, 1, 1, 0};
    UiText fadedText = clearText;
    // The copy gets its alpha back, so that opacity alone hides this text and the two ways of
    // being invisible are tested apart.
    fadedText.colour.a = 1.0f;
    fadedText.opacity = 0.0f;
    const std::pair<const char*, std::variant<UiQuad, UiText>> cases[] = {
        {"a quad of colour alpha 0", clearQuad},
        {"a quad of opacity 0", fadedQuad},
        {"text of colour alpha 0", clearText},
        {"text of opacity 0", fadedText},
    };
    RenderFrame visible = plainFrame();
    visible.ui.add(quad({10, 10, 20, 20}, {1, 0, 0, 1}));
    draw(visible, 64, 48);
    // Kept by value as the baseline, because the draws in the loop replace the renderer's figures.
    const RenderStats alone = renderer().lastStats();
    for (const auto& [what, invisible] : cases) {
        RenderFrame f = visible;
        // Pushed straight into the item list, so the invisible element is sure to be in the frame
        // that the renderer is given.
        f.ui.items.push_back(invisible);
        const Image image = draw(f, 64, 48);
        EXPECT_EQ(renderer().lastStats().drawCalls, alone.drawCalls) << what;
        EXPECT_EQ(renderer().lastStats().uiQuads, alone.uiQuads) << what;
        EXPECT_EQ(pixelAt(image, 20, 20), (Rgba8{255, 0, 0, 255})) << what;
    }
}

TEST_F(RendererTest, TheGroundShaderLightsAFloorAsTheSceneShaderLightsABoxTop) {
    // The same grey top in the same place, once a floor (the ground shader) and once a box's top
    // (the scene shader), under a high sun that puts a highlight on it and a post's shadow across
    // it: the two pictures must agree, in the sun and in the shadow.
    RenderFrame f = plainFrame();
    // The camera stands one unit back in z because lookingAt can't look straight down.
    f.camera = lookingAt({0.0f, 10.0f, -1.0f}, {0.0f, 0.0f, 0.0f});
    f.sun.direction = {0.25f, -1.0f, 0.0f};
    f.sun.shadows = true;
    const glm::vec4 grey{0.6f, 0.6f, 0.6f, 1.0f};
    // The post spans x -1.7 to -1.5 and y 0 to 4. Light moves 0.25 in x for each unit it falls, so
    // the shadow reaches x = -1.5 + 4 * 0.25 = -0.5 and leaves x = 0.5 in the sun.
    const MeshInstance post = instance(box(), {-1.6f, 2.0f, 0.0f}, {1, 1, 1, 1}, {0.2f, 4.0f, 4.0f});
    RenderFrame floor = f;
    floor.meshes = {instance(renderer().meshes().get(MeshKey::plane(2.0f, 4.0f)), {0.0f, 0.0f, 0.0f}, grey), post};
    RenderFrame boxTop = f;
    // A box 1 high centred at y = -0.5 has its top at y = 0, level with the floor it is compared
    // with.
    boxTop.meshes = {instance(box(), {0.0f, -0.5f, 0.0f}, grey, {2.0f, 1.0f, 4.0f}), post};
    const Image floorImage = draw(floor, kWidth, kHeight);
    const Image boxImage = draw(boxTop, kWidth, kHeight);
    for (const float x : {0.5f, -1.0f}) { // in the sun, in the post's shadow
        const glm::vec2 p = worldToScreen(f.camera, {kWidth, kHeight}, {x, 0.0f, 0.0f})->pixel;
        const Rgba8 a = pixelAt(floorImage, static_cast<int>(p.x), static_cast<int>(p.y));
        const Rgba8 b = pixelAt(boxImage, static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_NEAR(a.r, b.r, 2) << x;
        EXPECT_NEAR(a.g, b.g, 2) << x;
        EXPECT_NEAR(a.b, b.b, 2) << x;
    }
    const glm::vec2 lit = worldToScreen(f.camera, {kWidth, kHeight}, {0.5f, 0.0f, 0.0f})->pixel;
    const glm::vec2 shaded = worldToScreen(f.camera, {kWidth, kHeight}, {-1.0f, 0.0f, 0.0f})->pixel;
    // The loop above would also pass if neither shader drew the shadow, so this makes sure that
    // there is one.
    EXPECT_LT(brightness(pixelAt(floorImage, static_cast<int>(shaded.x), static_cast<int>(shaded.y))) + 60,
              brightness(pixelAt(floorImage, static_cast<int>(lit.x), static_cast<int>(lit.y))))
        << "the post's shadow";
}

TEST_F(RendererTest, AScaledWorldIsStretchedToFillAndTheUiStaysSharp) {
    RenderFrame f = plainFrame();
    MeshInstance m = instance(box(), {0, 0, 3}, {0.2f, 0.8f, 0.4f, 1.0f});
    m.material.lit = false;
    f.meshes.push_back(m);
    f.ui.add(quad({11, 7, 1, 1}, {1, 1, 1, 1})); // one pixel
    // The box's edges are hard at full size and soft when stretched from half size.
    auto softEdgePixels = [](const Image& image) {
        int soft = 0;
        // The box's green is 0.8 * 255 = 204 on black. A value more than 10 away from both 0 and
        // 204 is a mix of the two, which a hard edge doesn't give.
        for (int x = 0; x < 64; ++x) soft += pixelAt(image, x, 24).g > 10 && pixelAt(image, x, 24).g < 194 ? 1 : 0;
        return soft;
    };
    EXPECT_EQ(softEdgePixels(draw(f, 64, 48)), 0);
    renderer().setWorldScale(0.5f);
    const Image image = draw(f, 64, 48);
    // The scale stays set on the renderer, which other tests share, so it is put back right after
    // the draw and before any check.
    renderer().setWorldScale(1.0f);
    EXPECT_GT(softEdgePixels(image), 0);
    // An unstretched half-size picture would be only 32 by 24 pixels and could not fill the
    // target, so the box must still be found here at the centre.
    const Rgba8 centre = pixelAt(image, 32, 24);
    EXPECT_NEAR(centre.g, 204, 2) << "the world fills the target";
    EXPECT_EQ(pixelAt(image, 2, 2), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(image, 11, 7), (Rgba8{255, 255, 255, 255})) << "the UI is drawn at full size";
    // The neighbours must stay black: a UI drawn at half size and stretched would spread the
    // single pixel over them.
    EXPECT_EQ(pixelAt(image, 12, 7), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(image, 11, 8), (Rgba8{0, 0, 0, 255}));
}

TEST_F(RendererTest, TexturesShowTheRightWayUpThroughTheirUvRect) {
    // A 2x2 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
    Image picture(2, 2);
    // Image rows count from the top while UI and pixelAt rows count from the bottom, so a picture
    // drawn upside down would swap red with blue.
    picture.set(0, 0, {255, 0, 0, 255});
    picture.set(1, 0, {0, 255, 0, 255});
    picture.set(0, 1, {0, 0, 255, 255});
    picture.set(1, 1, {255, 255, 255, 255});
    const TextureId texture = renderer().createTexture(picture, {false, false, false});
    EXPECT_EQ(renderer().textureSize(texture), glm::ivec2(2, 2));

    RenderFrame f = plainFrame();
    UiQuad whole = quad({0, 0, 40, 40}, {1, 1, 1, 1});
    whole.texture = texture;
    f.ui.add(whole);
    UiQuad topRightOnly = quad({40, 0, 40, 40}, {1, 1, 1, 1});
    topRightOnly.texture = texture;
    // The rect is x, y, width and height in fractions from the bottom-left. Starting at (0.5, 0.5)
    // it picks the top-right quarter, the green texel alone, so even the bottom-left of this quad
    // is green.
    topRightOnly.uv = {0.5f, 0.5f, 0.5f, 0.5f};
    f.ui.add(topRightOnly);
    const Image image = draw(f, 80, 40);
    EXPECT_EQ(pixelAt(image, 5, 35), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(image, 35, 35), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(image, 5, 5), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(image, 35, 5), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(pixelAt(image, 45, 5), (Rgba8{0, 255, 0, 255}));
    // The renderer outlives this test, so the texture has to be given back here.
    renderer().destroyTexture(texture);
}

TEST_F(RendererTest, SpritesComeByNameAndTintLikeAnyTexture) {
    const TextureId circle = renderer().spriteTexture("circle", 64);
    EXPECT_EQ(renderer().spriteTexture("circle", 64), circle) << "made once";
    RenderFrame f = plainFrame();
    UiQuad q = quad({0, 0, 64, 64}, {1, 0.5f, 0, 1});
    q.texture = circle;
    f.ui.add(q);
    const Image image = draw(f, 64, 64);
    // The sprite is white, so the tint comes through unchanged: 1, 0.5 and 0 give 255, 128 and 0.
    // Pixel (1, 1) lies outside the circle and keeps the background.
    EXPECT_EQ(pixelAt(image, 32, 32), (Rgba8{255, 128, 0, 255}));
    EXPECT_EQ(pixelAt(image, 1, 1), (Rgba8{0, 0, 0, 255}));
    EXPECT_THROW(renderer().spriteTexture("no_such_sprite", 32), sprites::UnknownSprite);
}

TEST_F(RendererTest, TextAlignsInsideItsRect) {
    // Returns the first and last column with ink more than half bright. If nothing is drawn the
    // pair stays {200, -1}, which fails the left and right checks.
    auto inkColumns = [&](TextAlign align) {
        RenderFrame f = plainFrame();
        UiText t;
        t.text = "Go";
        t.fontSize = 20.0f;
        t.colour = {1, 1, 1, 1};
        t.rect = {0, 0, 200, 40};
        t.align = align;
        f.ui.add(t);
        const Image image = draw(f, 200, 40);
        int first = 200;
        int last = -1;
        for (int x = 0; x < 200; ++x) {
            for (int y = 0; y < 40; ++y) {
                if (pixelAt(image, x, y).r > 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::pair{first, last};
    };
    const auto [leftFirst, leftLast] = inkColumns(TextAlign::Left);
    const auto [centreFirst, centreLast] = inkColumns(TextAlign::Centre);
    const auto [rightFirst, rightLast] = inkColumns(TextAlign::Right);
    EXPECT_LT(leftFirst, 5);
    EXPECT_LT(leftLast, 60);
    // The middle of the ink, not its first column, is compared with half the rect's width, so the
    // width of the glyphs doesn't matter.
    EXPECT_NEAR((centreFirst + centreLast) / 2, 100, 4);
    EXPECT_GT(rightLast, 194);
    EXPECT_GT(rightFirst, 140);
}

TEST_F(RendererTest, StatsCountWhatWasDrawn) {
    RenderFrame f = plainFrame();
    f.sun.shadows = true;
    // The default camera sits at the origin and looks along +z, so the box at z = -5 is behind it.
    f.meshes = {instance(box(), {0, 0, 5}, {1, 1, 1, 1}), instance(box(), {0, 0, -5}, {1, 1, 1, 1})};
    f.particles.push_back({{0, 0, 3}, 0.5f, {1, 1, 1, 1}});
    f.ui.add(quad({0, 0, 10, 10}, {1, 1, 1, 1}));
    draw(f, 64, 48);
    const RenderStats& stats = renderer().lastStats();
    EXPECT_EQ(stats.instances, 1u) << "the box behind the camera is dropped";
    EXPECT_EQ(stats.particles, 1u);
    EXPECT_EQ(stats.uiQuads, 1u);
    // A box has 6 faces of 2 triangles, so 12 is the least for the one in view. Triangles and draw
    // calls are lower bounds, so passes may add to them without breaking the test.
    EXPECT_GE(stats.triangles, 12u);
    EXPECT_GE(stats.drawCalls, 4u);
}

} // namespace
} // namespace sw::render::testing
