/*
 * Turns each report into one line of text, kept in memory and, once a folder is set, also appended
 * to a log file there. The reporting calls only build their line; the shared write step does the
 * storing, memory first, so a failing file costs no line there.
 */
#include "platform/services/analytics.h"

#include <fstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/type_info.h"

namespace sw {

namespace {
[[maybe_unused]] const bool registeredForTests =
    (ClassState::add("Analytics", [] { Analytics::get().reset(); }), true);
}

const char* genderName(AnalyticsGender gender) {
    switch (gender) {
    case AnalyticsGender::Male: return "Male";
    case AnalyticsGender::Female: return "Female";
    case AnalyticsGender::Unknown: break;
    }
    return "Unknown";
}

Analytics& Analytics::get() {
    static Analytics analytics;
    return analytics;
}

void Analytics::logEvent(const std::string& name) { write("event " + name); }
void Analytics::setUserGender(AnalyticsGender gender) { write(std::string("gender ") + genderName(gender)); }
void Analytics::setUserBirthYear(int year) { write("birth year " + std::to_string(year)); }

void Analytics::write(std::string line) {
    lines_.push_back(line);
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::ofstream out(folder_ / "analytics.log", std::ios::app);
    out << line << '\n';
    // A log file that could not be opened leaves the stream failed through the output above, so
    // this one check also catches a folder that could not be made.
    if (!out) {
        log("Analytics could not write to " + (folder_ / "analytics.log").string());
        folder_.clear();   // said once; the lines are still kept
    }
}

void Analytics::reset() {
    folder_.clear();
    lines_.clear();
}

} // namespace sw
