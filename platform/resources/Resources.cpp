#include "platform/resources/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "platform/Log.h"
#include "platform/records/RecordWrite.h"

#ifndef BRICKLIGHT_RESOURCES
#define BRICKLIGHT_RESOURCES "resources"
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

// The largest packaged file is a picture of a few hundred kilobytes.
constexpr std::size_t kMaxResourceBytes = 64u << 20;

// A function-local static exists from its first use, so the root can be set even during static
// initialisation.
fs::path& RootOverride() {
    static fs::path root;
    return root;
}

std::vector<std::string_view> Extensions(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Text: return {".json", ".txt"};
        case ResourceKind::Picture: return {".png", ".webp"};
        case ResourceKind::Clip: return {".wav"};
    }
    return {};
}

std::string ExtensionList(ResourceKind kind) {
    std::string list;
    for (std::string_view extension : Extensions(kind)) list += (list.empty() ? "" : ", ") + std::string(extension);
    return list;
}

// Where a file's extension stands among the kind's (the earlier is preferred); none when it is not one.
std::optional<std::size_t> ExtensionRank(const fs::path& file, ResourceKind kind) {
    std::vector<std::string_view> extensions = Extensions(kind);
    auto found = std::find(extensions.begin(), extensions.end(), file.extension().string());
    if (found == extensions.end()) return std::nullopt;
    return std::size_t(found - extensions.begin());
}

// A path for a log line: quoted and escaped (it may hold anything a file can), cut when very long.
std::string Shown(std::string_view path) {
    constexpr std::size_t longest = 120;
    if (path.size() <= longest) return StringText(path);
    return StringText(path.substr(0, longest)) + "… (" + std::to_string(path.size()) + " bytes)";
}

// Where char is signed, the bytes of UTF-8 letters are negative; without the cast they would count
// as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Reads a file that must be a regular one; O_NONBLOCK keeps a FIFO put in its place from blocking.
std::optional<std::string> ReadRegularFile(const fs::path& file, std::string& why) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> bytes;
    // Asking the open descriptor rather than the path means the checks apply to the very file that
    // is read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
    } else if (std::uintmax_t(info.st_size) > kMaxResourceBytes) {
        why = "larger than " + std::to_string(kMaxResourceBytes) + " bytes";
    } else {
        std::string text(std::size_t(info.st_size), '\0');
        std::size_t got = 0;
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            // A signal interrupted the read before any byte arrived; it is simply repeated.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += std::size_t(n);
        }
        // A file that shrank after fstat ends the loop early and is reported instead of returned
        // in part. An empty file skips the loop and gives an empty string, not nullopt.
        if (got == text.size()) {
            bytes = std::move(text);
        } else {
            why = "read stopped after " + std::to_string(got) + " bytes";
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace

const fs::path& ResourceRoot() {
    static const fs::path built(BRICKLIGHT_RESOURCES);
    return RootOverride().empty() ? built : RootOverride();
}

void SetResourceRoot(fs::path root) { RootOverride() = std::move(root); }

bool IsSafeResourcePath(std::string_view path) {
    // The test for ".." looks at the whole string, so a name such as "a..b" is refused too. A
    // leading "/" matters because joining an absolute path to the root would discard the root.
    bool safe = path.find("..") == std::string_view::npos && !path.starts_with('/') &&
                path.find('\\') == std::string_view::npos && std::none_of(path.begin(), path.end(), IsControl);
    if (!safe) LogError("resources: refused path " + Shown(path));
    return safe;
}

std::optional<fs::path> FindResource(std::string_view path, ResourceKind kind, IfMissing ifMissing) {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    // An empty path would otherwise look for a file named just ".json"; it is treated as missing.
    if (!path.empty()) {
        for (std::string_view extension : Extensions(kind)) {
            // The extension is appended, not replaced, so "a.b" becomes "a.b.json".
            fs::path file = ResourceRoot() / (std::string(path) + std::string(extension));
            std::error_code error;
            // The error_code overload keeps a failed lookup, such as a name that is too long, from
            // throwing; it counts as not found.
            if (fs::is_regular_file(fs::status(file, error))) return file;
        }
    }
    if (ifMissing == IfMissing::Log)
        LogWarning("resources: nothing at " + Shown(path) + " (looked for " + ExtensionList(kind) + " under " +
                   ResourceRoot().string() + ")");
    return std::nullopt;
}

std::optional<std::string> ReadResource(std::string_view path, ResourceKind kind, IfMissing ifMissing) {
    std::optional<fs::path> file = FindResource(path, kind, ifMissing);
    // FindResource has already logged the reason where one is due.
    if (!file) return std::nullopt;
    std::string why;
    std::optional<std::string> bytes = ReadRegularFile(*file, why);
    if (!bytes) LogError("resources: cannot read " + Shown(path) + " (" + file->string() + "): " + why);
    return bytes;
}

std::optional<std::string> LoadText(std::string_view path) { return ReadResource(path, ResourceKind::Text); }

std::vector<fs::path> ListResources(std::string_view folder, ResourceKind kind) {
    if (!IsSafeResourcePath(folder)) return {};
    fs::path directory = ResourceRoot() / std::string(folder);
    std::error_code error;
    fs::directory_iterator entry(directory, error), end;
    if (error) {
        LogWarning("resources: no folder " + Shown(folder) + " under " + ResourceRoot().string());
        return {};
    }
    // Files by their name as it would be with the kind's first extension: a folder lists in the same
    // order whichever of the kind's extensions its files have, and a name with two of them counts
    // once, as the file FindResource gives (the earlier extension).
    const std::string first(Extensions(kind).front());
    std::map<std::string, fs::path> files;
    for (; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        std::optional<std::size_t> rank = ExtensionRank(entry->path(), kind);
        if (!rank || !entry->is_regular_file(ignored)) continue;
        auto [kept, added] = files.try_emplace(entry->path().stem().string() + first, entry->path());
        if (!added && *rank < *ExtensionRank(kept->second, kind)) kept->second = entry->path();
    }
    // std::string compares as unsigned bytes, which is the byte order of UTF-8 names.
    std::vector<fs::path> sorted;
    for (auto& [name, file] : files) sorted.push_back(std::move(file));
    return sorted;
}

}  // namespace platform
