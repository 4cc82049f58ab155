// Fuzzes level files: the reader, then the builder laying the level out and a few fixed steps of
// play. Rules: every coordinate read is finite and within ±1000, every laid-out object stands at a
// finite position, and a level holds at most the builder's cap of boxes, never two on one spot.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "level/LevelModel.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/storage/Storage.h"
#include "tests/fuzz/FuzzRules.h"
#include "tests/support/BuilderScene.h"

namespace {

namespace fs = std::filesystem;
using namespace fuzz_rules;

bool Finite(platform::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

fs::path MakeFolders() {
    fs::path root = ScratchFolder();
    fs::create_directories(root / "resources" / "Leveller");
    fs::create_directories(root / "data");
    platform::SetResourceRoot(root / "resources");
    platform::SetDataFolder(root / "data");
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = MakeFolders();
    constexpr int level = 7;
    std::ofstream(root / "resources" / "Leveller" / "7.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    if (std::optional<LevelModel> model = ReadLevelModel(level)) {
        auto inRange = [](float v) { return std::isfinite(v) && std::fabs(v) <= 1000; };
        if (model->kutulars)
            for (const Box& b : *model->kutulars) Check(inRange(b.x) && inRange(b.y));
        if (model->Mobs)
            for (const Mob& m : *model->Mobs) Check(inRange(m.x) && inRange(m.y));
    }

    platform::Engine engine;
    testing_support::BuilderScene scene;
    engine.LoadSceneNow([&](platform::Engine& e) { scene.Build(e, level); });
    engine.RunFixedSteps(3);
    PrepareGameScreen& builder = *scene.builder;
    std::size_t boxes = 0;
    std::set<std::pair<float, float>> places;
    for (platform::Object* parent : {builder.blockParent.get(), builder.targetParent.get(), builder.other.get()}) {
        for (auto& child : parent->children()) {
            platform::Vec2 p = child->position();
            Check(Finite(p));
            Check(places.insert({p.x, p.y}).second);  // two boxes on one spot share a cell
            ++boxes;
        }
    }
    Check(boxes <= std::size_t(kMaxLevelBoxes));
    for (platform::Object* parent : {builder.mobParent.get(), builder.bossParent.get()})
        for (auto& child : parent->children()) Check(Finite(child->position()));
    return 0;
}
