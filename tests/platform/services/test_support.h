#pragma once
// Helpers shared by the services tests: a scratch folder, whole-file access, and the captured log.
#include <filesystem>
#include <string>
#include <vector>

namespace sw::test {

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);
// Names in the folder, sorted; empty when the folder is missing.
std::vector<std::string> fileNames(const std::filesystem::path& dir);
// Names in the folder that start with prefix, sorted.
std::vector<std::string> fileNamesStartingWith(const std::filesystem::path& dir, const std::string& prefix);

// Silences the log's echo and forgets earlier lines; the lines stay readable through logLines().
void startLogCapture();
const std::vector<std::string>& logLines();

} // namespace sw::test
