#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

/// The level's background: shows the selected background skin and drifts slowly sideways,
/// turning back once it is more than 5 units off centre.
class BackgroundAnim : public platform::Component {
public:
    platform::Vec2 _deltaPos{-0.001f, 0};

    void Created() override;
    void Started() override;
    void FixedStep() override;

private:
    void ShowSelected();
    bool _warned = false;
};
