#pragma once
#include <array>
#include <chrono>
#include <climits>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/clock/Culture.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/records/Record.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"

/// The daily bonus state, saved to "/time.json": the date of the last bonus day, as the device
/// culture's short date text of the UTC date, and the bonus days reached so far.
struct Reward {
    explicit Reward(std::string a = {}, int b = 0) : DailyTime(std::move(a)), DayCount(b) {}
    std::string DailyTime;
    int DayCount = 0;
};

inline auto RecordMembers(const Reward*) {
    using platform::Member;
    return std::tuple{Member{"DailyTime", &Reward::DailyTime}, Member{"DayCount", &Reward::DayCount}};
}

/// The menu's daily bonus page: on the first visit of each UTC calendar day it shows the bonus
/// due (a skin on each of the first nine bonus days, then coins, more each day) and uses the day
/// up at once; otherwise it removes itself as it starts. Today's tile and the take button pulse.
///
/// Whatever the state file holds or the clock says, the page grants at most one bonus a calendar
/// day. A date still to come (a clock set back) grants nothing and stays on file until that day
/// has passed. A file that is not a state is kept aside and the calendar starts again tomorrow; a
/// date that does not parse (text of another culture) grants nothing today and is set to today, so
/// the calendar goes on tomorrow; a negative day count restarts at day 1, and a huge one is held
/// where the coin amounts still fit in 32 bits. Each is logged. Only a missing file makes day 1 due
/// at once.
class DailyBonus : public platform::Component {
public:
    static constexpr std::string_view TimePath = "/time.json";
    /// The last bonus day the calendar counts to: the coins of every tile its page shows (up to
    /// eight days on) fit in 32 bits.
    static constexpr int lastDay = (INT_MAX - 1000) / 250 - 8;
    /// Coins of bonus day `day` (10 and on): day × 250 + 1000.
    static constexpr int Coins(int day) { return day * 250 + 1000; }

    platform::Ref<platform::Object> content;
    platform::Picture first9day;
    /// Parent of the nine day tiles: [0] a coin label, [1] the reward's image, [2] the day label.
    platform::Ref<platform::Object> list;
    platform::Picture selectedSprite;
    /// The take button; its first child holds its label.
    platform::Ref<platform::Image> button;
    /// How dates are written and read; the device's culture unless a test sets another.
    platform::Culture culture = platform::CurrentCulture();

    void Started() override;
    void FixedStep() override;
    /// Grants today's reward and removes the page.
    void TakeReward();

    platform::Object* selectedTile() const { return _selectedObject.get(); }

    /// What a visit of the page on `today` makes of the state `stored`: the state to keep, whether
    /// it must be written, whether a bonus is due (always when `a`, a first launch), and the day
    /// of the first tile shown.
    struct Visit {
        Reward state;
        bool rewrite = false, due = false;
        int firstTile = 1;
    };
    static Visit Plan(Reward stored, bool a, std::chrono::year_month_day today, const platform::Culture& culture);
    /// The state file's content: a fresh state dated `today` when there is none or it is not a state
    /// (then kept aside and replaced), the day count held within 0 and `lastDay`.
    static Reward LoadState(const std::string& today);

private:
    /// The skin of each of the first nine bonus days: name, category.
    static constexpr std::array<std::array<std::string_view, 2>, 9> _urunler{{
        {"main0001", "Toplar"},
        {"main001", "Toplar"},
        {"mor", "Tahtalar"},
        {"main3", "Toplar"},
        {"yyeşil", "Tahtalar"},
        {"yturuncu", "Tahtalar"},
        {"NewFolder", "Toplar"},
        {"main01", "Toplar"},
        {"az", "Tuslar"},
    }};

    void Show(bool a);
    void ShowSkinDays(int i, int dayCount);
    void ShowCoinDays(int dayCount);
    void MarkTile(platform::Object& tile, int day, int dayCount);
    void UpdateData(const Reward& s);
    std::string Today() const;

    platform::Ref<platform::Object> _selectedObject;
    float _k = 1;
    float _z = 0.003f;
    bool _taken = false;
};
