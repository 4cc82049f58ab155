#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/clock/Clock.h"
#include "platform/host/Host.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path& FolderOverride() {
    static fs::path folder;
    return folder;
}

bool IsSafeComponent(std::string_view component) {
    return !component.empty() && component != "." && component != ".." &&
           component.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos;
}

bool IsSafeName(std::string_view relative) {
    for (std::size_t start = 0;;) {
        std::size_t slash = relative.find('/', start);
        if (!IsSafeComponent(relative.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool Fail(std::string_view name, const fs::path& file, const std::string& what, int error) {
    LogError("storage: cannot write " + std::string(name) + " (" + file.string() + "): " + what + ": " +
             std::strerror(error));
    return false;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(std::size_t(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string TimeStamp() {
    auto now = UtcNow();
    auto day = std::chrono::floor<std::chrono::days>(now);
    std::chrono::year_month_day date{day};
    std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(now - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    return text;
}

}  // namespace

fs::path DefaultDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "bricklight";
    return fs::path(home ? home : "") / ".local" / "share" / "bricklight";
}

fs::path DataFolder() {
    if (!FolderOverride().empty()) return FolderOverride();
    return DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void SetDataFolder(fs::path folder) { FolderOverride() = std::move(folder); }

std::optional<fs::path> DataFilePath(std::string_view name) {
    std::string_view relative = name.starts_with('/') ? name.substr(1) : name;
    if (!IsSafeName(relative)) {
        LogError("storage: refused data file name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return DataFolder() / fs::path(relative);
}

bool DataFileExists(std::string_view name) {
    std::optional<fs::path> file = DataFilePath(name);
    std::error_code error;
    return file && fs::exists(*file, error);
}

std::optional<std::string> ReadDataFile(std::string_view name) {
    std::optional<fs::path> file = DataFilePath(name);
    std::error_code error;
    if (!file || !fs::exists(*file, error)) return std::nullopt;
    std::ifstream in;
    if (fs::is_regular_file(*file, error)) in.open(*file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        LogError("storage: cannot read " + std::string(name) + " (" + file->string() + ")");
        return std::nullopt;
    }
    return text;
}

bool WriteDataFile(std::string_view name, std::string_view text) {
    std::optional<fs::path> file = DataFilePath(name);
    if (!file) return false;
    std::error_code error;
    fs::create_directories(file->parent_path(), error);
    if (error) return Fail(name, *file, "cannot create its folder", error.value());

    fs::path temporary = file->parent_path() / ("." + file->filename().string() + ".tmp");
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(name, *file, "cannot create " + temporary.string(), errno);
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    int writeError = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return Fail(name, *file, "cannot write " + temporary.string(), writeError);
    }
    if (::rename(temporary.c_str(), file->c_str()) != 0) {
        int renameError = errno;
        ::unlink(temporary.c_str());
        return Fail(name, *file, "cannot replace it", renameError);
    }
    SyncFolder(file->parent_path());
    host::DataFolderChanged();
    return true;
}

std::optional<std::string> KeepDataFileAside(std::string_view name) {
    std::optional<fs::path> file = DataFilePath(name);
    std::error_code error;
    if (!file || !fs::exists(*file, error)) {
        LogError("storage: cannot keep " + std::string(name) + " aside: it does not exist");
        return std::nullopt;
    }
    const std::string stem = std::string(name) + ".corrupt-" + TimeStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        std::optional<fs::path> target = DataFilePath(aside);
        if (!target) return std::nullopt;
        if (fs::exists(fs::symlink_status(*target, error))) continue;
        if (::rename(file->c_str(), target->c_str()) != 0) {
            LogError("storage: cannot keep " + std::string(name) + " aside as " + aside + ": " + std::strerror(errno));
            return std::nullopt;
        }
        LogWarning("storage: kept unreadable " + std::string(name) + " aside as " + aside);
        host::DataFolderChanged();
        return aside;
    }
    LogError("storage: cannot keep " + std::string(name) + " aside: every name for " + stem + " is taken");
    return std::nullopt;
}

}  // namespace platform
