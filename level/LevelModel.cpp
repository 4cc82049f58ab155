#include "level/LevelModel.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/records/RecordRead.h"
#include "platform/resources/Resources.h"

namespace {
// A NaN coordinate is taken as 0; an infinite or absurd one is as meaningless.
float Sane(float v) { return std::isfinite(v) && std::fabs(v) <= 1000 ? v : 0; }
}  // namespace

std::optional<LevelModel> ReadLevelModel(int level) {
    std::string path = "Leveller/" + std::to_string(level);
    std::optional<std::string> text = platform::LoadText(path);
    if (!text) return std::nullopt;
    LevelModel model;
    if (platform::ReadResult result = platform::ReadRecord(*text, model, path); !result) {
        platform::LogError("level " + std::to_string(level) + ": " + result.error);
        return std::nullopt;
    }
    if (model.kutulars)
        for (Box& b : *model.kutulars) b.x = Sane(b.x), b.y = Sane(b.y);
    if (model.Mobs)
        for (Mob& m : *model.Mobs) m.x = Sane(m.x), m.y = Sane(m.y);
    return model;
}
