#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/ScrollView.h"
#include "profile/Levels.h"

/// Builds the level map from the level progress once per menu load, and again when the cloud copy
/// replaces the progress: 200 tiles, each open or locked, with its stars, the furthest unlocked
/// level (the last stand) pulsing, and the map scrolled to it.
class LevelManager : public platform::Component {
public:
    /// Its children are the tiles in level order, each carrying a `LevelBox`.
    platform::Ref<platform::Object> contentArea;
    /// The scroll view showing the map; it opens on the last stand.
    platform::Ref<platform::ScrollView> scrollView;

    void Started() override;
    void Initialize();

    /// The tile of the last stand, or none when the progress has no entry on the map.
    platform::Object* lastStandTile() const { return _lastStand.get(); }

private:
    int _totalLevel = 0;
    std::shared_ptr<Levels> _levelData;
    platform::Ref<platform::Object> _lastStand;
};
