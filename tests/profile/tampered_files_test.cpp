/*
 * Feeds the loaders profile files that were edited, damaged, swapped for something else or barred
 * by permissions, and checks that play goes on with usable values while the player's own bytes
 * survive. Content that can be read only in part is set aside as a copy, whereas a file that
 * cannot be read at all is neither moved nor overwritten. Checks that depend on permissions or on
 * two games running together use child processes, which report back through their exit status. The
 * last test goes further and starts a level to see which ball skin is drawn.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "level/GameManage.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/storage/Storage.h"
#include "profile/ProfileFiles.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/FilesAtAFixedTime.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/ProfileFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace std::chrono_literals;

// Ending of a copy set aside under the fixture's fixed time.
const char* const kAside = ".corrupt-20261223-101500";

using TamperedFilesTest = testing_support::FilesAtAFixedTime;

// Runs `check` in a child process as an unprivileged user (tests run as root in CI, and root
// reads and writes whatever the modes say); true when it returned true.
bool AsAnotherUser(const std::function<bool()>& check) {
    pid_t child = fork();
    if (child == 0) {
        // The group must change first, because giving up root also gives up the right to change
        // it. If either call fails, the child exits with 3, so the check counts as failed instead
        // of running as root.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        // _exit skips destructors and exit handlers, so the child does not clean up folders the
        // parent still uses. A gtest failure recorded in the child would not reach the parent,
        // hence the bool.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal, such as a crash, also counts as false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Only the null element is dropped: the two good levels and both named skins stay, in their order.
TEST_F(TamperedFilesTest, ABadListElementIsSkippedAndTheFileKeptAside) {
    const std::string levels = R"({"totalLevel":10,"levels":[{"isFinish":true,"Stars":3},{"isFinish":true,"Stars":2},null]})";
    const std::string player = R"({"Ignot":40,"ballskin":["main0",null,"nm1"],"selectedobject":[1,0,0,0]})";
    Put("levelData.json", levels);
    Put("userData.json", player);
    testing_support::CapturedLog log;

    Levels loaded = LoadLevels();
    ASSERT_EQ(loaded.levels->size(), 2u);
    EXPECT_TRUE((*loaded.levels)[0].isFinish && (*loaded.levels)[1].isFinish);
    EXPECT_EQ((*loaded.levels)[1].Stars, 2);
    Player profile = LoadPlayer();
    EXPECT_EQ(profile.ballskin, (std::vector<std::string>{"main0", "nm1"}));
    EXPECT_EQ(profile.selectedobject[0], 1);
    EXPECT_EQ(profile.Ignot, 40);

    // The player's bytes survive the next saves, which write what was read; loading the same
    // file again (the next start) keeps no second copy.
    EXPECT_EQ(File(std::string("levelData.json") + kAside), levels);
    EXPECT_EQ(File(std::string("userData.json") + kAside), player);
    LoadLevels();
    // Two files and one copy of each make four; a second copy from the repeated LoadLevels would
    // make five.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path), fs::directory_iterator()), 4);
    ASSERT_TRUE(loaded.Update());
    EXPECT_EQ(File("levelData.json"), R"({"totalLevel":10,"levels":[{"isFinish":true,"Stars":3},{"isFinish":true,"Stars":2}]})");
    EXPECT_EQ(File(std::string("levelData.json") + kAside), levels);
}

TEST_F(TamperedFilesTest, FileThatCannotBeReadPlaysOnDefaultsAndIsNeverWritten) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
    // Opening a FIFO for reading normally waits for a writer, so a loader that simply opened it
    // would hang here.
    const Case cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        platform::SetDataFolder(folder.path);
        for (const char* name : {"userData.json", "levelData.json", "auto.json"}) c.spoil(folder.path / name);
        testing_support::CapturedLog log;
        Player player = LoadPlayer();
        Levels levels = LoadLevels();
        AutoClass autoPlay = LoadAuto();
        EXPECT_EQ(player.Ignot, 3000) << c.what;
        EXPECT_EQ(levels.levels->size(), 1u) << c.what;
        EXPECT_EQ(autoPlay.autotime, 300.0f) << c.what;
        EXPECT_FALSE(player.Update()) << c.what;
        EXPECT_FALSE(levels.Update()) << c.what;
        for (const char* name : {"userData.json", "levelData.json", "auto.json"}) {
            // Looks at the entry itself without opening it, which matters for the FIFO.
            fs::file_status status = fs::symlink_status(folder.path / name);
            EXPECT_TRUE(fs::is_directory(status) || fs::is_fifo(status)) << c.what << " " << name;
        }
        // Still just the three entries, so nothing was set aside and no half-written file was left
        // by the refused saves.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 3) << c.what;
        // Three loads and two refused saves, with at least one line for each, give the lower bound
        // of five.
        EXPECT_GE(log.lines.size(), 5u) << c.what;
    }
}

TEST_F(TamperedFilesTest, UnreadableAndReadOnlyProfiles) {
    const std::string player = R"({"Username":"P","Ignot":77})";
    const std::string levels = R"({"totalLevel":10,"levels":[{"isFinish":true,"Stars":3},{"isFinish":false,"Stars":0}]})";
    Put("userData.json", player);
    Put("levelData.json", levels);

    // Unreadable, in a folder the game may write: it plays on defaults and moves or writes nothing.
    fs::permissions(temp.path, fs::perms(0777));
    fs::permissions(temp.path / "userData.json", fs::perms::none);
    fs::permissions(temp.path / "levelData.json", fs::perms::none);
    EXPECT_TRUE(AsAnotherUser([] {
        Player p = LoadPlayer();
        Levels l = LoadLevels();
        // Anyone may write in this folder, and replacing a file needs rights on the folder only.
        // The refusal therefore has to come from the failed load, or defaults would overwrite
        // progress the game could not see.
        return p.Ignot == 3000 && l.levels->size() == 1 && !p.Update() && !l.Update();
    }));
    EXPECT_EQ(File("userData.json"), player);
    EXPECT_EQ(File("levelData.json"), levels);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path), fs::directory_iterator()), 2);

    // Read-only: the progress is read, and a failing save leaves the file as it was.
    fs::permissions(temp.path, fs::perms(0555));
    fs::permissions(temp.path / "userData.json", fs::perms(0444));
    fs::permissions(temp.path / "levelData.json", fs::perms(0444));
    EXPECT_TRUE(AsAnotherUser([] {
        Player p = LoadPlayer();
        Levels l = LoadLevels();
        // Changes the record so that a save that got through would show in the file comparison
        // below.
        p.Ignot = 1;
        return p.Ignot == 1 && l.levels->size() == 2 && (*l.levels)[0].Stars == 3 && !p.Update();
    }));
    fs::permissions(temp.path, fs::perms(0700));
    EXPECT_EQ(File("userData.json"), player);
    EXPECT_EQ(File("levelData.json"), levels);
}

TEST_F(TamperedFilesTest, OversizedFileIsKeptAsideAndDefaultsUsed) {
    // The padding alone is as long as the limit, so the text around it takes the file over,
    // whatever the limit is.
    std::string huge = R"({"Username":"P","Ignot":5,"npa":")" + std::string(platform::kMaxDataFileBytes, 'x') + "\"}";
    Put("userData.json", huge);
    testing_support::CapturedLog log;
    EXPECT_EQ(LoadPlayer().Ignot, 3000);
    EXPECT_FALSE(fs::exists(temp.path / "userData.json"));
    // The copy must have the full size, not be cut off at the limit.
    EXPECT_EQ(fs::file_size(temp.path / (std::string("userData.json") + kAside)), huge.size());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("/userData.json"), std::string::npos) << log.lines[0];
}

TEST_F(TamperedFilesTest, AProfileOfAHundredThousandMembersLoads) {  // its time is measured in bench/
    std::string text = R"({"Username":"P")";
    for (int i = 0; i < 100000; ++i) {
        // Writes i in base 26 with the lowest digit first, which makes every key different: 27
        // gives "bbaa". The last digit reaches only 'f', as 99999 / 17576 is 5.
        char key[5] = {char('a' + i % 26), char('a' + i / 26 % 26), char('a' + i / 676 % 26), char('a' + i / 17576), 0};
        text += ",\"" + std::string(key) + "\":0";
    }
    // Placed last, so the reader has to get past all the other members to find it.
    text += R"(,"Ignot":42})";
    // Each added member takes 9 bytes, about 900,000 in all; over the limit, the file would be set
    // aside and this test would measure something else.
    ASSERT_LE(text.size(), platform::kMaxDataFileBytes);
    Put("userData.json", text);
    EXPECT_EQ(LoadPlayer().Ignot, 42);
}

// Values are brought into range on loading but not written back, so the files keep their text
// until a save.
TEST_F(TamperedFilesTest, CountsOutOfRangeAreClampedInMemoryOnly) {
    const std::string player = R"({"can":-5,"upgrades":[2147483647,0,-1,2,3,4,1],"selectedobject":[5,-1,0,9],)"
                               R"("ballskin":["main0","main1"]})";
    const std::string levels = R"({"levels":[{"isFinish":true,"Stars":7},{"isFinish":true,"Stars":-2}]})";
    Put("userData.json", player);
    Put("levelData.json", levels);
    Put("auto.json", R"({"autoisActive":true,"autotime":1e39})");

    Player p = LoadPlayer();
    EXPECT_EQ(p.can, 0);
    // Levels run from 1 to 3: 2147483647 and 4 become 3, while 0 and -1 become 1.
    EXPECT_EQ(p.upgrades, (std::array<int, 7>{3, 1, 1, 2, 3, 3, 1}));
    // A selection out of range falls back to 0, not to the nearest end, so 5 and 9 do not pick the
    // last entry.
    EXPECT_EQ(p.selectedobject, (std::array<int, 4>{0, 0, 0, 0}));
    Levels l = LoadLevels();
    EXPECT_EQ((*l.levels)[0].Stars, 3);
    EXPECT_EQ((*l.levels)[1].Stars, 0);
    AutoClass a = LoadAuto();
    // 1e39 is above the largest float, about 3.4e38, and a plain conversion would give infinity.
    // The test asks only for a finite value, not a particular one.
    EXPECT_TRUE(std::isfinite(a.autotime));
    EXPECT_TRUE(a.autoisActive);
    EXPECT_EQ(File("userData.json"), player);
    EXPECT_EQ(File("levelData.json"), levels);

    p.Ignot = 100;
    p.UpgradeSkill(0, 10);  // a level clamped to the top goes no further, and overflows nothing
    EXPECT_EQ(p.upgrades[0], 3);
    // An upgrade that does not happen costs nothing.
    EXPECT_EQ(p.Ignot, 100);
}

// Two processes save the same file 400 times each. Every save must report success, and the file
// must end as one complete record.
TEST_F(TamperedFilesTest, TwoInstancesSavingAtOnceLoseNoSave) {
    auto instance = [](int coins) {
        pid_t child = fork();
        if (child == 0) {
            Player player("P", coins);
            int failed = 0;
            for (int i = 0; i < 400; ++i) failed += !player.Update();
            _exit(failed == 0 ? 0 : 1);
        }
        return child;
    };
    // Both children are started before either is waited for, so that their saves can overlap.
    pid_t first = instance(111), second = instance(222);
    for (pid_t child : {first, second}) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an instance's save failed";
    }
    // Either may save last, so both values are right. A damaged file would give the default 3000
    // instead.
    int coins = LoadPlayer().Ignot;
    EXPECT_TRUE(coins == 111 || coins == 222) << coins;
    // One entry means that no temporary file or copy set aside is left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path), fs::directory_iterator()), 1);
}

// The ball skin comes from a file the player can edit: whatever it names, the level starts and
// the ball is drawn in the default skin unless the name is a catalogued one.
class SkinNameTest : public testing_support::ProfileFixture {};

TEST_F(SkinNameTest, BallSkinNamesFromTheFileNeverReachOutsideTheCatalogue) {
    testing_support::TempFolder outside;
    // A real picture, so a name that reached it would load and show up as a different path instead
    // of just being missing.
    fs::copy_file(platform::ResourceRoot() / "Toplar/nm1/nm1.png", outside.path / "evil.png");
    // A loader that opened this would wait for a writer and stall the level.
    ASSERT_EQ(mkfifo((outside.path / "fifo.png").c_str(), 0644), 0);
    std::string up;
    // Going up from the root stays at the root, so more steps than the folder is deep do no harm.
    for (int i = 0; i < 12; ++i) up += "../";
    struct Case {
        std::string name;
        std::string drawn;
    };
    // The names with a zero byte would look like catalogued ones if cut there: "nm1", zero, "x"
    // must draw main0, not nm1. The last case shows that a catalogued name is still honoured.
    const Case cases[] = {
        {std::string(255, 'b'), "main0"},
        {std::string(256, 'b'), "main0"},
        {std::string(4096, 'b'), "main0"},
        {up + outside.path.relative_path().string() + "/evil", "main0"},
        {std::string("main0") + '\0', "main0"},
        {"nm1" + std::string(1, '\0') + "x", "main0"},
        {(outside.path / "evil").string(), "main0"},
        {up + outside.path.relative_path().string() + "/fifo", "main0"},
        {"main\x01", "main0"},
        {"nm1", "nm1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 60) + " (" + std::to_string(c.name.size()) + " bytes)");
        platform::Engine engine;
        // The loader adds a missing main0 after the existing names, so selection 0 still points at
        // the name under test. dump() escapes control characters, which keeps the file valid JSON.
        nlohmann::json file = {{"ballskin", {c.name}}, {"selectedobject", {0, 0, 0, 0}}};
        testing_support::PutFile(folder.path / "userData.json", file.dump());
        testing_support::CapturedLog log;
        ASSERT_TRUE(testing_support::OpenLevel(engine, 1, false));
        for (int i = 0; i < 5; ++i) engine.RunFrame(1.0 / 60);
        ASSERT_GT(GameManage::Instance->balls->childCount(), 0u);
        auto* renderer = GameManage::Instance->balls->child(0).GetComponent<platform::SpriteRenderer>();
        EXPECT_EQ(renderer->sprite.path(), "Toplar/" + c.drawn + "/" + c.drawn);
        int unknown = 0;
        for (const std::string& line : log.lines) unknown += line.find("not in the catalogue") != std::string::npos;
        // Five frames have run, so a message repeated on each frame would exceed this.
        EXPECT_LE(unknown, 1);
        // The file keeps the name (or, past the length a name may have, a copy aside does).
        Client::Instance->Player->Update();
        std::string saved = File("userData.json");
        // Searches for the name in its JSON form, with quotes and escapes, so a longer name that
        // merely contains it does not match.
        bool kept = saved.find(nlohmann::json(c.name).dump()) != std::string::npos;
        for (const auto& entry : fs::directory_iterator(folder.path))
            kept = kept || testing_support::FileText(entry.path()).find(nlohmann::json(c.name).dump()) != std::string::npos;
        EXPECT_TRUE(kept);
        // All cases share the fixture's folder; a file left behind could make the next case's
        // search succeed.
        for (const auto& entry : fs::directory_iterator(folder.path)) fs::remove(entry.path());
    }
}

}  // namespace
