/*
 * Turns level files into models and back. Reading goes from number to path to text to record, and
 * then puts every box and mob coordinate into range, so callers get finite positions. A text that
 * cannot be read as a record is logged and gives no model.
 */
#include "level/LevelModel.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/records/RecordRead.h"
#include "platform/records/RecordWrite.h"
#include "platform/resources/Resources.h"

namespace {
// A NaN coordinate is taken as 0; one beyond ±1000 (a thousand blocks off the screen) is brought
// back to it, so that positions, and the physics behind them, stay finite. Counts the clamped ones.
float Sane(float v, int& clamped) {
    // Checked first because std::clamp would hand a NaN back. It is not counted as clamped.
    if (std::isnan(v)) return 0;
    float within = std::clamp(v, -kMaxLevelCoordinate, kMaxLevelCoordinate);
    // Adds 1 only if the value changed: 1500 counts, exactly 1000 does not.
    clamped += within != v;
    return within;
}

std::string LevelPath(int level) { return "Leveller/" + std::to_string(level); }
}  // namespace

bool LevelFileExists(int level) {
    return platform::FindResource(LevelPath(level), platform::ResourceKind::Text, platform::IfMissing::Quiet).has_value();
}

int LevelCount() {
    int count = 0;
    while (count < 100000 && LevelFileExists(count + 1)) ++count;
    return count;
}

std::optional<LevelModel> ReadLevelModel(int level) {
    std::string path = LevelPath(level);
    std::optional<std::string> text = platform::LoadText(path);
    if (!text) return std::nullopt;
    return ReadLevelText(*text, "level " + std::to_string(level) + " (" + path + ")");
}

std::optional<LevelModel> ReadLevelText(std::string_view text, const std::string& name) {
    LevelModel model;
    if (platform::ReadResult result = platform::ReadRecord(text, model, name); !result) {
        platform::LogError(result.error);
        return std::nullopt;
    }
    // One count for boxes and mobs, x and y separately, so a file gives at most one warning.
    int clamped = 0;
    if (model.kutulars)
        for (Box& b : *model.kutulars) b.x = Sane(b.x, clamped), b.y = Sane(b.y, clamped);
    if (model.Mobs)
        for (Mob& m : *model.Mobs) m.x = Sane(m.x, clamped), m.y = Sane(m.y, clamped);
    if (clamped > 0) platform::LogWarning(name + ": " + std::to_string(clamped) + " coordinates beyond ±1000 are taken as ±1000");
    return model;
}

std::string WriteLevelText(const LevelModel& model) { return platform::WriteRecord(model) + "\n"; }
