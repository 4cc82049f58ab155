#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/window/Pixels.h"

namespace testing_support {

/// Keeps a picture a render test drew as NAME.png in the folder $BRICKLIGHT_SCREENSHOTS, when
/// that is set, so that a person can look at what the test saw.
inline void KeepScreenshot(const platform::Pixels& pixels, const std::string& name) {
    const char* folder = std::getenv("BRICKLIGHT_SCREENSHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    platform::WritePng(pixels, (std::filesystem::path(folder) / (name + ".png")).string());
}

}  // namespace testing_support
