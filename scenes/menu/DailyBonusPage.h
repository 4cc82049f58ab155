#pragma once

namespace platform {
class Object;
}

/// The daily bonus page over the menu, under `safeArea`: a shade, a panel of nine day tiles in
/// three rows, the take button and a close button. Its content stays hidden unless a bonus is due.
void BuildDailyBonusPage(platform::Object& safeArea);
