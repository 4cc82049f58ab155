#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/ui/TapPoint.h"

namespace testing_support {

/// Taps the button of the active object named `name` as a finger would: one frame held on the
/// centre of its rectangle (scrolled into view), one frame lifted. Fails, tapping nothing, when
/// there is no such button or something else covers it.
inline ::testing::AssertionResult TapButton(platform::Engine& engine, std::string_view name) {
    std::optional<platform::Vec2> point = platform::TapPoint(engine, name);
    if (!point) return ::testing::AssertionFailure() << "no button \"" << name << "\" to tap";
    engine.input().Touch(*point);
    engine.RunFrame(1.0 / 60);
    engine.input().Release();
    engine.RunFrame(1.0 / 60);
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
