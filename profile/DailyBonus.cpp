/*
 * Decides whether a bonus day is due, shows its page and pays it out. `Started` makes sure a state
 * file exists, then `Show` loads the state, lets `Plan` work out the visit and writes the result
 * before anything is drawn. The day then picks the skin tiles or the coin tiles, and `MarkTile`
 * notes today's tile for `FixedStep` to pulse. `TakeReward` reads the day back from the file, so
 * it relies on `Show` having stored it.
 */
#include "profile/DailyBonus.h"

#include <algorithm>
#include <chrono>

#include "menus/PageOpening.h"
#include "platform/Log.h"
#include "platform/clock/Clock.h"
#include "platform/clock/ShortDate.h"
#include "platform/core/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"
#include "profile/CloudSaveManager.h"
#include "profile/Counts.h"
#include "profile/RecordFile.h"
#include "shared/SkinCatalogue.h"

using namespace platform;

namespace {
const std::string timeFile(DailyBonus::TimePath);

Label* LabelOf(Object& o) { return o.GetComponent<Label>(); }
}  // namespace

std::string DailyBonus::Today() const { return ShortDateText(UtcToday(), culture); }

void DailyBonus::UpdateData(const Reward& s) { SaveRecordFile(TimePath, s); }

Reward DailyBonus::LoadState(const std::string& today) {
    // The fallback is dated today with day 0, so `Plan` finds no day elapsed and the calendar
    // begins tomorrow.
    LoadedRecord<Reward> loaded = LoadRecordFile(TimePath, Reward(today, 0));
    Reward r = std::move(loaded.record);
    // A file that could not be read at all is left alone; one that is not a state was kept aside.
    if (loaded.state == RecordFileState::Unreadable) SaveRecordFile(TimePath, r);
    if (r.DayCount < 0 || r.DayCount > lastDay) {
        // `lastDay` works out at 8589922: (2147483647 - 1000) / 250 is 8589930 in whole numbers,
        // less 8. A stored -5 becomes 0.
        int held = std::clamp(r.DayCount, 0, lastDay);
        LogWarning(timeFile + ": bonus day " + std::to_string(r.DayCount) + " is taken as " + std::to_string(held));
        r.DayCount = held;
    }
    return r;
}

// Reads and writes no file and takes the date as an argument, so the outcome follows from its
// inputs alone; the caller must save the state when `rewrite` is set.
DailyBonus::Visit DailyBonus::Plan(Reward s, bool a, std::chrono::year_month_day today, const Culture& culture) {
    const std::string todayText = ShortDateText(today, culture);
    Visit visit;
    ShortDateParse last = ParseShortDate(s.DailyTime, culture);
    // Counts calendar days, not hours: from the 3rd to the 4th is 1. An unreadable date counts as
    // 0, which leaves the bonus not due unless `a` is set.
    long long elapsedDays = last ? (std::chrono::sys_days(today) - std::chrono::sys_days(*last.date)).count() : 0;
    if (!last) {
        LogWarning(timeFile + ": the date \"" + s.DailyTime + "\" does not read as a " + culture.shortDatePattern +
                   " date; no bonus today, the calendar goes on tomorrow");
        s.DailyTime = todayText;
        visit.rewrite = true;
    } else if (elapsedDays < 0) {
        // A clock set back: the day on file stays, so setting it forward again pays no day twice.
        LogWarning(timeFile + ": the last bonus day " + s.DailyTime + " is still to come; no bonus until it has passed");
        elapsedDays = 0;
    }
    s.DayCount = std::clamp(s.DayCount, 0, lastDay);
    // Days are shown in blocks of nine. Whole-number division makes counts 1 to 9 give tile 1 and
    // 10 to 18 give tile 10; 0 is handled apart.
    visit.firstTile = s.DayCount == 0 ? 1 : (s.DayCount - 1) / 9 * 9 + 1;
    visit.due = elapsedDays > 0 || a;
    if (visit.due) {
        s.DailyTime = todayText;
        // A visit moves the calendar on by one day however many were missed: day 4 followed by a
        // week away gives day 5.
        s.DayCount = std::min(s.DayCount + 1, lastDay);
        visit.rewrite = true;
    }
    visit.state = std::move(s);
    return visit;
}

void DailyBonus::Started() {
    if (!DataFileExists(TimePath)) {
        // Day 0 is stored first because `Show` loads the file again; passing true then makes day 1
        // due although no day has elapsed.
        UpdateData(Reward(Today(), 0));
        Show(true);
    } else {
        Show(false);
    }
}

void DailyBonus::Show(bool a) {
    Visit visit = Plan(LoadState(Today()), a, UtcToday(), culture);
    // A due day is used up now, whether or not the reward is taken.
    if (visit.rewrite) UpdateData(visit.state);
    if (!visit.due) {
        engine().Destroy(object());
        return;
    }
    if (Object* shown = content.get()) {
        shown->SetActive(true);
        PageOpening::PlayOn(shown);
    }
    int dayCount = visit.state.DayCount;
    if (dayCount < 10)
        ShowSkinDays(visit.firstTile, dayCount);
    else
        ShowCoinDays(dayCount);
}

void DailyBonus::MarkTile(Object& tile, int day, int dayCount) {
    // The tile kept here is the one `FixedStep` scales; if no tile matches, only the take button
    // pulses.
    if (day == dayCount) {
        if (Image* background = tile.GetComponent<Image>()) background->sprite = selectedSprite;
        _selectedObject = tile;
    }
    if (tile.childCount() > 2)
        if (Label* label = LabelOf(tile.child(2))) label->text = "DAY " + std::to_string(day);
}

void DailyBonus::ShowSkinDays(int i, int dayCount) {
    if (Image* take = button.get()) {
        take->sprite = first9day;
        if (take->object().childCount() > 0)
            if (Label* label = LabelOf(take->object().child(0))) label->text = "TAKE IT";
    }
    Object* tiles = list.get();
    // `k` indexes tiles and skins while `i` counts days, so with `i` starting at 1 the tile at `k`
    // = 2 is day 3, "mor". The loop ends at the shorter of the two lists.
    for (std::size_t k = 0; tiles && k < tiles->childCount() && k < _urunler.size(); ++k, ++i) {
        Object& tile = tiles->child(k);
        // Skipping a tile with too few children still advances both counters, so the later tiles
        // keep their right days.
        if (tile.childCount() < 3) continue;
        if (Label* amount = LabelOf(tile.child(0))) amount->text.clear();
        Object& picture = tile.child(1);
        auto [name, category] = _urunler[k];
        if (Image* image = picture.GetComponent<Image>())
            image->sprite = Pictures::Load(std::string(category) + "/" + std::string(name) + "/store");
        picture.SetLocalPosition({0, 0});
        if (category == "Tahtalar")
            if (auto* rect = picture.GetComponent<RectTransform>()) rect->SetSizeDelta({185, 50});
        MarkTile(tile, i, dayCount);
    }
}

void DailyBonus::ShowCoinDays(int dayCount) {
    // Worked out from the day already raised, so today's tile is in the block: days 10 to 18 start
    // at 10, day 19 at 19.
    int i = (dayCount - 1) / 9 * 9 + 1;
    Object* tiles = list.get();
    for (std::size_t k = 0; tiles && k < tiles->childCount(); ++k, ++i) {
        Object& tile = tiles->child(k);
        if (tile.childCount() < 3) continue;
        // Day 10 shows 10 × 250 + 1000 = 3500 coins, and day 18 shows 5500.
        if (Label* amount = LabelOf(tile.child(0))) amount->text = std::to_string(Coins(i));
        MarkTile(tile, i, dayCount);
    }
    if (Image* take = button.get(); take && take->object().childCount() > 0)
        if (Label* label = LabelOf(take->object().child(0))) label->text = std::to_string(Coins(dayCount));
}

void DailyBonus::TakeReward() {
    // Stops a second press from paying again while the page is still there.
    if (_taken) return;
    _taken = true;
    int dayCount = LoadState(Today()).DayCount;
    // Given through the cloud-save manager, so a cloud copy that replaces the profile before it
    // is next read keeps the reward.
    if (dayCount >= 1 && dayCount <= 9) {
        // Day 1 is entry 0; the range test above keeps the index within the nine entries. Day 0
        // matches neither branch and pays nothing.
        const auto& skin = _urunler[std::size_t(dayCount - 1)];
        // A category that is none of the four appends nothing, yet the profile is saved.
        const SkinCategory* known = FindSkinCategory(skin[1]);
        // Captured by value because the manager keeps the change and may run it after this page is
        // gone; `name` views a string literal, which outlives both.
        CloudSaveManager::GiveToProfile([known, name = skin[0]](Player& p) {
            if (known) p.OwnedSkins(known->slot).emplace_back(name);
        });
        if (Client* client = Client::Instance.get(); client && client->Player) client->Player->Update();
    } else if (dayCount > 9) {
        // Not saved here: the coins reach the file with the profile's next save.
        CloudSaveManager::GiveToProfile([coins = Coins(dayCount)](Player& p) { p.Ignot = AddCount(p.Ignot, coins); });
    }
    engine().Destroy(object());
}

void DailyBonus::FixedStep() {
    // `_k` swings between about 0.9 and 1, so the inverse grows the tile and button from normal
    // size to about 1.11 times and back.
    const Vec2 scale{1 / _k, 1 / _k};
    if (Object* tile = _selectedObject.get()) tile->SetLocalScale(scale);
    if (Image* take = button.get()) take->object().SetLocalScale(scale);
    _k -= _z;
    // Turns the direction at either end. At 0.003 a step, one swing takes about 34 steps.
    if (_k < 0.9f || _k >= 1) _z = -_z;
}
