// The game binary itself, run headless as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "level/LevelModel.h"
#include "platform/records/RecordRead.h"
#include "platform/window/Pixels.h"
#include "profile/Levels.h"
#include "tests/support/DataFixtures.h"

namespace {

namespace fs = std::filesystem;

/// The built game, beside the build's resources.
std::string Binary() { return (fs::path(BRICKLIGHT_RESOURCES).parent_path() / "bricklight").string(); }

/// Runs the game; its output goes to `output`, and with `log` its log lines too, in the order written.
/// `environment` (VAR=value ...) is set for it.
int RunGame(const std::string& args, const std::string& output = "/dev/null", bool log = false,
            const std::string& environment = "") {
    // The shell gets the paths in single quotes, so spaces in them survive. A non-empty
    // `environment` must end with a space, as it stands directly before the quoted binary. "2>&1"
    // has to follow the redirection to `output`: only then do both streams share that one file and
    // keep their order.
    std::string command = environment + "'" + Binary() + "' " + args + " >'" + output + "' " + (log ? "2>&1" : "2>/dev/null");
    int status = std::system(command.c_str());
    // std::system gives a wait status and not the exit code: on Linux an exit with 2 arrives as
    // 512, and WEXITSTATUS turns it back into 2. A shell that did not exit normally gives -1,
    // which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives each test the path of one picture, with nothing there when the test starts. Tests that
// start the game several times overwrite that picture, so they read it before the next run.
class Cli : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side from overwriting each other's
    // picture.
    fs::path shot = fs::temp_directory_path() / ("bricklight_cli_" + std::to_string(::getpid()) + ".png");
    void SetUp() override {
        // A fatal check in SetUp: without the binary the test body is skipped, so its failures
        // don't bury the real cause.
        ASSERT_TRUE(fs::exists(Binary())) << Binary() << " is built with the tests";
        // A picture left by an earlier process with the same id would otherwise pass for one this
        // run drew.
        fs::remove(shot);
    }
    void TearDown() override { fs::remove(shot); }
};

TEST_F(Cli, GalleryScreenshotHeadless) {
    EXPECT_EQ(RunGame("--headless --scene gallery --screenshot '" + shot.string() + "' --frames 3"), 0);
    // No --size was given, so the picture has the default size of the options, 540 x 960.
    platform::Pixels p = platform::ReadPng(shot.string());
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
}

TEST_F(Cli, SizeSetsTheHeadlessScreen) {
    // Without --frames a screenshot still draws: the options raise the frame count to one.
    EXPECT_EQ(RunGame("--headless --size 300x600 --scene gallery --screenshot '" + shot.string() + "'"), 0);
    EXPECT_EQ(platform::ReadPng(shot.string()).width, 300);
}

TEST_F(Cli, AWideWindowShowsThePortraitLevelBetweenBarsWithTheHudInTheSafeArea) {
    // 1920 x 1080: the game's area is the middle 810 x 1080. Once with an unsafe band of 80
    // pixels at the top: the top bar moves down by it.
    testing_support::TempFolder data;
    // Both shots go to the same file and use the same data folder; the pixels are read into memory
    // before the second run replaces the picture.
    auto shoot = [&](const std::string& safeArea) {
        EXPECT_EQ(RunGame("--headless --size 1920x1080 " + safeArea + " --level 1 --frames 5 --data-dir '" + data.path.string() +
                          "' --screenshot '" + shot.string() + "'"),
                  0);
        return platform::ReadPng(shot.string());
    };
    // The safe area is given from the top: it starts at 80 and is 1000 high, so it ends at 1080,
    // the bottom edge. Only the top loses space.
    platform::Pixels whole = shoot(""), notched = shoot("--safe-area 0,80,1920,1000");
    ASSERT_EQ(whole.width, 1920);
    ASSERT_EQ(notched.width, 1920);
    // The three colour differences are summed, so small rounding differences pass; alpha is left
    // out.
    auto same = [](platform::Color a, platform::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f;
    };
    // The area starts at (1920 - 810) / 2 = 555 and its last column is 1364. Columns 554 and 1366
    // therefore test the bars close to its edges. Mismatches are counted, so a broken bar gives
    // one failure and not thousands.
    int barPixels = 0;
    for (const platform::Pixels* p : {&whole, &notched})
        for (int y = 0; y < 1080; y += 4)
            for (int x : {0, 300, 554, 1366, 1600, 1919}) barPixels += !same(p->At(x, y), {0, 0, 0, 1});
    EXPECT_EQ(barPixels, 0) << "the bars at the sides are black";
    // The top bar is 225 pixels high (300 layout units of an 810-pixel-wide screen).
    auto matching = [&](int shift) {
        // `row` counts from the top while pixel rows count from the bottom, hence 1079 - row. With
        // a shift of 80, row 10 of the whole picture is compared with row 90 of the notched one.
        // The sampled rows end before 200, inside the 225-pixel bar, and the columns stay between
        // 555 and 1364.
        int match = 0, all = 0;
        for (int row = 10; row < 200; row += 3)
            for (int x = 560; x < 1360; x += 4, ++all) match += same(notched.At(x, 1079 - row - shift), whole.At(x, 1079 - row));
        return float(match) / float(all);
    };
    EXPECT_GT(matching(80), 0.9f) << "the top bar stands right below the unsafe band";
    // The counter-check: if the unshifted pictures matched as well, a plain bar would satisfy the
    // check above without having moved.
    EXPECT_LT(matching(0), 0.5f);
}

TEST_F(Cli, AWindowOpensAtTheSizeItHadLastTimeAndBadSettingsGiveTheDefault) {
    // A real window on SDL's dummy display, so no screen is needed.
    testing_support::TempFolder data;
    // Each run starts from the settings the run before left in the shared folder, so the order of
    // the runs below is part of the test. `args` comes last on the command line and may be empty.
    auto run = [&](const std::string& args) {
        return RunGame("--scene gallery --mute --frames 2 --data-dir '" + data.path.string() + "' --screenshot '" +
                           shot.string() + "' " + args,
                       "/dev/null", false, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ");
    };
    // Measures the picture that was drawn, so a size that is merely written to the settings does
    // not count.
    auto size = [&] {
        platform::Pixels p = platform::ReadPng(shot.string());
        return std::to_string(p.width) + "x" + std::to_string(p.height);
    };
    ASSERT_EQ(run("--size 500x700"), 0);
    EXPECT_NE(testing_support::FileText(data.path / "settings.json").find("\"windowWidth\":500"), std::string::npos);
    ASSERT_EQ(run(""), 0);
    EXPECT_EQ(size(), "500x700") << "the size of the last run";
    ASSERT_EQ(run("--size 400x600"), 0);
    EXPECT_EQ(size(), "400x600") << "a size asked for wins";

    std::string settings = testing_support::FileText(data.path / "settings.json");
    const std::string width = "\"windowWidth\":400";
    std::size_t at = settings.find(width);
    // Must be fatal: std::string::replace throws when it is given npos as its position.
    ASSERT_NE(at, std::string::npos);
    // The file stays valid JSON and only the type of one value is wrong, which separates this case
    // from the unreadable file further down.
    testing_support::PutFile(data.path / "settings.json", settings.replace(at, width.size(), "\"windowWidth\":\"wide\""));
    ASSERT_EQ(run(""), 0);
    // The run before was 400x600 and only its width was spoiled, yet the height is expected to be
    // 960 too: one bad side discards the pair.
    EXPECT_EQ(size(), "540x960") << "a value that is no size: the default size";

    // An array that is never closed, so the file as a whole cannot be parsed.
    testing_support::PutFile(data.path / "settings.json", "[1, 2");
    ASSERT_EQ(run(""), 0);
    EXPECT_EQ(size(), "540x960");
    // Only the start of the name is compared, so whatever follows "corrupt" in it does not matter.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(data.path))
        kept += entry.path().filename().string().rfind("settings.json.corrupt", 0) == 0;
    EXPECT_EQ(kept, 1) << "the unreadable file is kept aside";
    // The run also leaves a new, readable settings file that holds the default width.
    EXPECT_NE(testing_support::FileText(data.path / "settings.json").find("\"windowWidth\":540"), std::string::npos);
}

TEST_F(Cli, AWindowLeftFullscreenOpensFullscreenBetweenBarsAndKeepsItsOwnSize) {
    // The dummy display is 1024 x 768: fullscreen, the portrait game stands in its middle 576.
    testing_support::TempFolder data;
    // The stored window size differs from the display's 1024 x 768, so the checks can tell which
    // of the two is saved at exit.
    testing_support::PutFile(data.path / "settings.json",
                             R"({"windowFullscreen":true,"windowX":40,"windowY":50,"windowWidth":500,"windowHeight":700})");
    auto run = [&](const std::string& args) {
        return RunGame("--scene gallery --mute --frames 2 --data-dir '" + data.path.string() + "' --screenshot '" +
                           shot.string() + "' " + args,
                       "/dev/null", false, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ");
    };
    ASSERT_EQ(run(""), 0);
    platform::Pixels p = platform::ReadPng(shot.string());
    ASSERT_EQ(p.width, 1024);
    ASSERT_EQ(p.height, 768);
    // The middle 576 of 1024 columns are 224 to 799. Column 223 is thus the last of the left bar,
    // and 801 lies just inside the right one.
    for (int y = 0; y < 768; y += 64)
        for (int x : {0, 100, 223, 801, 900, 1023})
            EXPECT_EQ(p.At(x, y), (platform::Color{0, 0, 0, 1})) << "a bar at " << x << "," << y;
    std::string settings = testing_support::FileText(data.path / "settings.json");
    EXPECT_NE(settings.find("\"windowWidth\":500"), std::string::npos)
        << "the window's own size, not the desktop's: " << settings;
    EXPECT_NE(settings.find("\"windowFullscreen\":true"), std::string::npos) << settings;

    ASSERT_EQ(run("--size 300x500"), 0);
    EXPECT_EQ(platform::ReadPng(shot.string()).width, 300) << "a size asked for is a window";
    // The window that was asked for also replaces the stored fullscreen state, so the next run
    // without --size would find false there.
    EXPECT_NE(testing_support::FileText(data.path / "settings.json").find("\"windowFullscreen\":false"), std::string::npos);
}

TEST_F(Cli, UnknownSceneAndBadOptionsFail) {
    // Status 2 is for a command line the game refuses; --help is a normal end with 0.
    EXPECT_EQ(RunGame("--headless --scene nowhere --frames 1"), 2);
    EXPECT_EQ(RunGame("--size big"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
    EXPECT_FALSE(fs::exists(shot));
}

// Refused before anything runs, with a line saying why: the run would otherwise play an empty
// field to its step budget, or keep the saves in the default folder.
TEST_F(Cli, ALevelThatDoesNotExistAndAnEmptyDataFolderAreRefused) {
    testing_support::TempFolder data;
    fs::path out = data.path / "out.txt";
    // Each case pairs arguments with a part of the expected message. 2147483647 is the largest
    // 32-bit int, where adding one in a range check would overflow. The shell turns '' into an
    // empty argument, so the option does have a value, but an empty one.
    const std::pair<const char*, const char*> cases[] = {
        {"--headless --level 202", "--level 202: there is no such level (the levels are 1 to 200)"},
        {"--headless --level 2147483647", "--level 2147483647: there is no such level"},
        {"--headless --scene Menu --frames 1 --data-dir ''", "--data-dir wants a folder"},
    };
    for (auto [args, says] : cases) {
        // The step limit keeps the test short should a level be played after all. Both streams are
        // captured, so the message is found on either.
        EXPECT_EQ(RunGame(std::string(args) + " --max-steps 50", out.string(), true), 2) << args;
        std::string said = testing_support::FileText(out);
        EXPECT_NE(said.find(says), std::string::npos) << said;
        // A played level prints a result line that starts with this text.
        EXPECT_EQ(said.find("{\"level\""), std::string::npos) << "nothing was played: " << said;
    }
}

// Whoever runs the game headless learns from its exit status and its last line that the progress
// it printed is not on disk.
TEST_F(Cli, AHeadlessRunThatCouldNotSaveSaysSo) {
    testing_support::TempFolder data;
    fs::path out = data.path / "lines.txt", notAFolder = data.path / "file";
    // A plain file at the folder's path makes saving fail for every user, even root, whom missing
    // write permission would not stop.
    testing_support::PutFile(notAFolder, "a file where the data folder belongs");
    // Status 3 tells a failed save from a refused command line (2). The level itself is still
    // played and won, as the line printed for it shows.
    EXPECT_EQ(RunGame("--headless --autoplay --levels 1 --data-dir '" + notAFolder.string() + "'", out.string()), 3);
    std::string lines = testing_support::FileText(out);
    EXPECT_EQ(lines.rfind("{\"level\":1,\"result\":\"won\"", 0), 0u) << lines;
    EXPECT_NE(lines.find(",\"saved\":false}\n"), std::string::npos) << lines;
    EXPECT_EQ(testing_support::FileText(notAFolder), "a file where the data folder belongs");
}

// The settings are written at every windowed exit (the window's place): a deep file, taken in,
// would take the game down as it leaves.
TEST_F(Cli, ADeepSettingsFileIsKeptAsideAndTheWindowedExitSavesThePlace) {
    testing_support::TempFolder data;
    // The brackets balance, so this is well-formed JSON and its 100000 levels of nesting are the
    // only reason to refuse it. A parser or destructor that recurses once per level can exhaust
    // the stack on it.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    testing_support::PutFile(data.path / "settings.json", deep);
    EXPECT_EQ(RunGame("--scene gallery --mute --frames 2 --size 500x700 --data-dir '" + data.path.string() + "'", "/dev/null",
                      false, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "),
              0);
    EXPECT_NE(testing_support::FileText(data.path / "settings.json").find("\"windowWidth\":500"), std::string::npos);
    bool keptAside = false;
    // The file set aside must equal the original byte for byte; a file with the right name but
    // shortened content does not count.
    for (const auto& entry : fs::directory_iterator(data.path))
        keptAside |= entry.path().filename().string().starts_with("settings.json.corrupt") &&
                     testing_support::FileText(entry.path()) == deep;
    EXPECT_TRUE(keptAside);
}

// A player's session ended by the system (logout, shutdown, Ctrl-C) finishes its frame and exits
// cleanly, its files whole.
TEST_F(Cli, StopSignalsEndTheGameAfterAFrameWithItsFilesWhole) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        // mkdtemp writes the final name over the X's, so it needs a writable array, made anew for
        // each signal.
        char pattern[] = "/tmp/bricklight-signal-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        fs::path data = pattern;
        // Forked by hand because RunGame waits for the game to end and gives no process id to send
        // a signal to.
        pid_t game = fork();
        if (game == 0) {
            int quiet = ::open("/dev/null", O_WRONLY);
            dup2(quiet, 1), dup2(quiet, 2);
            // No --frames is passed, so nothing but the signal ends this run.
            execl(Binary().c_str(), "bricklight", "--headless", "--scene", "Menu", "--data-dir", data.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit leaves the child at once, so it neither goes on
            // with the tests nor flushes output buffers copied from the parent.
            _exit(127);
        }
        // The level progress is written at start-up: from then on the game is in its frames.
        for (int i = 0; i < 500 && !fs::exists(data / "levelData.json"); ++i) usleep(10000);
        // The file may appear before it is completely written, and the frames start after it; the
        // pause covers both.
        usleep(200000);
        int status = 0;
        // With WNOHANG, 0 means the child is still running. A game that had already quit would
        // return its process id here, and the signal would then prove nothing.
        ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the menu runs until it is stopped";
        kill(game, signal);
        waitpid(game, &status, 0);
        // Under a signal's default action the process is killed and WIFEXITED is false, so this
        // holds only if the game handled the signal and left by itself.
        EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
        Levels levels;
        // Reading the record back shows that the file was not cut off in the middle of a write.
        EXPECT_TRUE(platform::ReadRecord(testing_support::FileText(data / "levelData.json"), levels));
        fs::remove_all(data);
    }
}

TEST_F(Cli, AHeadlessRunPlaysFiveLevelsFromTheMenuThroughItsButtons) {
    testing_support::TempFolder data;
    fs::path out = data.path / "lines.txt";
    // The log is captured with the results because the loop below depends on their order in one
    // file.
    ASSERT_EQ(RunGame("--headless --autoplay --levels 5 --data-dir '" + data.path.string() + "'", out.string(), true), 0);
    std::istringstream lines(testing_support::FileText(out));
    std::string line;
    // `level` counts the result lines read so far, so while level 5 is being played it is still 4.
    int level = 0, reviewsAsked = 0, interstitials = 0;
    while (std::getline(lines, line)) {
        if (line.find("review: the rating flow was requested") != std::string::npos) {
            ++reviewsAsked;
            EXPECT_EQ(level, 4) << "asked at the end of level 5, before its result line";
        }
        interstitials += line.find("local ads: showing the interstitial ad") != std::string::npos;
        // Result lines are JSON objects; lines that start otherwise are log lines.
        if (line.rfind("{", 0) != 0) continue;
        ++level;
        // The n-th result line must be for level n, which rules out skipped, repeated and lost
        // levels at once.
        EXPECT_EQ(line.rfind("{\"level\":" + std::to_string(level) + ",\"result\":\"won\"", 0), 0u) << line;
        EXPECT_EQ(line.find("saved"), std::string::npos) << "everything was saved: " << line;
    }
    EXPECT_EQ(level, 5);
    EXPECT_EQ(reviewsAsked, 1);
    EXPECT_GE(interstitials, 1) << "the ads shown on the way were closed";
    // Every level's start and end, in order, one JSON line each.
    std::istringstream events(testing_support::FileText(data.path / "analytics.jsonl"));
    std::vector<std::string> names;
    while (std::getline(events, line)) {
        std::size_t at = line.find("\"event\":\"");
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_NE(line.find("\"time\":\"20"), std::string::npos) << line;
        // The 9 is the length of "event":" with its quotes, so the name starts at `at + 9` and
        // runs up to the next quote.
        names.push_back(line.substr(at + 9, line.find('"', at + 9) - at - 9));
    }
    // Eleven names: app_open, then LevelStart001, LevelEnd001 and so on up to LevelEnd005.
    // Comparing whole lists also catches extra events and a wrong order.
    std::vector<std::string> expected{"app_open"};
    for (int l = 1; l <= 5; ++l)
        for (const char* kind : {"LevelStart00", "LevelEnd00"}) expected.push_back(kind + std::to_string(l));
    EXPECT_EQ(names, expected);
    // The profile on disk: five levels won, the sixth unlocked.
    std::string progress = testing_support::FileText(data.path / "levelData.json");
    std::size_t won = 0;
    for (std::size_t at = progress.find("\"isFinish\":true"); at != std::string::npos;
         at = progress.find("\"isFinish\":true", at + 1))
        ++won;
    EXPECT_EQ(won, 5u) << progress;
    // The closing bracket pins the unfinished entry to the end of the list, so nothing beyond it
    // has been unlocked.
    EXPECT_NE(progress.find("{\"isFinish\":false,\"Stars\":0}]"), std::string::npos) << progress;
    // Auto-play was on for the run only: each won level saved the player's own allowance.
    EXPECT_EQ(testing_support::FileText(data.path / "auto.json"), R"({"autoisActive":false,"autotime":300.0})");
}

// A run that plays by itself keeps its auto-play out of the file, so that killing it (no chance to
// put anything back) leaves the player's allowance as it was, though the run saved it at each win.
TEST_F(Cli, AnAutoplayRunKilledMidwayLeavesTheAllowanceOnFileAsItWas) {
    testing_support::TempFolder data;
    const fs::path allowance = data.path / "auto.json";
    pid_t game = fork();
    if (game == 0) {
        int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, 1), dup2(quiet, 2);
        // Fifty levels leave plenty still to play when the kill comes right after the first win.
        execl(Binary().c_str(), "bricklight", "--headless", "--autoplay", "--levels", "50", "--data-dir", data.path.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // The first won level saves the allowance.
    for (int i = 0; i < 30000 && !fs::exists(allowance); ++i) usleep(1000);
    // The wait above gives the first win at least 30 seconds. This short pause lets the write
    // finish and the run move on.
    usleep(20000);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    // False if the run had ended by itself, in which case the file would say nothing about a kill.
    // The child has been collected by then, so a failure leaves no process behind.
    ASSERT_TRUE(WIFSIGNALED(status)) << "killed in the middle of its run";
    ASSERT_TRUE(fs::exists(allowance)) << "no level was won in time";
    EXPECT_EQ(testing_support::FileText(allowance), R"({"autoisActive":false,"autotime":300.0})");
}

TEST_F(Cli, ALevelTravelsAsACodeIntoAnotherDataFolderWhole) {
    testing_support::TempFolder data;
    fs::path out = data.path / "out.txt";
    const std::string packaged = (fs::path(BRICKLIGHT_RESOURCES) / "Leveller" / "57.json").string();
    ASSERT_EQ(RunGame("--export-level '" + packaged + "'", out.string()), 0);
    std::string code = testing_support::FileText(out);
    ASSERT_EQ(std::count(code.begin(), code.end(), '\n'), 1) << "one line";
    // Takes off the newline, so the code can be passed on as a single argument.
    code.pop_back();

    // The folder does not exist yet; the import has to create it along with its levels folder.
    fs::path fresh = data.path / "fresh";
    ASSERT_EQ(RunGame("--import-level '" + code + "' --data-dir '" + fresh.string() + "'", out.string()), 0);
    // The import prints the path of the file it wrote. In an empty folder the first free name is
    // 1.json.
    EXPECT_EQ(testing_support::FileText(out), (fresh / "levels" / "1.json").string() + "\n");
    std::optional<LevelModel> imported = ReadLevelText(testing_support::FileText(fresh / "levels" / "1.json"), "imported");
    ASSERT_TRUE(imported);
    // Both levels go through the same writer before they are compared, so the layout of the
    // packaged file's text plays no part.
    EXPECT_EQ(WriteLevelText(*imported), WriteLevelText(*ReadLevelModel(57)));

    // The imported file gives the same code again.
    ASSERT_EQ(RunGame("--export-level '" + (fresh / "levels" / "1.json").string() + "'", out.string()), 0);
    EXPECT_EQ(testing_support::FileText(out), code + "\n");
}

TEST_F(Cli, ARefusedCodeExitsWithTwoAndWritesNothing) {
    testing_support::TempFolder data;
    fs::path out = data.path / "out.txt";
    ASSERT_EQ(RunGame("--export-level '" + (fs::path(BRICKLIGHT_RESOURCES) / "Leveller" / "3.json").string() + "'", out.string()),
              0);
    std::string code = testing_support::FileText(out);
    code.pop_back();
    std::string damaged = code;
    // Changes exactly one character in the middle; the choice between x and y makes sure that the
    // new one differs from the old.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'x' ? 'y' : 'x';
    fs::path fresh = data.path / "fresh";
    // One changed character, a code cut in half, an overlong text and plain words. The 70000
    // characters still fit Linux's limit of 128 KiB for one argument, which the whole shell
    // command must keep to.
    for (const std::string& bad :
         {damaged, code.substr(0, code.size() / 2), std::string(70000, 'A'), std::string("not a code")}) {
        EXPECT_EQ(RunGame("--import-level '" + bad + "' --data-dir '" + fresh.string() + "'", out.string(), true), 2);
        EXPECT_NE(testing_support::FileText(out).find("code"), std::string::npos) << testing_support::FileText(out);
        // Not even the folder may appear, so a code has to be checked before anything is created.
        EXPECT_FALSE(fs::exists(fresh)) << "nothing is written";
    }
    EXPECT_EQ(RunGame("--export-level '" + (data.path / "none.json").string() + "'"), 2);
}

}  // namespace
