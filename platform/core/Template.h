#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Object;

/// A factory that dresses a freshly created root object into a whole object tree.
/// Scenes hold these in fields; shared ones are registered by resource path.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Templates found by resource path ("PaqeObj/Level/coin").
class Templates {
public:
    static void Register(std::string path, Template t);
    /// The template at this path, or nullptr with one log line naming the path.
    static const Template* Find(std::string_view path);
    /// Like `Find`, but silent when missing.
    static const Template* TryFind(std::string_view path);

private:
    static std::map<std::string, Template, std::less<>>& Registry();
};

/// Registers a template at static initialisation: `static TemplateRegistration r{"path", {...}};`
struct TemplateRegistration {
    TemplateRegistration(std::string path, Template t) { Templates::Register(std::move(path), std::move(t)); }
};

}  // namespace platform
