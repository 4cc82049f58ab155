#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace testing_support {

/// Collects log lines while alive; restores the default sink on destruction.
class CapturedLog {
public:
    CapturedLog() {
        platform::SetLogSink([this](platform::LogLevel level, std::string_view line) {
            levels.push_back(level);
            lines.emplace_back(line);
        });
    }
    ~CapturedLog() { platform::SetLogSink({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<platform::LogLevel> levels;
    std::vector<std::string> lines;
};

/// A fresh empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bricklight-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

/// Whole content of a file, or "" when it cannot be opened.
inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes `text` to `file`, creating its folder.
inline void PutFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace testing_support
