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
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/clock/Clock.h"
#include "platform/host/Host.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Empty means that no folder was set and the default applies.
fs::path& FolderOverride() {
    static fs::path folder;
    return folder;
}

bool IsSafeComponent(std::string_view component) {
    // The length of 2 is given because the set holds a NUL, at which a plain literal would end.
    return !component.empty() && component != "." && component != ".." &&
           component.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos;
}

// Checks each part between slashes: "cloud/slot_1" passes, while "a//b", "a/" and an empty name
// fail on an empty part, and "a/../b" on "..". For the last part the length runs past the end and
// substr cuts it short.
bool IsSafeName(std::string_view relative) {
    for (std::size_t start = 0;;) {
        std::size_t slash = relative.find('/', start);
        if (!IsSafeComponent(relative.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::string_view Relative(std::string_view name) { return name.starts_with('/') ? name.substr(1) : name; }

/// A file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    /// Closes it now; false (errno set) when closing reports an error, as a write's may.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

/// What stands under a name in a folder, looked at without following a link.
enum class Entry { Missing, File, Folder, Link, Other };

Entry EntryAt(int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return Entry::Missing;
    if (S_ISREG(info.st_mode)) return Entry::File;
    if (S_ISDIR(info.st_mode)) return Entry::Folder;
    if (S_ISLNK(info.st_mode)) return Entry::Link;
    return Entry::Other;
}

/// Why an entry that is not a regular file cannot be used as one; `error` when it is one after all.
std::string WhyNotAFile(Entry entry, int error) {
    switch (entry) {
        case Entry::Link: return "it is a link, and links in the data folder are not followed";
        case Entry::Folder: return "it is a folder";
        case Entry::Other: return "it is not a regular file";
        default: return std::strerror(error);
    }
}

/// The folder that holds a data file, opened inside the data folder without following any link
/// below the data folder itself (the folder a player chose may be a link; nothing in it is).
struct Holder {
    Descriptor folder;
    std::string leaf;      ///< the file's own name in it
    std::string problem;   ///< why it could not be opened; empty when it was
    bool missing = false;  ///< only because a folder on the way does not exist
};

/// Opens the holder of `relative` (a safe name); with `create`, makes the folders that are missing.
Holder OpenHolder(std::string_view relative, bool create) {
    Holder holder;
    std::size_t slash = relative.rfind('/');
    holder.leaf = std::string(slash == std::string_view::npos ? relative : relative.substr(slash + 1));
    const fs::path root = DataFolder();
    if (create) {
        std::error_code ignored;  // a folder that cannot be made shows in the open below
        fs::create_directories(root, ignored);
    }
    holder.folder = Descriptor(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!holder.folder) {
        holder.missing = errno == ENOENT;
        holder.problem = "cannot open the data folder " + root.string() + ": " + std::strerror(errno);
        return holder;
    }
    std::string_view folders = slash == std::string_view::npos ? std::string_view() : relative.substr(0, slash);
    while (!folders.empty()) {
        std::size_t end = folders.find('/');
        const std::string name(folders.substr(0, end));
        folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int fd = ::openat(holder.folder.get(), name.c_str(), flags);
        if (fd < 0 && errno == ENOENT && create && (::mkdirat(holder.folder.get(), name.c_str(), 0755) == 0 || errno == EEXIST))
            fd = ::openat(holder.folder.get(), name.c_str(), flags);
        if (fd < 0) {
            int error = errno;
            Entry entry = EntryAt(holder.folder.get(), name);
            holder.missing = entry == Entry::Missing && !create;
            holder.problem = "its folder " + name + ": " +
                             (entry == Entry::Missing || entry == Entry::Folder ? std::string(std::strerror(error))
                                                                                : WhyNotAFile(entry, error));
            holder.folder = Descriptor();
            return holder;
        }
        holder.folder = Descriptor(fd);
    }
    return holder;
}

// One write may take only part of the text, so the written part is cut off and the rest tried
// again; a signal before any byte is written just repeats the call.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(std::size_t(written));
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// Temporaries are ".NAME.tmp-XXXXXX" (six random characters); ".NAME.tmp" came before them.
bool IsTemporaryName(std::string_view file) {
    if (!file.starts_with('.')) return false;
    if (file.ends_with(".tmp")) return true;
    std::size_t mark = file.rfind(kTemporaryMark);
    // In ".settings.json.tmp-a1B2c3" the mark starts at 14 of 25 characters; 25 - 14 - 5 leaves
    // the 6 that are required.
    return mark != std::string_view::npos && file.size() - mark - kTemporaryMark.size() == 6;
}

/// A new temporary file beside `leaf` in `folder`, made by this call alone (never an existing
/// file or a link); its name goes to `temporary`. Invalid, errno set, when none could be made.
Descriptor NewTemporary(int folder, const std::string& leaf, std::string& temporary) {
    // Its own generator: the game's random numbers, which a seed makes repeat, are not touched.
    static std::mt19937_64 draw{std::random_device{}()};
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = "." + leaf + std::string(kTemporaryMark);
        for (int i = 0; i < 6; ++i) temporary += letters[draw() % (sizeof letters - 1)];
        int fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return Descriptor(fd);
    }
    return Descriptor();
}

// Data files whose read failed this run, by full path; WriteDataFile leaves them alone.
std::set<fs::path>& Guarded() {
    static std::set<fs::path> guarded;
    return guarded;
}

// Data files that could not be appended to this run: nothing more is added to them.
std::set<fs::path>& AppendsOff() {
    static std::set<fs::path> off;
    return off;
}

// Data files whose last write failed, by full path.
std::set<fs::path>& Unsaved() {
    static std::set<fs::path> unsaved;
    return unsaved;
}

bool WriteFailed(std::string_view name, const fs::path& file, const std::string& why) {
    LogError("storage: cannot write " + std::string(name) + " (" + file.string() + "): " + why);
    Unsaved().insert(file);
    return false;
}

std::string TimeStamp() {
    auto now = UtcNow();
    auto day = std::chrono::floor<std::chrono::days>(now);
    std::chrono::year_month_day date{day};
    std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(now - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                  int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

// "/userData.json.corrupt-20261223-101500", then "-2", "-3" … while taken.
std::optional<std::string> UnusedAsideName(std::string_view name) {
    const std::string stem = std::string(name) + ".corrupt-" + TimeStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        // DataFileExists is false for a refused name too, so without this check such a name would
        // pass as free.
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
        if (!candidate.starts_with(prefix) || !entry->is_regular_file(ignored) || entry->file_size(ignored) != text.size() ||
            ignored)
            continue;
        DataFileContent content = LoadDataFile(folder + candidate);
        if (content.status == DataFileStatus::Read && content.text == text) return folder + candidate;
    }
    return std::nullopt;
}

}  // namespace

fs::path DefaultDataFolder(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is ignored in favour of the home folder. Without a home either, the
    // result is relative to the working directory.
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "bricklight";
    return fs::path(home ? home : "") / ".local" / "share" / "bricklight";
}

// Worked out anew at each call, so a change by SetDataFolder takes effect at once.
fs::path DataFolder() {
    if (!FolderOverride().empty()) return FolderOverride();
    return DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void SetDataFolder(fs::path folder) { FolderOverride() = std::move(folder); }

std::optional<fs::path> DataFilePath(std::string_view name) {
    std::string_view relative = Relative(name);
    if (!IsSafeName(relative)) {
        LogError("storage: refused data file name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return DataFolder() / fs::path(relative);
}

bool DataFileExists(std::string_view name) {
    if (!DataFilePath(name)) return false;
    Holder holder = OpenHolder(Relative(name), false);
    // A folder on the way that is there but cannot be opened (a link) stands in the file's place.
    if (!holder.folder) return !holder.missing;
    return EntryAt(holder.folder.get(), holder.leaf) != Entry::Missing;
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
    Holder holder = OpenHolder(Relative(name), false);
    if (!holder.folder) return holder.missing ? DataFileContent{DataFileStatus::Missing, {}} : failed(holder.problem);
    Descriptor fd(::openat(holder.folder.get(), holder.leaf.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) {
        int error = errno;
        Entry entry = EntryAt(holder.folder.get(), holder.leaf);
        if (entry == Entry::Missing) return {DataFileStatus::Missing, {}};
        return failed(WhyNotAFile(entry, error));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return failed(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return failed("not a regular file");
    if (std::uintmax_t(info.st_size) > kMaxDataFileBytes) {
        LogError("storage: " + std::string(name) + " (" + file->string() + ") holds " + std::to_string(info.st_size) +
                 " bytes, more than the " + std::to_string(kMaxDataFileBytes) + " a data file may have");
        return {DataFileStatus::TooLarge, {}};
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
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

// Folds missing, failed and too large into none; a caller that must tell them apart uses
// LoadDataFile or DataFileExists.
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
        Unsaved().insert(*file);
        return false;
    }
    Holder holder = OpenHolder(Relative(name), true);
    if (!holder.folder) return WriteFailed(name, *file, holder.problem);
    int folder = holder.folder.get();
    // Renaming over a link or a FIFO would not write through it, but it would lose what stands there.
    if (Entry entry = EntryAt(folder, holder.leaf); entry != Entry::Missing && entry != Entry::File)
        return WriteFailed(name, *file, WhyNotAFile(entry, 0) + "; it is kept as it is");

    std::string temporary;
    Descriptor fd = NewTemporary(folder, holder.leaf, temporary);
    if (!fd) return WriteFailed(name, *file, std::string("cannot create a temporary file beside it: ") + std::strerror(errno));
    bool written = ::fchmod(fd.get(), 0644) == 0 && WriteAll(fd.get(), text) && ::fsync(fd.get()) == 0;
    int writeError = errno;
    if (!fd.Close() && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return WriteFailed(name, *file, "cannot write " + temporary + ": " + std::strerror(writeError));
    }
    if (::renameat(folder, temporary.c_str(), folder, holder.leaf.c_str()) != 0) {
        int renameError = errno;
        ::unlinkat(folder, temporary.c_str(), 0);
        return WriteFailed(name, *file, std::string("cannot replace it: ") + std::strerror(renameError));
    }
    ::fsync(folder);  // makes the rename itself durable; a folder that cannot be synced still holds the file
    Unsaved().erase(*file);
    host::DataFolderChanged();
    return true;
}

bool AppendDataFile(std::string_view name, std::string_view text) {
    std::optional<fs::path> file = DataFilePath(name);
    if (!file) return false;
    if (AppendsOff().contains(*file)) return false;
    auto off = [&](const std::string& why) {
        LogError("storage: cannot append to " + std::string(name) + " (" + file->string() + "): " + why +
                 "; nothing more is added to it this run");
        AppendsOff().insert(*file);
        return false;
    };
    Holder holder = OpenHolder(Relative(name), true);
    if (!holder.folder) return off(holder.problem);
    // Never through a link, and never waiting for a reader: a FIFO opens at once or not at all.
    Descriptor fd(::openat(holder.folder.get(), holder.leaf.c_str(),
                           O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!fd) {
        int error = errno;
        return off(WhyNotAFile(EntryAt(holder.folder.get(), holder.leaf), error));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return off(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return off("it is not a regular file");
    bool written = WriteAll(fd.get(), text);
    int writeError = errno;
    if (!fd.Close() && written) {
        written = false;
        writeError = errno;
    }
    if (!written) return off(std::strerror(writeError));
    host::DataFolderChanged();
    return true;
}

std::vector<std::string> UnsavedDataFiles() {
    const std::string folder = (DataFolder() / "").string();
    std::vector<std::string> names;
    for (const fs::path& file : Unsaved())
        if (file.string().starts_with(folder)) names.push_back("/" + file.string().substr(folder.size()));
    return names;
}

std::vector<std::string> ListDataFiles(std::string_view folder, std::size_t limit) {
    std::optional<fs::path> path = DataFilePath(folder);
    if (!path) return {};
    auto failed = [&](const std::string& why) {
        LogError("storage: cannot list " + std::string(folder) + " (" + path->string() + "): " + why);
        return std::vector<std::string>{};
    };
    // The folder is opened as a file's holder would be, and itself without following a link.
    Holder holder = OpenHolder(Relative(folder), false);
    if (!holder.folder) return holder.missing ? std::vector<std::string>{} : failed(holder.problem);
    int fd = ::openat(holder.folder.get(), holder.leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        Entry entry = EntryAt(holder.folder.get(), holder.leaf);
        if (entry == Entry::Missing) return {};
        return failed(entry == Entry::File ? "it is a file" : WhyNotAFile(entry, error));
    }
    DIR* entries = ::fdopendir(fd);
    if (!entries) {
        ::close(fd);
        return failed(std::strerror(errno));
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        std::string name = entry->d_name;
        if (IsSafeComponent(name) && !IsTemporaryName(name) && EntryAt(::dirfd(entries), name) == Entry::File)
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
    auto failed = [&](const std::string& why) {
        LogError("storage: cannot remove " + std::string(name) + " (" + file->string() + "): " + why);
        return false;
    };
    Holder holder = OpenHolder(Relative(name), false);
    if (!holder.folder) return holder.missing || failed(holder.problem);
    // A link goes itself: unlinking never reaches what it points to.
    if (::unlinkat(holder.folder.get(), holder.leaf.c_str(), 0) != 0 && errno != ENOENT) {
        int error = errno;
        return failed(WhyNotAFile(EntryAt(holder.folder.get(), holder.leaf), error));
    }
    host::DataFolderChanged();
    return true;
}

int RemoveStaleTemporaries() {
    std::error_code error;
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::vector<fs::path> stale;
    // Links are neither followed into nor removed: only the game's own regular files go.
    fs::recursive_directory_iterator entry(DataFolder(), error), end;
    for (; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryName(entry->path().filename().string()) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular && entry->last_write_time(ignored) < oldest &&
            !ignored)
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
    if (!DataFilePath(name)) return std::nullopt;
    Holder holder = OpenHolder(Relative(name), false);
    if (!holder.folder || EntryAt(holder.folder.get(), holder.leaf) == Entry::Missing) {
        LogError("storage: cannot keep " + std::string(name) + " aside: it does not exist");
        return std::nullopt;
    }
    std::optional<std::string> aside = UnusedAsideName(name);
    if (!aside) return std::nullopt;
    // The aside name is the file's own with a suffix: it lies in the same folder.
    std::string asideLeaf = aside->substr(aside->rfind('/') + 1);
    if (::renameat(holder.folder.get(), holder.leaf.c_str(), holder.folder.get(), asideLeaf.c_str()) != 0) {
        LogError("storage: cannot keep " + std::string(name) + " aside as " + *aside + ": " + std::strerror(errno));
        return std::nullopt;
    }
    LogWarning("storage: kept unreadable " + std::string(name) + " aside as " + *aside);
    host::DataFolderChanged();
    return aside;
}

std::optional<std::string> CopyDataFileAside(std::string_view name, std::string_view text) {
    // An equal copy from before is returned as the result, so repeated starts with the same bad
    // file do not pile up copies.
    if (std::optional<std::string> earlier = IdenticalAsideCopy(name, text)) return earlier;
    std::optional<std::string> aside = UnusedAsideName(name);
    // Writes the caller's text rather than reading the file again, so the copy holds exactly what
    // was loaded.
    if (!aside || !WriteDataFile(*aside, text)) return std::nullopt;
    LogWarning("storage: kept a copy of " + std::string(name) + " aside as " + *aside);
    return aside;
}

}  // namespace platform
