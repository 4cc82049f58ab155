#include "platform/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/Log.h"

#ifndef BRICKLIGHT_RESOURCES
#define BRICKLIGHT_RESOURCES "resources"
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path& RootOverride() {
    static fs::path root;
    return root;
}

std::vector<std::string_view> Extensions(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Text: return {".json", ".txt"};
        case ResourceKind::Picture: return {".png"};
        case ResourceKind::Clip: return {".wav"};
    }
    return {};
}

std::string ExtensionList(ResourceKind kind) {
    std::string list;
    for (std::string_view extension : Extensions(kind)) list += (list.empty() ? "" : ", ") + std::string(extension);
    return list;
}

bool HasExtensionOf(const fs::path& file, ResourceKind kind) {
    std::vector<std::string_view> extensions = Extensions(kind);
    return std::find(extensions.begin(), extensions.end(), file.extension().string()) != extensions.end();
}

}  // namespace

fs::path ResourceRoot() { return RootOverride().empty() ? fs::path(BRICKLIGHT_RESOURCES) : RootOverride(); }

void SetResourceRoot(fs::path root) { RootOverride() = std::move(root); }

bool IsSafeResourcePath(std::string_view path) {
    bool safe = path.find("..") == std::string_view::npos && !path.starts_with('/') &&
                path.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos;
    if (!safe) LogError("resources: refused path \"" + std::string(path) + "\"");
    return safe;
}

std::optional<fs::path> FindResource(std::string_view path, ResourceKind kind) {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    if (!path.empty()) {
        for (std::string_view extension : Extensions(kind)) {
            fs::path file = ResourceRoot() / (std::string(path) + std::string(extension));
            std::error_code error;
            if (fs::is_regular_file(file, error)) return file;
        }
    }
    LogWarning("resources: nothing at \"" + std::string(path) + "\" (looked for " + ExtensionList(kind) + " under " +
               ResourceRoot().string() + ")");
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    std::optional<fs::path> file = FindResource(path, ResourceKind::Text);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        LogError("resources: cannot read \"" + std::string(path) + "\" (" + file->string() + ")");
        return std::nullopt;
    }
    return text;
}

std::vector<fs::path> ListResources(std::string_view folder, ResourceKind kind) {
    if (!IsSafeResourcePath(folder)) return {};
    fs::path directory = ResourceRoot() / std::string(folder);
    std::error_code error;
    fs::directory_iterator entries(directory, error);
    if (error) {
        LogWarning("resources: no folder \"" + std::string(folder) + "\" under " + ResourceRoot().string());
        return {};
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_regular_file(error) && HasExtensionOf(entry.path(), kind)) files.push_back(entry.path());
    }
    // std::string compares as unsigned bytes, which is the byte order of UTF-8 names.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

}  // namespace platform
