// Fuzzes the readers of what the services hand back: the cloud copy, the daily bonus state, the
// local store's review quota and the analytics queue (one input, split at its first three NUL
// bytes: the cloud blob, "/time.json", "/review.json", "/analytics.jsonl"). Rules: a cloud copy
// is taken only when it holds what the game makes, and then reads back the same once written; the
// bonus state's bytes survive (as the file or kept aside), its day count stays in range, a visit
// moves it on by at most one day, a second visit on the same day is never due, and a day on file
// still to come is kept and pays nothing; the quota's bytes survive, it keeps no more days than it
// counts, and it never lets two prompts show on one day nor any after a rating; the queue, once an
// event is added, is whole lines within its bound, the new event last.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/clock/ShortDate.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/ReviewQuota.h"
#include "platform/storage/Storage.h"
#include "profile/CloudBlob.h"
#include "profile/DailyBonus.h"
#include "tests/fuzz/FuzzRules.h"

namespace {

namespace fs = std::filesystem;
using namespace fuzz_rules;

void CloudCopyRules(std::string_view blob) {
    CloudCopy copy = ReadCloudBlob(blob);
    if (!copy) return;
    const Player& player = *copy.data->UserData;
    const Levels& levels = *copy.data->LevelData;
    Check(ProfileProblem(player).empty() && ProgressProblem(levels).empty());
    Check(player.Ignot >= 0 && player.can >= 0 && levels.levels->size() <= 201);
    std::vector<std::uint8_t> written = CloudBlob(player, levels);
    CloudCopy again = ReadCloudBlob(std::string_view(reinterpret_cast<const char*>(written.data()), written.size()));
    Check(again && CloudBlob(*again.data->UserData, *again.data->LevelData) == written);
}

void BonusRules(const fs::path& folder, const std::string& state) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path(), ignored);
    std::ofstream(folder / "time.json", std::ios::binary) << state;
    const platform::Culture culture = platform::CultureOfLocale("en-US");
    const auto today = std::chrono::year_month_day(std::chrono::year(2026) / 12 / 23);
    Reward loaded = DailyBonus::LoadState(platform::ShortDateText(today, culture));
    Check(Survives(folder, "time.json", state));
    Check(loaded.DayCount >= 0 && loaded.DayCount <= DailyBonus::lastDay);
    DailyBonus::Visit visit = DailyBonus::Plan(loaded, false, today, culture);
    int day = visit.state.DayCount;
    Check(day >= 0 && day <= DailyBonus::lastDay);
    Check(day == loaded.DayCount || (visit.due && day == std::min(loaded.DayCount + 1, DailyBonus::lastDay)));
    Check(visit.firstTile >= 1 && visit.firstTile <= std::max(1, loaded.DayCount));
    Check(DailyBonus::Coins(visit.firstTile + 8) > 0 && DailyBonus::Coins(day) > 0);
    Check(!DailyBonus::Plan(visit.state, false, today, culture).due);
    // A day on file still to come is kept and pays nothing.
    platform::ShortDateParse last = platform::ParseShortDate(loaded.DailyTime, culture);
    if (last && std::chrono::sys_days(*last.date) > std::chrono::sys_days(today))
        Check(!visit.due && visit.state.DailyTime == loaded.DailyTime);
}

void ReviewQuotaRules(const fs::path& folder, const std::string& state) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path(), ignored);
    std::ofstream(folder / "review.json", std::ios::binary) << state;
    const platform::ReviewQuotaSettings settings;
    platform::ReviewQuota quota = platform::ReviewQuota::Load(settings);
    Check(Survives(folder, "review.json", state));
    Check(quota.shownDays.size() <= std::size_t(settings.promptsPerYear));
    const int today = 20445;
    if (quota.rated) Check(!quota.Refusal(today, settings).empty());
    quota.Shown(today, settings);
    Check(quota.shownDays.size() <= std::size_t(settings.promptsPerYear));
    Check(!quota.Refusal(today, settings).empty());
}

void AnalyticsQueueRules(const fs::path& folder, const std::string& queue) {
    std::ofstream(folder / "analytics.jsonl", std::ios::binary | std::ios::trunc) << queue;
    platform::LocalAnalytics analytics({.maxEvents = 8});
    analytics.LogEvent("Fuzzed");
    std::string text = testing_support::FileText(folder / "analytics.jsonl");
    Check(!text.empty() && text.back() == '\n');
    Check(std::count(text.begin(), text.end(), '\n') <= 8);
    const std::string_view newest = "{\"event\":\"Fuzzed\"";
    std::size_t last = text.size() < 2 ? std::string::npos : text.rfind('\n', text.size() - 2);
    Check(text.compare(last == std::string::npos ? 0 : last + 1, newest.size(), newest) == 0);
}

/// The input up to its `n`-th NUL byte (from 0) and after the one before; empty past the last.
std::string_view Part(std::string_view input, int n) {
    for (int i = 0; i < n; ++i) {
        std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos) return {};
        input.remove_prefix(nul + 1);
    }
    return input.substr(0, input.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = DataFolder();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    CloudCopyRules(Part(input, 0));
    BonusRules(folder, std::string(Part(input, 1)));
    ReviewQuotaRules(folder, std::string(Part(input, 2)));
    AnalyticsQueueRules(folder, std::string(Part(input, 3)));
    return 0;
}
