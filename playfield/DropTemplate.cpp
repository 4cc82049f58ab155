#include "playfield/DropTemplate.h"

#include <set>
#include <string>

#include "platform/Log.h"

const platform::Template* FindDropTemplate(std::string_view path) {
    const platform::Template* found = platform::Templates::TryFind(path);
    static std::set<std::string, std::less<>> reported;
    if (!found && reported.insert(std::string(path)).second)
        platform::LogWarning("template not registered: \"" + std::string(path) + "\"; nothing is dropped there");
    return found;
}
