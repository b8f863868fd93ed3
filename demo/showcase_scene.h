#pragma once
// A busy toy construction site for the demo window and the benchmark: rows of primitives under
// the sun, dust particles, a game-like UI and a test-ad banner.
#include "platform/render/renderer.h"

namespace sw::render {

struct ShowcaseOptions {
    int primitives = 2000;
    int particles = 500;
    bool shadows = true;
};

class ShowcaseScene {
public:
    ShowcaseScene(Renderer& renderer, ShowcaseOptions options);

    // The frame at a moment: the camera circles the site and the dust drifts.
    RenderFrame frame(float seconds, int width, int height) const;

private:
    void buildSite(Renderer& renderer);
    void buildUi(Renderer& renderer);

    ShowcaseOptions options_;
    std::vector<MeshInstance> site_;
    std::vector<glm::vec3> dustSources_;
    struct Icons {
        TextureId star, lock, crane, excavator, truck, gear, play, pause, arrowLeft, arrowRight;
    } icons_{};
};

} // namespace sw::render
