#pragma once
// What the game asks of the application around it: its identifier, the kind of platform it runs
// on, whether this is a development build, quitting, opening web pages, the screen sleep timeout
// and the activity indicator. One per process; the game reaches it through AppService::get().
// The identifier and the platform kind can be set, so that tests and scenarios can pretend to be
// a phone build.
#include <functional>
#include <string>
#include <string_view>

namespace sw {

enum class PlatformKind { Android, IPhone, Other };

enum class IndicatorStyle { Small, Large };

class AppService {
public:
    static constexpr const char* kDefaultIdentifier = "com.sitework.game";
    // The sleep timeout that keeps the screen on for good.
    static constexpr int kNeverSleep = -1;
    // The sleep timeout the platform uses until the game sets one.
    static constexpr int kSystemSetting = -2;

    using UrlOpener = std::function<bool(std::string_view url)>;
    // Stands in front of the opener: it gets the address and the way on (`open`), and calls that
    // only once it lets the address through; not calling it leaves the page unopened.
    using UrlGate = std::function<void(std::string url, std::function<void()> open)>;

    static AppService& get();

    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier);

    // A desktop build is Other.
    PlatformKind platform() const { return platform_; }
    void setPlatform(PlatformKind kind) { platform_ = kind; }

    bool developmentBuild() const { return developmentBuild_; }
    void setDevelopmentBuild(bool development) { developmentBuild_ = development; }

    // Ends the program after the running frame.
    void quit();

    // Opens a web page in the user's browser; refused addresses are logged by the opener. With a
    // gate in place the address goes to the gate first, and the call only says it was handed on.
    bool openUrl(std::string_view url);
    // Every way out of the game goes through openUrl, so a gate set here guards links added
    // later too. An empty gate lets addresses straight through.
    void setUrlGate(UrlGate gate) { urlGate_ = std::move(gate); }
    // Replaces the browser (headless runs and tests record the addresses instead); an empty
    // opener restores it.
    void setUrlOpener(UrlOpener opener);
    // The last address handed on to the opener (past the gate, when there is one), whether or not
    // the opener opened it ("" before the first).
    const std::string& lastUrl() const { return lastUrl_; }

    // Seconds without input before the screen dims, kNeverSleep or kSystemSetting. There is no
    // phone screen to dim on the desktop: the value is kept, and each change is an engine note.
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int seconds);

    // The spinning wait indicator, drawn by the UI while it is shown.
    void showActivityIndicator(IndicatorStyle style);
    void hideActivityIndicator();
    bool activityIndicatorShown() const { return indicatorShown_; }
    IndicatorStyle activityIndicatorStyle() const { return indicatorStyle_; }

    // Back to the state at program start.
    void reset();

private:
    AppService();
    bool handOn(std::string_view url);

    std::string identifier_ = kDefaultIdentifier;
    PlatformKind platform_ = PlatformKind::Other;
    bool developmentBuild_ = false;
    UrlOpener urlOpener_;
    UrlGate urlGate_;
    std::string lastUrl_;
    int sleepTimeout_ = kSystemSetting;
    bool indicatorShown_ = false;
    IndicatorStyle indicatorStyle_ = IndicatorStyle::Large;
};

} // namespace sw
