// The game binary itself, run headless as a user would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/window/Pixels.h"
#include "tests/platform/data_fixtures.h"

namespace {

namespace fs = std::filesystem;

/// The built game, beside the build's resources.
std::string Binary() { return (fs::path(BRICKLIGHT_RESOURCES).parent_path() / "bricklight").string(); }

int RunGame(const std::string& args, const std::string& environment = "") {
    std::string command = environment + "'" + Binary() + "' " + args + " >/dev/null 2>&1";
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

TEST_F(Cli, AWideWindowShowsThePortraitLevelBetweenBarsWithTheHudInTheSafeArea) {
    // 1920 x 1080 with an unsafe band of 80 pixels at the top: the game's area is 810 x 1080.
    data_fixtures::TempFolder data;
    ASSERT_EQ(RunGame("--headless --size 1920x1080 --safe-area 0,80,1920,1000 --level 1 --frames 5 --data-dir '" +
                      data.path.string() + "' --screenshot '" + shot.string() + "'"),
              0);
    platform::Pixels p = platform::ReadPng(shot.string());
    ASSERT_EQ(p.width, 1920);
    const platform::Color black{0, 0, 0, 1}, field = platform::Color::FromBytes(12, 14, 28);
    auto same = [](platform::Color a, platform::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.02f;
    };
    int barPixels = 0, notchPixels = 0, hudPixels = 0;
    for (int y = 0; y < 1080; y += 4) {
        for (int x : {0, 300, 554, 1366, 1600, 1919}) barPixels += !same(p.At(x, y), black);
        for (int x = 560; x < 1360; x += 4) {
            if (y > 1080 - 78) notchPixels += !same(p.At(x, y), field);
            else if (y < 1080 - 82 && y > 1080 - 80 - 225) hudPixels += !same(p.At(x, y), field);
        }
    }
    EXPECT_EQ(barPixels, 0) << "the bars at the sides are black";
    EXPECT_EQ(notchPixels, 0) << "nothing is drawn in the unsafe band";
    EXPECT_GT(hudPixels, 2000) << "the top bar lies right below it, as wide as the game";
}

TEST_F(Cli, AWindowOpensAtTheSizeItHadLastTimeAndAnUnreadableRecordOfItIsKeptAside) {
    // A real window on SDL's dummy display, so no screen is needed.
    data_fixtures::TempFolder data;
    auto run = [&](const std::string& args) {
        return RunGame("--scene gallery --mute --frames 2 --data-dir '" + data.path.string() + "' --screenshot '" + shot.string() +
                           "' " + args,
                       "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ");
    };
    auto size = [&] {
        platform::Pixels p = platform::ReadPng(shot.string());
        return std::to_string(p.width) + "x" + std::to_string(p.height);
    };
    ASSERT_EQ(run("--size 500x700"), 0);
    EXPECT_NE(data_fixtures::FileText(data.path / "window.json").find("\"width\":500"), std::string::npos);
    ASSERT_EQ(run(""), 0);
    EXPECT_EQ(size(), "500x700") << "the size of the last run";
    ASSERT_EQ(run("--size 400x600"), 0);
    EXPECT_EQ(size(), "400x600") << "a size asked for wins";

    data_fixtures::PutFile(data.path / "window.json", "{\"x\": 10, \"width\": \"wide\"}");
    ASSERT_EQ(run(""), 0);
    EXPECT_EQ(size(), "540x960") << "the default size";
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(data.path))
        kept += entry.path().filename().string().rfind("window.json.corrupt", 0) == 0;
    EXPECT_EQ(kept, 1) << "the unreadable record is kept aside";
    EXPECT_NE(data_fixtures::FileText(data.path / "window.json").find("\"width\":540"), std::string::npos);
}

TEST_F(Cli, UnknownSceneAndBadOptionsFail) {
    EXPECT_EQ(RunGame("--headless --scene nowhere --frames 1"), 2);
    EXPECT_EQ(RunGame("--size big"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
    EXPECT_FALSE(fs::exists(shot));
}

}  // namespace
