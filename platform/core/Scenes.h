#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

/// Scene assembly functions by scene name ("Menu", "Level", gallery scenes).
class Scenes {
public:
    using Assembly = std::function<void(Engine&)>;
    static void Register(std::string name, Assembly assembly);
    static const Assembly* Find(std::string_view name);
    static std::vector<std::string> Names();

private:
    static std::map<std::string, Assembly, std::less<>>& Registry();
};

/// Registers a scene at static initialisation: `static SceneRegistration r{"Level", &BuildLevel};`
struct SceneRegistration {
    SceneRegistration(std::string name, Scenes::Assembly a) { Scenes::Register(std::move(name), std::move(a)); }
};

}  // namespace platform
