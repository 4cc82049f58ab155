#pragma once
#include <filesystem>
#include <string_view>

#include "platform/resources/Resources.h"
#include "tests/support/DataFixtures.h"

namespace testing_support {

/// A resource folder for level tests: the build's resources, except that "Leveller/" holds the
/// small level files under tests/level/levels/ and whatever a test writes there.
class LevelResources {
public:
    LevelResources() {
        namespace fs = std::filesystem;
        fs::path packaged = platform::ResourceRoot();
        for (const auto& entry : fs::directory_iterator(packaged))
            if (entry.path().filename() != "Leveller")
                fs::create_directory_symlink(entry.path(), folder.path / entry.path().filename());
        fs::create_directory(folder.path / "Leveller");
        for (const auto& entry : fs::directory_iterator(fs::path(__FILE__).parent_path().parent_path() / "level" / "levels"))
            fs::copy_file(entry.path(), folder.path / "Leveller" / entry.path().filename());
        platform::SetResourceRoot(folder.path);
    }
    ~LevelResources() { platform::SetResourceRoot({}); }
    LevelResources(const LevelResources&) = delete;
    LevelResources& operator=(const LevelResources&) = delete;

    /// Writes the level file of `level`.
    void Put(int level, std::string_view text) const {
        testing_support::PutFile(folder.path / "Leveller" / (std::to_string(level) + ".json"), text);
    }

private:
    testing_support::TempFolder folder;
};

}  // namespace testing_support
