// Shapes made of flat faces (box, plane, wedge) and the rounded box, which is a box whose face
// grids are pushed out onto rounded edges.
#include "platform/render/meshes/mesh_builder.h"
#include "platform/render/meshes/mesh_shapes.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace sw::render::shapes {
namespace {

// One face of an axis-aligned box: the axis it faces along and the two axes it spans.
struct BoxFace {
    // Axes are vector indices: 0 is x, 1 is y, 2 is z.
    int normalAxis;
    float sign;
    int uAxis;
    int vAxis;
};

// On the four upright faces v follows y, so textures stand upright. The u and v order says nothing
// about winding, which the builder takes from the normals.
constexpr std::array<BoxFace, 6> kBoxFaces{{
    {0, +1.0f, 2, 1},
    {0, -1.0f, 2, 1},
    {1, +1.0f, 0, 2},
    {1, -1.0f, 0, 2},
    {2, +1.0f, 0, 1},
    {2, -1.0f, 0, 1},
}};

// Coordinates along one side of a rounded box face: dense over the rounded ends, one step across
// the flat middle. Spacing by tan() spreads the points evenly over each 45-degree half arc.
std::vector<float> roundedSideSteps(float half, float radius, int segments) {
    // Gives 2 * segments + 2 ascending values. With half 0.5, radius 0.1 and 2 segments they are
    // -0.5, -0.441, -0.4, 0.4, 0.441 and 0.5; with 0 segments and radius 0, just the two ends.
    const float inner = half - radius;
    std::vector<float> steps;
    for (int k = segments; k >= 1; --k) {
        // The product is evaluated from the left, so k / segments never becomes an integer
        // division. At k = segments the tangent is 1 and the step lands on the outer edge of the
        // face.
        steps.push_back(-inner - radius * std::tan(0.25f * glm::pi<float>() * k / segments));
    }
    steps.push_back(-inner);
    steps.push_back(inner);
    for (int k = 1; k <= segments; ++k) {
        steps.push_back(inner + radius * std::tan(0.25f * glm::pi<float>() * k / segments));
    }
    return steps;
}

} // namespace

MeshData box(glm::vec3 size) {
    return roundedBox(size, 0.0f, 0);
}

MeshData roundedBox(glm::vec3 size, float radius, int segments) {
    // A negative side would also put the upper limit of the clamp below 0, which std::clamp does
    // not allow.
    assert(size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f);
    const glm::vec3 half = size * 0.5f;
    segments = std::max(segments, 0);
    // A 1 x 1 x 0.1 box asked for radius 0.2 gets 0.05, half its thinnest side.
    radius = segments > 0 ? std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z})) : 0.0f;
    // Without a radius the extra steps would all fall on the same two edges and fill the grid with
    // empty cells.
    if (radius == 0.0f) {
        segments = 0;
    }
    const glm::vec3 inner = half - glm::vec3(radius);

    MeshBuilder builder;
    for (const BoxFace& face : kBoxFaces) {
        const std::vector<float> us = roundedSideSteps(half[face.uAxis], radius, segments);
        const std::vector<float> vs = roundedSideSteps(half[face.vAxis], radius, segments);
        // Faces do not share vertices, so a plain box has 24 of them and keeps hard edges. On a
        // rounded box, the border vertices of neighbouring faces get matching positions and
        // normals, which hides the seam.
        const std::uint32_t first = builder.vertexCount();
        // v outside and u inside gives the row-by-row layout that grid() expects.
        for (float v : vs) {
            for (float u : us) {
                glm::vec3 onCube(0.0f);
                onCube[face.normalAxis] = face.sign * half[face.normalAxis];
                onCube[face.uAxis] = u;
                onCube[face.vAxis] = v;
                glm::vec3 normal(0.0f);
                normal[face.normalAxis] = face.sign;
                glm::vec3 position = onCube;
                if (radius > 0.0f) {
                    // The core is the nearest point of the box shrunk by the radius, and the
                    // vertex is moved to exactly one radius from it. In the flat middle only the
                    // face axis differs, so the point stays put. At a corner of a size 1 box with
                    // radius 0.1, the core is 0.4 on each axis and the vertex ends at about 0.458.
                    const glm::vec3 core = glm::clamp(onCube, -inner, inner);
                    normal = glm::normalize(onCube - core);
                    position = core + normal * radius;
                }
                // Texture coordinates come from the point before rounding, so they still run from
                // 0 to 1 across the face. The tiny minimum avoids dividing by zero when a side has
                // no length.
                const glm::vec2 uv((u + half[face.uAxis]) / std::max(size[face.uAxis], 1e-6f),
                                   (v + half[face.vAxis]) / std::max(size[face.vAxis], 1e-6f));
                builder.vertex(position, normal, uv);
            }
        }
        builder.grid(first, static_cast<int>(us.size()) - 1, static_cast<int>(vs.size()) - 1);
    }
    return builder.take();
}

MeshData plane(float width, float depth) {
    MeshBuilder builder;
    const float hx = width * 0.5f;
    const float hz = depth * 0.5f;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const auto a = builder.vertex({-hx, 0.0f, -hz}, up, {0.0f, 0.0f});
    const auto b = builder.vertex({hx, 0.0f, -hz}, up, {1.0f, 0.0f});
    const auto c = builder.vertex({hx, 0.0f, hz}, up, {1.0f, 1.0f});
    const auto d = builder.vertex({-hx, 0.0f, hz}, up, {0.0f, 1.0f});
    builder.quad(a, b, c, d);
    return builder.take();
}

MeshData wedge(glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    MeshBuilder builder;
    // Each call makes its own four vertices, so faces that meet at an edge keep separate normals
    // and the edge stays sharp.
    auto flatQuad = [&](glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec3 normal) {
        const auto a = builder.vertex(p0, normal, {0.0f, 0.0f});
        const auto b = builder.vertex(p1, normal, {1.0f, 0.0f});
        const auto c = builder.vertex(p2, normal, {1.0f, 1.0f});
        const auto d = builder.vertex(p3, normal, {0.0f, 1.0f});
        builder.quad(a, b, c, d);
    };
    // Bottom, back and slope.
    flatQuad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {0, -1, 0});
    flatQuad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 0, -1});
    // The slope runs along (0, size.y, -size.z), and swapping the two sizes gives a vector at
    // right angles to it. A ramp 1 high and 2 deep gets about (0, 0.89, 0.45), facing mostly up.
    const glm::vec3 slopeNormal = glm::normalize(glm::vec3(0.0f, size.z, size.y));
    flatQuad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, slopeNormal);
    // The two triangular sides.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(side, 0.0f, 0.0f);
        const float x = side * h.x;
        const auto a = builder.vertex({x, -h.y, -h.z}, normal, {0.0f, 0.0f});
        const auto b = builder.vertex({x, -h.y, h.z}, normal, {1.0f, 0.0f});
        const auto c = builder.vertex({x, h.y, -h.z}, normal, {0.0f, 1.0f});
        // The same corner order winds opposite ways on the two sides; triangle() turns each to
        // match its normal.
        builder.triangle(a, b, c);
    }
    return builder.take();
}

} // namespace sw::render::shapes
