#pragma once

namespace platform {
class Object;
}

/// The level map: a scroll view over a winding road of 200 tiles that reads from the bottom up,
/// with a banner opening each world of twenty levels and planets beside the road, stretched over
/// `area` between its top and bottom bars. Its `LevelManager` sets the tiles up from the progress.
void BuildLevelMap(platform::Object& area, float topBar, float bottomBar);
