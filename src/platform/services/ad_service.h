#pragma once
// The advertising service of the phone stores does not exist on this machine; this is a simulated
// one with the same objects, operations and events: banner and native express views,
// interstitials, the one shared rewarded-video object and the custom native template loader. Its
// fill rate and load delay are settings, so that every path (loaded, not loaded yet, failed) can
// be seen. Every request is tagged as directed to children: this is a children's game.
//
// Events are delivered on the game thread, at the start of the frame (the service's input
// stage), once the load delay has passed on the run's clock; handlers therefore never race the
// game. A fill rate of 0.5 fills every other request, so runs are repeatable.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/subsystem.h"

namespace sw::ads {

enum class Anchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A standard size, or the full-width banner whose height the service chooses (fullWidth).
struct Size {
    int width = 320;
    int height = 50;
    bool fullWidth = false;
};

struct Request {
    // Treated as directed to children: no personalised ads, no tracking.
    bool childDirected = true;
};
// The request every ad of this game is loaded with.
Request buildRequest();

struct Settings {
    double fillRate = 0;     // 0 to 1
    double loadDelay = 1;    // seconds on the run's clock
};

struct ViewEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening, closed, leavingApplication;
};

enum class ViewKind { Banner, NativeExpress };

// A banner or native express view: shown once loaded unless hidden.
class AdView : public std::enable_shared_from_this<AdView> {
public:
    AdView(ViewKind kind, std::string unit, Size size, Anchor anchor);
    ViewEvents events;
    void loadAd(const Request& request);
    void show() { hidden_ = false; }
    void hide() { hidden_ = true; }
    bool hidden() const { return hidden_; }
    bool loaded() const { return loaded_; }
    ViewKind kind() const { return kind_; }
    const std::string& unit() const { return unit_; }
    Size size() const { return size_; }
    Anchor anchor() const { return anchor_; }
    int loads() const { return loads_; }
    bool lastRequestChildDirected() const { return childDirected_; }

private:
    friend class Service;
    ViewKind kind_;
    std::string unit_;
    Size size_;
    Anchor anchor_;
    bool hidden_ = false;
    bool loaded_ = false;
    bool childDirected_ = false;
    int loads_ = 0;
};

// A full-screen ad, shown on request once loaded, until the player closes it.
class Interstitial : public std::enable_shared_from_this<Interstitial> {
public:
    explicit Interstitial(std::string unit) : unit_(std::move(unit)) {}
    void loadAd(const Request& request);
    bool isLoaded() const { return loaded_ && !shown_; }
    void show();
    void close();
    bool onScreen() const { return onScreen_; }
    const std::string& unit() const { return unit_; }
    bool lastRequestChildDirected() const { return childDirected_; }

private:
    friend class Service;
    std::string unit_;
    bool loaded_ = false;
    bool shown_ = false;
    bool onScreen_ = false;
    bool childDirected_ = false;
};

struct Reward {
    std::string type = "coins";
    double amount = 10;
};

struct RewardedEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening, started;
    std::function<void(const std::string& type, double amount)> rewarded;
    std::function<void()> closed, leftApplication;
};

// The service's one rewarded-video object: a short countdown, then its reward.
class RewardedVideo {
public:
    static constexpr double kCountdownSeconds = 5;
    static RewardedVideo& instance();
    RewardedEvents events;
    Reward reward;
    void loadAd(const Request& request, const std::string& unit);
    bool isLoaded() const { return loaded_; }
    void show();
    // The close button, shown once the countdown is over.
    void close();
    bool onScreen() const { return onScreen_; }
    // Seconds left of the countdown while on screen.
    double secondsLeft() const;
    const std::string& unit() const { return unit_; }
    void reset();

private:
    friend class Service;
    std::string unit_;
    bool loaded_ = false;
    bool onScreen_ = false;
    bool rewarded_ = false;
    double startedAt_ = 0;
};

struct NativeTemplateAd {
    std::string templateId;
    std::map<std::string, std::string> images;   // asset name to texture name
    std::map<std::string, std::string> texts;
    std::vector<std::string> assetNames;
    int clicks = 0;
    int impressions = 0;
    std::string imageTexture(const std::string& asset) const;
    std::string text(const std::string& asset) const;
    void performClick(const std::string&) { ++clicks; }
    void recordImpression() { ++impressions; }
};

class NativeTemplateLoader : public std::enable_shared_from_this<NativeTemplateLoader> {
public:
    NativeTemplateLoader(std::string unit, std::string templateId) : unit_(std::move(unit)), templateId_(std::move(templateId)) {}
    std::function<void(std::shared_ptr<NativeTemplateAd>)> templateAdLoaded;
    std::function<void(const std::string& message)> failedToLoad;
    void loadAd(const Request& request);
    const std::string& unitId() const { return unit_; }

private:
    std::string unit_;
    std::string templateId_;
};

// The clock, the settings and the events waiting for their time.
class Service : public Subsystem {
public:
    static Service& get();
    void initialize(const std::string& applicationId) { applicationId_ = applicationId; }
    const std::string& applicationId() const { return applicationId_; }

    const Settings& settings() const { return settings_; }
    void setSettings(Settings s);

    void readInput(Engine& engine) override;
    double now() const { return now_; }

    // Used by the ad objects: whether the next request fills, and an event after the load delay.
    bool nextFills();
    void later(std::function<void()> event);
    void soon(std::function<void()> event) { pending_.push_back({now_, std::move(event)}); }

    // What is on screen, for the views that draw the ads.
    std::vector<std::weak_ptr<AdView>> views;
    std::vector<std::weak_ptr<Interstitial>> interstitials;
    // A shown interstitial stays on screen until it is closed, even once the game has let go of it.
    std::vector<std::shared_ptr<Interstitial>> showing;

    void reset();

private:
    Service() = default;
    struct Pending {
        double due;
        std::function<void()> event;
    };
    Settings settings_;
    double fillCredit_ = 0;
    double now_ = 0;
    std::vector<Pending> pending_;
    std::string applicationId_;
};

} // namespace sw::ads
