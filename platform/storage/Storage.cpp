#include "platform/storage/Storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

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

constexpr std::string_view kTemporaryMark = ".tmp-";

// Temporaries are ".NAME.tmp-XXXXXX" (mkstemp's six characters); ".NAME.tmp" came before them.
bool IsTemporaryName(std::string_view file) {
    if (!file.starts_with('.')) return false;
    if (file.ends_with(".tmp")) return true;
    std::size_t mark = file.rfind(kTemporaryMark);
    return mark != std::string_view::npos && file.size() - mark - kTemporaryMark.size() == 6;
}

// Data files whose read failed this run, by full path; WriteDataFile leaves them alone.
std::set<fs::path>& Guarded() {
    static std::set<fs::path> guarded;
    return guarded;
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

// "/userData.json.corrupt-20261223-101500", then "-2", "-3" … while taken.
std::optional<std::string> UnusedAsideName(std::string_view name) {
    const std::string stem = std::string(name) + ".corrupt-" + TimeStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        if (!DataFilePath(aside)) return std::nullopt;
        if (!DataFileExists(aside)) return aside;
    }
    LogError("storage: cannot keep " + std::string(name) + " aside: every name for " + stem + " is taken");
    return std::nullopt;
}

// An aside copy of `name` holding exactly `text`, kept by an earlier start: a file that is loaded
// again and again unchanged is copied once.
std::optional<std::string> IdenticalAsideCopy(std::string_view name, std::string_view text) {
    std::optional<fs::path> file = DataFilePath(name);
    if (!file) return std::nullopt;
    const std::string prefix = file->filename().string() + ".corrupt-";
    const std::string folder = std::string(name.substr(0, name.rfind('/') + 1));
    std::error_code error;
    fs::directory_iterator entry(file->parent_path(), error), end;
    for (; !error && entry != end; entry.increment(error)) {
        std::string candidate = entry->path().filename().string();
        std::error_code ignored;
        if (!candidate.starts_with(prefix) || entry->file_size(ignored) != text.size() || ignored) continue;
        DataFileContent content = LoadDataFile(folder + candidate);
        if (content.status == DataFileStatus::Read && content.text == text) return folder + candidate;
    }
    return std::nullopt;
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
    return file && fs::exists(fs::symlink_status(*file, error));
}

DataFileContent LoadDataFile(std::string_view name) {
    std::optional<fs::path> file = DataFilePath(name);
    if (!file) return {DataFileStatus::Failed, {}};
    auto failed = [&](const std::string& why) {
        LogError("storage: cannot read " + std::string(name) + " (" + file->string() + "): " + why +
                 "; it is left as it is and not written this run");
        Guarded().insert(*file);
        return DataFileContent{DataFileStatus::Failed, {}};
    };
    int fd = ::open(file->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {DataFileStatus::Missing, {}};
        return failed(std::strerror(errno));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failed(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return failed("not a regular file");
    if (std::uintmax_t(info.st_size) > kMaxDataFileBytes) {
        LogError("storage: " + std::string(name) + " (" + file->string() + ") holds " + std::to_string(info.st_size) +
                 " bytes, more than the " + std::to_string(kMaxDataFileBytes) + " a data file may have");
        return {DataFileStatus::TooLarge, {}};
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(std::strerror(errno));
        if (got == 0) break;
        text.append(buffer, std::size_t(got));
        if (text.size() > kMaxDataFileBytes) {  // it grew while being read
            LogError("storage: " + std::string(name) + " grew past " + std::to_string(kMaxDataFileBytes) + " bytes");
            return {DataFileStatus::TooLarge, {}};
        }
    }
    return {DataFileStatus::Read, std::move(text)};
}

std::optional<std::string> ReadDataFile(std::string_view name) {
    DataFileContent content = LoadDataFile(name);
    if (content.status != DataFileStatus::Read) return std::nullopt;
    return std::move(content.text);
}

bool WriteDataFile(std::string_view name, std::string_view text) {
    std::optional<fs::path> file = DataFilePath(name);
    if (!file) return false;
    if (Guarded().contains(*file)) {
        LogError("storage: not writing " + std::string(name) + " (" + file->string() +
                 "): it could not be read this run, and its content is kept");
        return false;
    }
    std::error_code error;
    fs::create_directories(file->parent_path(), error);
    if (error) return Fail(name, *file, "cannot create its folder", error.value());

    std::string temporary = (file->parent_path() / ("." + file->filename().string() + std::string(kTemporaryMark) + "XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Fail(name, *file, "cannot create a temporary file beside it", errno);
    bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    int writeError = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return Fail(name, *file, "cannot write " + temporary, writeError);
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

bool AppendDataFile(std::string_view name, std::string_view text) {
    std::optional<fs::path> file = DataFilePath(name);
    if (!file) return false;
    std::error_code error;
    fs::create_directories(file->parent_path(), error);
    if (error) return Fail(name, *file, "cannot create its folder", error.value());
    int fd = ::open(file->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(name, *file, "cannot open it", errno);
    bool written = WriteAll(fd, text);
    int writeError = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) return Fail(name, *file, "cannot append to it", writeError);
    host::DataFolderChanged();
    return true;
}

std::vector<std::string> ListDataFiles(std::string_view folder, std::size_t limit) {
    std::optional<fs::path> path = DataFilePath(folder);
    if (!path) return {};
    int fd = ::open(path->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            LogError("storage: cannot list " + std::string(folder) + " (" + path->string() + "): " + std::strerror(errno));
        return {};
    }
    DIR* entries = ::fdopendir(fd);
    if (!entries) {
        ::close(fd);
        return {};
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        std::string name = entry->d_name;
        struct stat info {};
        if (!IsSafeComponent(name) || IsTemporaryName(name) || ::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        names.push_back(std::move(name));
    }
    ::closedir(entries);
    std::sort(names.begin(), names.end());
    if (names.size() > limit) names.resize(limit);
    return names;
}

bool RemoveDataFile(std::string_view name) {
    std::optional<fs::path> file = DataFilePath(name);
    if (!file) return false;
    if (::unlink(file->c_str()) != 0 && errno != ENOENT) {
        LogError("storage: cannot remove " + std::string(name) + " (" + file->string() + "): " + std::strerror(errno));
        return false;
    }
    host::DataFolderChanged();
    return true;
}

int RemoveStaleTemporaries() {
    std::error_code error;
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::vector<fs::path> stale;
    fs::recursive_directory_iterator entry(DataFolder(), error), end;
    for (; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryName(entry->path().filename().string()) && entry->is_regular_file(ignored) &&
            entry->last_write_time(ignored) < oldest && !ignored)
            stale.push_back(entry->path());
    }
    int removed = 0;
    for (const fs::path& file : stale) {
        if (fs::remove(file, error)) {
            ++removed;
            LogInfo("storage: removed " + file.string() + ", left by a save that did not finish");
        }
    }
    return removed;
}

std::optional<std::string> KeepDataFileAside(std::string_view name) {
    std::optional<fs::path> file = DataFilePath(name);
    if (!file || !DataFileExists(name)) {
        LogError("storage: cannot keep " + std::string(name) + " aside: it does not exist");
        return std::nullopt;
    }
    std::optional<std::string> aside = UnusedAsideName(name);
    if (!aside) return std::nullopt;
    if (::rename(file->c_str(), DataFilePath(*aside)->c_str()) != 0) {
        LogError("storage: cannot keep " + std::string(name) + " aside as " + *aside + ": " + std::strerror(errno));
        return std::nullopt;
    }
    LogWarning("storage: kept unreadable " + std::string(name) + " aside as " + *aside);
    host::DataFolderChanged();
    return aside;
}

std::optional<std::string> CopyDataFileAside(std::string_view name, std::string_view text) {
    if (std::optional<std::string> earlier = IdenticalAsideCopy(name, text)) return earlier;
    std::optional<std::string> aside = UnusedAsideName(name);
    if (!aside || !WriteDataFile(*aside, text)) return std::nullopt;
    LogWarning("storage: kept a copy of " + std::string(name) + " aside as " + *aside);
    return aside;
}

}  // namespace platform
