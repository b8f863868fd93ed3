/*
 * Keeps the process-wide state the game sets for its surroundings and carries out the two requests
 * that leave it, quitting and opening a page. A page request passes the gate, if one is set, and
 * then reaches either the replacement opener or the real one.
 */
#include "platform/services/app_service.h"

#include <cassert>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/type_info.h"
#include "platform/services/url_opener.h"

namespace sw {

namespace {
[[maybe_unused]] const bool registeredForTests =
    (ClassState::add("AppService", [] { AppService::get().reset(); }), true);
}

AppService& AppService::get() {
    static AppService service;
    return service;
}

// Sharing the reset keeps the state at program start and the state between tests the same.
AppService::AppService() { reset(); }

void AppService::reset() {
    identifier_ = kDefaultIdentifier;
    platform_ = PlatformKind::Other;
#ifdef NDEBUG
    developmentBuild_ = false;
#else
    developmentBuild_ = true;
#endif
    urlOpener_ = nullptr;
    urlGate_ = nullptr;
    lastUrl_.clear();
    sleepTimeout_ = kSystemSetting;
    indicatorShown_ = false;
    indicatorStyle_ = IndicatorStyle::Large;
}

void AppService::setIdentifier(std::string identifier) {
    assert(!identifier.empty() && "an application needs an identifier");
    identifier_ = std::move(identifier);
}

void AppService::quit() {
    // Without an engine there is no frame loop to end, so the request does nothing.
    if (Engine::exists()) Engine::current().requestQuit();
}

bool AppService::openUrl(std::string_view url) {
    // Only this path returns the opener's own answer, since a gate may answer after the call has
    // returned.
    if (!urlGate_) return handOn(url);
    // The opener is looked up when the gate lets the address through, not now: the page opens
    // with the opener in force then.
    urlGate_(std::string(url), [this, address = std::string(url)] { handOn(address); });
    return true;
}

bool AppService::handOn(std::string_view url) {
    lastUrl_ = url;
    return urlOpener_ ? urlOpener_(url) : sw::openUrl(url);
}

void AppService::setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

void AppService::setSleepTimeout(int seconds) {
    assert((seconds >= 0 || seconds == kNeverSleep || seconds == kSystemSetting) && "not a sleep timeout");
    sleepTimeout_ = seconds;
    if (seconds == kNeverSleep) note("Screen sleep timeout: never");
    else if (seconds == kSystemSetting) note("Screen sleep timeout: system setting");
    else note("Screen sleep timeout: " + num(seconds) + " s");
}

// Calls are not counted: showing twice just takes the newer style, and a single hide ends it.
void AppService::showActivityIndicator(IndicatorStyle style) {
    indicatorShown_ = true;
    indicatorStyle_ = style;
}

void AppService::hideActivityIndicator() { indicatorShown_ = false; }

} // namespace sw
