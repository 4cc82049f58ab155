/*
 * Holds templates by resource path and scene assemblies by name in two process-wide maps.
 * Registration fills them, and lookups return pointers into the map entries, which stay valid
 * while other entries are added.
 */
#include "platform/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Template.h"
#include "platform/resources/Resources.h"

namespace platform {

std::map<std::string, Template, std::less<>>& Templates::Registry() {
    // Built on the first call, so static initialisers in other source files can register in
    // whatever order they run.
    static std::map<std::string, Template, std::less<>> registry;
    return registry;
}

void Templates::Register(std::string path, Template t) {
    if (t.name.empty()) {
        // An unnamed template takes the last path segment: "PaqeObj/Level/coin" gives "coin", and
        // a path without a slash is used whole.
        auto slash = path.rfind('/');
        t.name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    // Registering a path again replaces the template in place, so pointers already handed out see
    // the new one.
    Registry()[std::move(path)] = std::move(t);
}

const Template* Templates::TryFind(std::string_view path) {
    if (!IsSafeResourcePath(path)) return nullptr;
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : &it->second;
}

const Template* Templates::Find(std::string_view path) {
    const Template* t = TryFind(path);
    if (!t) LogWarning("template not found: \"" + std::string(path) + "\"");
    return t;
}

std::map<std::string, Scenes::Assembly, std::less<>>& Scenes::Registry() {
    static std::map<std::string, Assembly, std::less<>> registry;
    return registry;
}

void Scenes::Register(std::string name, Assembly assembly) { Registry()[std::move(name)] = std::move(assembly); }

const Scenes::Assembly* Scenes::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (auto& [name, assembly] : Registry()) names.push_back(name);
    return names;
}

}  // namespace platform
