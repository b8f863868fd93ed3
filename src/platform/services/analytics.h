#pragma once
// The analytics service of the phone stores does not exist on this machine; this one writes what
// the game reports (custom events, the user's gender and birth year) as lines to analytics.log in
// the data folder, and keeps them for tests.
#include <filesystem>
#include <string>
#include <vector>

namespace sw {

enum class AnalyticsGender { Unknown = 0, Male = 1, Female = 2 };

class Analytics {
public:
    static Analytics& get();
    // Where the lines go; until then (tests) they are only kept.
    void useFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

    void logEvent(const std::string& name);
    void setUserGender(AnalyticsGender gender);
    void setUserBirthYear(int year);

    const std::vector<std::string>& lines() const { return lines_; }
    void reset();

private:
    void write(std::string line);
    std::filesystem::path folder_;
    std::vector<std::string> lines_;
};

const char* genderName(AnalyticsGender gender);

} // namespace sw
