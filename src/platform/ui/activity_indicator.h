#pragma once
// The spinning wait indicator, shown over everything in the middle of the screen while the
// application service says so. It belongs to no scene, so it goes on spinning across scene
// loads; it takes no hits. The UI system turns it on unscaled time, so it spins while the game
// is paused too; the renderer draws it from angle() and sizePixels().
namespace sw {

class ActivityIndicator {
public:
    enum class Style { Small, Large };

    static constexpr float kTurnsPerSecond = 1.0f;

    static ActivityIndicator& get();

    void show(Style style);
    void hide() { shown_ = false; }
    bool shown() const { return shown_; }
    Style style() const { return style_; }

    // Degrees in [0, 360), counter-clockwise.
    float angle() const { return angle_; }
    float sizePixels() const { return style_ == Style::Large ? 76.0f : 38.0f; }
    void advance(float unscaledSeconds);

private:
    ActivityIndicator() = default;
    bool shown_ = false;
    Style style_ = Style::Large;
    float angle_ = 0;
};

} // namespace sw
