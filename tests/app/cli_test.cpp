// The game binary itself, run headless as a user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/window/Pixels.h"

namespace {

namespace fs = std::filesystem;

/// The built game, beside the build's resources.
std::string Binary() { return (fs::path(BRICKLIGHT_RESOURCES).parent_path() / "bricklight").string(); }

int RunGame(const std::string& args) {
    std::string command = "'" + Binary() + "' " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Cli : public ::testing::Test {
protected:
    fs::path shot = fs::temp_directory_path() / ("bricklight_cli_" + std::to_string(::getpid()) + ".png");
    void SetUp() override {
        ASSERT_TRUE(fs::exists(Binary())) << Binary() << " is built with the tests";
        fs::remove(shot);
    }
    void TearDown() override { fs::remove(shot); }
};

TEST_F(Cli, GalleryScreenshotHeadless) {
    EXPECT_EQ(RunGame("--headless --scene gallery --screenshot '" + shot.string() + "' --frames 3"), 0);
    platform::Pixels p = platform::ReadPng(shot.string());
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
}

TEST_F(Cli, SizeSetsTheHeadlessScreen) {
    EXPECT_EQ(RunGame("--headless --size 300x600 --scene gallery --screenshot '" + shot.string() + "'"), 0);
    EXPECT_EQ(platform::ReadPng(shot.string()).width, 300);
}

TEST_F(Cli, UnknownSceneAndBadOptionsFail) {
    EXPECT_EQ(RunGame("--headless --scene nowhere --frames 1"), 2);
    EXPECT_EQ(RunGame("--size big"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
    EXPECT_FALSE(fs::exists(shot));
}

}  // namespace
