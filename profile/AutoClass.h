#pragma once
#include <string>
#include <tuple>

#include "platform/records/Record.h"

/// The auto-play allowance, saved to "/auto.json".
struct AutoClass {
    /// Auto-play switched on (`a`) with `b` seconds left; with no arguments, off with none.
    explicit AutoClass(bool a = false, float b = 0) : autoisActive(a), autotime(b) {}

    /// File name; not saved.
    std::string path = "/auto.json";
    bool autoisActive = false;
    /// Auto-play seconds left.
    float autotime = 0;

    /// Auto-play for the whole of this run, spending nothing (a run that plays by itself): the
    /// switch stands on, while the file keeps the player's own switch and time.
    void PlayTheWholeRun();
    /// Ends the whole run's auto-play: it is off, and runs on the player's own time from then on.
    void EndTheWholeRun();
    bool wholeRun() const { return _wholeRun; }

    /// Writes the record to its file; false (logged) when the write fails.
    bool Update() const;

private:
    bool _wholeRun = false;
    bool _ownSwitch = false;
};

/// Saved members of AutoClass, in file order.
inline auto RecordMembers(const AutoClass*) {
    using platform::Member;
    return std::tuple{Member{"autoisActive", &AutoClass::autoisActive}, Member{"autotime", &AutoClass::autotime}};
}
