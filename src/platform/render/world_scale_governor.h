#pragma once
// Chooses the scale the 3D world is drawn at (Renderer::setWorldScale) so that frames keep to
// their budget on a slow machine: when the frames of the last half second took longer than the
// budget, the world is drawn smaller; when a step larger would still fit with room to spare, it
// is drawn larger again. Steps of an eighth, from full size down to half.
namespace sw::render {

class WorldScaleGovernor {
public:
    static constexpr float kSmallest = 0.5f;
    static constexpr float kStep = 0.125f;

    explicit WorldScaleGovernor(double budgetSeconds = 1.0 / 60) : budget_(budgetSeconds) {}

    // One frame's busy time (the game and its drawing, not the wait for the screen), drawn at the
    // current scale.
    void addFrame(double busySeconds);
    float scale() const { return scale_; }

private:
    double budget_;
    double busy_ = 0;
    int frames_ = 0;
    float scale_ = 1.0f;
};

} // namespace sw::render
