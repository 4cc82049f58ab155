// The command line.
#include "app/Options.h"

#include <gtest/gtest.h>

using app::ParseOptions;

namespace {

TEST(Options, DefaultsAreAPortraitWindowOnTheMenu) {
    auto parsed = ParseOptions({});
    // Fatal, as the values below mean little if parsing stopped with an error.
    ASSERT_EQ(parsed.error, "");
    const app::Options& o = parsed.options;
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.safeArea);
    EXPECT_EQ(o.scene, "");
    // 0 stands for no frame count given. It cannot be asked for, since --frames 0 is refused.
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.renderer, platform::RendererChoice::Automatic);
    EXPECT_FALSE(o.sizeGiven) << "the window may take the size it had last time";
    EXPECT_FALSE(o.debugKeys);
}

TEST(Options, EveryOptionIsRead) {
    // Switches without a value stand between options that take one, so a switch that swallowed the
    // next word, or an option that left its value behind, would upset the rest.
    auto parsed = ParseOptions({"--size",   "1080x2340", "--headless",   "--scene",     "gallery", "--screenshot", "out.png",
                                "--frames", "3",         "--data-dir",   "/tmp/d",      "--seed",  "42",           "--mute",
                                "--level",  "7",         "--autoplay",   "--max-steps", "5000",    "--levels",     "5",
                                "--skill",  "7",         "--debug-keys", "--renderer",  "software"});
    ASSERT_EQ(parsed.error, "");
    const app::Options& o = parsed.options;
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 2340);
    EXPECT_TRUE(o.sizeGiven);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "gallery");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.level, 7);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.maxSteps, 5000);
    EXPECT_EQ(o.levels, 5);
    EXPECT_EQ(o.skill, 7);
    EXPECT_EQ(o.renderer, platform::RendererChoice::Software);
    EXPECT_EQ(ParseOptions({"--renderer", "gpu"}).options.renderer, platform::RendererChoice::Gpu);
    EXPECT_TRUE(o.debugKeys);
}

TEST(Options, SafeAreaIsGivenFromTheTopAndKeptFromTheBottom) {
    // A 100-pixel notch at the top of a 1080 × 2340 screen, in either order of the options.
    for (auto args : {std::vector<std::string>{"--size", "1080x2340", "--safe-area", "0,100,1080,2240"},
                      std::vector<std::string>{"--safe-area", "0,100,1080,2240", "--size", "1080x2340"}}) {
        // The conversion needs the screen's height, which may come later on the command line, so
        // it can only be done once all options are read.
        auto parsed = ParseOptions(args);
        ASSERT_EQ(parsed.error, "");
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.options.safeArea);
        // Measured from the bottom, y is 2340 - 100 - 2240 = 0: the notch takes space at the top
        // only.
        EXPECT_EQ(*parsed.options.safeArea, (platform::Rect{0, 0, 1080, 2240}));
    }
    auto bottom = ParseOptions({"--size", "100x200", "--safe-area", "10,20,50,60"});
    // Here y becomes 200 - 20 - 60 = 120, while x, width and height stay as given.
    EXPECT_EQ(*bottom.options.safeArea, (platform::Rect{10, 120, 50, 60}));
}

TEST(Options, AScreenshotDrawsAtLeastOneFrame) {
    // The default of 0 frames would leave nothing to save, so it is raised to 1; a count that is
    // given stays, as the next line shows.
    EXPECT_EQ(ParseOptions({"--screenshot", "a.png"}).options.frames, 1);
    EXPECT_EQ(ParseOptions({"--screenshot", "a.png", "--frames", "4"}).options.frames, 4);
}

TEST(Options, BadCommandLinesAreRefused) {
    // Besides missing and malformed values, the list probes the edges: a safe area of 101 on a
    // screen 100 wide, and skills 0 and 8 on either side of 1 to 7. Values near the int limit must
    // be refused and not wrap around. A bare word without an option is an error too.
    const std::vector<std::vector<std::string>> bad = {
        {"--size"},
        {"--size", "1080"},
        {"--size", "1080x"},
        {"--size", "0x100"},
        {"--size", "-5x100"},
        {"--size", "16385x100"},
        {"--size", "100x2147483647"},
        {"--size", "10x10x10"},
        {"--safe-area", "1,2,3"},
        {"--safe-area", "a,b,c,d"},
        {"--size", "100x100", "--safe-area", "0,0,101,100"},
        {"--frames", "0"},
        {"--frames", "two"},
        {"--level", "0"},
        {"--level", "-3"},
        {"--data-dir", ""},
        {"--seed", "-1"},
        {"--max-steps", "0"},
        {"--levels", "0"},
        {"--levels", "many"},
        {"--skill", "0"},
        {"--skill", "8"},
        {"--fullscreen"},
        {"gallery"},
        {"--renderer"},
        {"--renderer", "opengl"},
    };
    for (auto& args : bad) {
        // The arguments are joined so that a failure names the command line that was wrongly
        // accepted.
        std::string line;
        for (auto& a : args) line += a + " ";
        EXPECT_NE(ParseOptions(args).error, "") << line;
    }
}

TEST(Options, ALevelMustHaveItsLevelFile) {
    // Parsing and this check are separate steps: ParseOptions refuses 0 and negative levels, while
    // CheckLevel decides whether a well-formed number has a level. An error from parsing would go
    // unseen here, so the cases use numbers that parse.
    auto check = [](const char* level) { return app::CheckLevel(ParseOptions({"--level", level}).options); };
    EXPECT_EQ(check("1"), "");
    EXPECT_EQ(check("200"), "");
    EXPECT_EQ(check("201"), "--level 201: there is no such level (the levels are 1 to 200)");
    EXPECT_NE(check("2147483647"), "");
    // Without --level there is nothing to check, so the default must not be reported as a level
    // that does not exist.
    EXPECT_EQ(app::CheckLevel(ParseOptions({}).options), "") << "no level asked for";
}

TEST(Options, TheLocalServicesSwitchesAreReadAndOffByDefault) {
    const app::Options none = ParseOptions({}).options;
    EXPECT_FALSE(none.adsRewardAfterClose);
    EXPECT_FALSE(none.signInFail);
    EXPECT_EQ(none.cloudDir, "") << "the account's folder in the data folder";
    auto parsed = ParseOptions({"--ads-reward-after-close", "--sign-in-fail", "--cloud-dir", "/tmp/account"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.adsRewardAfterClose);
    EXPECT_TRUE(parsed.options.signInFail);
    EXPECT_EQ(parsed.options.cloudDir, "/tmp/account");
    // A missing value and an empty one are different errors, and both are refused, as for
    // --data-dir.
    EXPECT_NE(ParseOptions({"--cloud-dir"}).error, "");
    EXPECT_NE(ParseOptions({"--cloud-dir", ""}).error, "");
}

}  // namespace
