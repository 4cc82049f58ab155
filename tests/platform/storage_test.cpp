/*
 * Exercises the data file functions on a real file system, with the data folder set below a
 * temporary one. Names are resolved inside that folder, and the tests then compare three things:
 * the result of a call, the entries left on disk and the captured log lines. The first part covers
 * ordinary reads, writes, appends, listing and removal. The second puts links, FIFOs and folders
 * where a data file belongs and checks that they are refused and left as they were. Some refusals
 * are remembered, so the order of calls within a test matters.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/storage/Storage.h"
#include "tests/support/DataFixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace std::chrono_literals;

class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        // Neither level exists yet, so the first write has to make both. A test that needs entries
        // beforehand makes the folder itself.
        folder = temp.path / "deep" / "data";
        platform::SetDataFolder(folder);
    }
    // The folder and the clock source are set for the whole process and would otherwise carry over
    // into the next test.
    void TearDown() override {
        platform::SetDataFolder({});
        platform::SetUtcNowSource({});
    }
    // Gives the names directly in the folder, hidden ones included, so a temporary left behind by
    // a write shows up in the comparison. Directory order is unspecified, hence the sort. The
    // folder must exist, or the iterator throws.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::TempFolder temp;
    fs::path folder;
};

TEST(StorageFolder, DefaultFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    // The XDG value counts only when it is an absolute path. Unset, empty and relative values all
    // fall back to .local/share under the home folder.
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/bricklight"},
        {nullptr, "/home/p", "/home/p/.local/share/bricklight"},
        {"", "/home/p", "/home/p/.local/share/bricklight"},
        {"relative/data", "/home/p", "/home/p/.local/share/bricklight"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::DefaultDataFolder(c.xdg, c.home), fs::path(c.folder));
}

TEST(StorageFolder, OverrideWinsAndEmptyRestoresTheEnvironment) {
    // The environment belongs to the whole process, so the old value is put back at the end. It is
    // copied into a string because setenv may invalidate what getenv returned.
    std::optional<std::string> saved;
    if (const char* value = std::getenv("XDG_DATA_HOME")) saved = value;
    setenv("XDG_DATA_HOME", "/somewhere/share", 1);
    EXPECT_EQ(platform::DataFolder(), fs::path("/somewhere/share/bricklight"));
    platform::SetDataFolder("/chosen");
    EXPECT_EQ(platform::DataFolder(), fs::path("/chosen"));
    platform::SetDataFolder({});
    EXPECT_EQ(platform::DataFolder(), fs::path("/somewhere/share/bricklight"));
    if (saved)
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(StorageTest, GameNamesAreRelativeToTheFolder) {
    // A leading slash means the data folder, not the root of the file system, so both spellings
    // name the same file.
    EXPECT_EQ(platform::DataFilePath("/userData.json"), folder / "userData.json");
    EXPECT_EQ(platform::DataFilePath("userData.json"), folder / "userData.json");
    EXPECT_EQ(platform::DataFilePath("/cloud/Deneme"), folder / "cloud" / "Deneme");
}

TEST_F(StorageTest, NamesThatLeaveTheFolderAreRefusedAndLogged) {
    // Names are refused for their form, not only for where they lead: "/a/./b" and "/a//b" would
    // stay inside the folder and are still turned down. The last name is built with its length of
    // 4, since a plain literal would end at the null character and pass as "/a".
    const std::string cases[] = {
        "",      "/",     "//etc/passwd", "/../escape.json",      "/a/../../escape.json", "..", "/a/./b", "/a//b",
        "/a\\b", "/dir/", "/.",           std::string("/a\0b", 4)};
    for (const std::string& name : cases) {
        testing_support::CapturedLog log;
        EXPECT_FALSE(platform::DataFilePath(name).has_value()) << name;
        EXPECT_FALSE(platform::WriteDataFile(name, "x")) << name;
        EXPECT_FALSE(platform::AppendDataFile(name, "x")) << name;
        // One line for each of the three calls above, so neither the write nor the append refuses
        // silently.
        ASSERT_EQ(log.lines.size(), 3u) << name;
        EXPECT_NE(log.lines[0].find("refused"), std::string::npos) << log.lines[0];
    }
    // The folder is deep/data, so "/../escape.json" and "/a/../../escape.json" would both land in
    // deep. The level above is checked as well.
    EXPECT_FALSE(fs::exists(temp.path / "deep" / "escape.json"));
    EXPECT_FALSE(fs::exists(temp.path / "escape.json"));
}

TEST_F(StorageTest, WriteCreatesTheFolderAndReadGivesTheSameBytes) {
    // The letters outside ASCII take several bytes each, so a conversion on the way to disk or
    // back would show.
    const std::string text = "{\"Username\":\"kırmızı\"}";
    EXPECT_FALSE(platform::DataFileExists("/userData.json"));
    ASSERT_TRUE(platform::WriteDataFile("/userData.json", text));
    EXPECT_TRUE(platform::DataFileExists("/userData.json"));
    EXPECT_EQ(testing_support::FileText(folder / "userData.json"), text);
    EXPECT_EQ(platform::ReadDataFile("/userData.json"), text);
    // The file stands alone, so the write left no temporary beside it.
    EXPECT_EQ(Listing(), std::vector<std::string>{"userData.json"});
    ASSERT_TRUE(platform::WriteDataFile("/cloud/Deneme", "blob"));
    EXPECT_EQ(testing_support::FileText(folder / "cloud" / "Deneme"), "blob");
}

TEST_F(StorageTest, WriteReplacesTheWholeFile) {
    ASSERT_TRUE(platform::WriteDataFile("/auto.json", "a much longer first text"));
    // Shorter than the text before it: if the old file were only written over from its start, the
    // tail of the longer text would remain.
    ASSERT_TRUE(platform::WriteDataFile("/auto.json", "short"));
    EXPECT_EQ(platform::ReadDataFile("/auto.json"), "short");
    // An empty file is still a file. It reads as an empty text, not as none.
    ASSERT_TRUE(platform::WriteDataFile("/auto.json", ""));
    EXPECT_EQ(platform::ReadDataFile("/auto.json"), "");
    EXPECT_EQ(Listing(), std::vector<std::string>{"auto.json"});
}

TEST_F(StorageTest, AppendCreatesTheFileThenAddsToItsEnd) {
    ASSERT_TRUE(platform::AppendDataFile("/logs/analytics.jsonl", "first\n"));
    ASSERT_TRUE(platform::AppendDataFile("/logs/analytics.jsonl", "second\n"));
    EXPECT_EQ(platform::ReadDataFile("/logs/analytics.jsonl"), "first\nsecond\n");
    // The append made the missing logs folder on its way.
    EXPECT_EQ(Listing(), std::vector<std::string>{"logs"});

    // A folder under the file's name makes the append fail, and the one log line has to name the
    // file.
    fs::create_directories(folder / "taken.jsonl");
    testing_support::CapturedLog log;
    EXPECT_FALSE(platform::AppendDataFile("/taken.jsonl", "line\n"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/taken.jsonl"), std::string::npos) << log.lines[0];
}

TEST_F(StorageTest, MissingFileReadsAsNoneWithoutALogLine) {
    // A missing file is an ordinary case, so it is told apart by the empty result alone. Reading
    // doesn't make the data folder either.
    testing_support::CapturedLog log;
    EXPECT_FALSE(platform::ReadDataFile("/levelData.json").has_value());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(StorageTest, FolderInPlaceOfTheFileIsNotReadable) {
    fs::create_directories(folder / "userData.json");
    testing_support::CapturedLog log;
    // Existence only says that something stands under the name. Whether it can be read is decided
    // by the read, which logs its refusal here.
    EXPECT_TRUE(platform::DataFileExists("/userData.json"));
    EXPECT_FALSE(platform::ReadDataFile("/userData.json").has_value());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/userData.json"), std::string::npos);
}

TEST_F(StorageTest, FailedWriteLeavesTheOldStateAndNamesTheFile) {
    // The folder in the file's place has content, so the later check on "inside" also shows that
    // nothing was cleared away to make room for the write.
    fs::create_directories(folder / "userData.json" / "inside");
    testing_support::CapturedLog log;
    EXPECT_FALSE(platform::WriteDataFile("/userData.json", "text"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/userData.json"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(fs::is_directory(folder / "userData.json" / "inside"));
    EXPECT_EQ(Listing(), std::vector<std::string>{"userData.json"});
}

TEST_F(StorageTest, WriteFailsWhenTheFolderCannotBeMade) {
    // The data folder is deep/data, and with a plain file at deep it can't be created.
    testing_support::PutFile(temp.path / "deep", "a file where the folder belongs");
    testing_support::CapturedLog log;
    EXPECT_FALSE(platform::WriteDataFile("/auto.json", "text"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/auto.json"), std::string::npos) << log.lines[0];
}

TEST_F(StorageTest, KeepAsideTakesATimedNameAndCountsWhenTaken) {
    // The clock stands still at 10:15:00 UTC, which gives the stamp 20261223-101500. All three
    // passes therefore want the same name, and the second and third have to count on with -2 and
    // -3.
    platform::SetUtcNowSource([] { return sys_days{2026y / December / 23} + 10h + 15min + 0s; });
    const std::vector<std::string> expected = {"/userData.json.corrupt-20261223-101500",
                                               "/userData.json.corrupt-20261223-101500-2",
                                               "/userData.json.corrupt-20261223-101500-3"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string text = "broken " + std::to_string(i);
        ASSERT_TRUE(platform::WriteDataFile("/userData.json", text));
        testing_support::CapturedLog log;
        EXPECT_EQ(platform::KeepDataFileAside("/userData.json"), expected[i]);
        // Keeping aside is a move: the old name is free again, which lets the next pass write it
        // anew, and the bytes are found unchanged under the new name.
        EXPECT_FALSE(platform::DataFileExists("/userData.json"));
        EXPECT_EQ(platform::ReadDataFile(expected[i]), text);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(expected[i]), std::string::npos) << log.lines[0];
    }
}

TEST_F(StorageTest, KeepAsideKeepsTheNameForm) {
    // Every part of the stamp is padded to two digits, so 3:04:05 becomes 030405. The name was
    // given without a leading slash and comes back without one.
    platform::SetUtcNowSource([] { return sys_days{2027y / January / 2} + 3h + 4min + 5s; });
    ASSERT_TRUE(platform::WriteDataFile("time.json", "x"));
    EXPECT_EQ(platform::KeepDataFileAside("time.json"), "time.json.corrupt-20270102-030405");
}

TEST_F(StorageTest, KeepAsideOfAMissingFileIsNoneAndLogged) {
    testing_support::CapturedLog log;
    EXPECT_FALSE(platform::KeepDataFileAside("/auto.json").has_value());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/auto.json"), std::string::npos);
}

TEST_F(StorageTest, StaleTemporariesGoAndFreshOnesStay) {
    // Five minutes back counts as stale, while a file written just now does not, as its writer may
    // still be busy with it.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const char* name : {".userData.json.tmp-abc123", ".auto.json.tmp", "cloud/.Deneme.tmp-qwerty", "userData.json",
                             ".levelData.json.tmp-xyz789", "notes.tmp-abcdef"}) {
        testing_support::PutFile(folder / name, "x");
        // This one keeps its fresh time; the others are aged.
        if (std::string_view(name) != ".levelData.json.tmp-xyz789") fs::last_write_time(folder / name, old);
    }
    // The three are .userData.json.tmp-abc123, .auto.json.tmp and the one inside cloud, so
    // subfolders are searched too. notes.tmp-abcdef is old but has no leading dot, and
    // userData.json is no temporary, so both stay.
    EXPECT_EQ(platform::RemoveStaleTemporaries(), 3);
    EXPECT_EQ(Listing(), (std::vector<std::string>{".levelData.json.tmp-xyz789", "cloud", "notes.tmp-abcdef", "userData.json"}));
    EXPECT_TRUE(fs::is_empty(folder / "cloud"));
}

TEST_F(StorageTest, AFileThatCouldNotBeReadIsNotWrittenOver) {
    fs::create_directories(folder);
    // Opening a FIFO for reading normally waits for a writer, so the load has to notice the type
    // instead of hanging here.
    ASSERT_EQ(mkfifo((folder / "userData.json").c_str(), 0644), 0);
    testing_support::CapturedLog log;
    EXPECT_EQ(platform::LoadDataFile("/userData.json").status, platform::DataFileStatus::Failed);
    // The failed load bars later writes to this name, because what stands there was never seen.
    // The bar is for that name alone: /auto.json below is written as usual.
    EXPECT_FALSE(platform::WriteDataFile("/userData.json", "new"));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "userData.json")));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("not writing /userData.json"), std::string::npos) << log.lines[1];
    EXPECT_TRUE(platform::WriteDataFile("/auto.json", "other files are written"));
}

TEST_F(StorageTest, SizeCapIsTheBoundary) {
    // Exactly the cap is still read, and one byte more is too large. The cap holds for reading
    // only, as the larger write succeeds.
    ASSERT_TRUE(platform::WriteDataFile("/auto.json", std::string(platform::kMaxDataFileBytes, 'a')));
    EXPECT_EQ(platform::LoadDataFile("/auto.json").status, platform::DataFileStatus::Read);
    ASSERT_TRUE(platform::WriteDataFile("/auto.json", std::string(platform::kMaxDataFileBytes + 1, 'a')));
    testing_support::CapturedLog log;
    EXPECT_EQ(platform::LoadDataFile("/auto.json").status, platform::DataFileStatus::TooLarge);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(StorageTest, AFolderListsItsRegularFilesOnly) {
    for (const char* name : {"levels/2.json", "levels/10.json", "levels/.3.json.tmp-abc123", "elsewhere.json"})
        testing_support::PutFile(folder / name, "{}");
    fs::create_directories(folder / "levels" / "sub.json");
    // The link leads to a regular file and is left out all the same, as are the hidden temporary,
    // the subfolder and the FIFO.
    fs::create_symlink(folder / "elsewhere.json", folder / "levels" / "link.json");
    ASSERT_EQ(mkfifo((folder / "levels" / "pipe.json").c_str(), 0644), 0);
    // Names come without their folder and in text order, so "10.json" stands before "2.json". A
    // limit of 1 gives the first in that order.
    EXPECT_EQ(platform::ListDataFiles("/levels", 100), (std::vector<std::string>{"10.json", "2.json"}));
    EXPECT_EQ(platform::ListDataFiles("/levels", 1), (std::vector<std::string>{"10.json"}));
    EXPECT_TRUE(platform::ListDataFiles("/missing", 100).empty());
    // The folder behind this link has files to list, so the empty result shows that a linked
    // folder is not entered.
    fs::create_directory_symlink(folder / "levels", folder / "linked");
    EXPECT_TRUE(platform::ListDataFiles("/linked", 100).empty());
}

TEST_F(StorageTest, RemovingAFileTakesALinkNotWhatItPointsTo) {
    testing_support::PutFile(folder / "levels" / "2.json", "{}");
    testing_support::PutFile(folder / "keep.json", "kept");
    fs::create_symlink(folder / "keep.json", folder / "levels" / "link.json");
    EXPECT_TRUE(platform::RemoveDataFile("/levels/2.json"));
    EXPECT_TRUE(platform::RemoveDataFile("/levels/link.json"));
    // Nothing stands under this name. The call succeeds because the file is gone afterwards either
    // way.
    EXPECT_TRUE(platform::RemoveDataFile("/levels/never.json"));
    EXPECT_TRUE(fs::is_empty(folder / "levels"));
    EXPECT_EQ(testing_support::FileText(folder / "keep.json"), "kept");
    testing_support::CapturedLog log;
    // A folder is not taken for a file: it is refused with one log line even though it is empty.
    fs::create_directories(folder / "levels" / "folder.json");
    EXPECT_FALSE(platform::RemoveDataFile("/levels/folder.json"));
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace

namespace {

// Links, FIFOs and folders under a data file's name, made by a player or by another program:
// none is read, written through, replaced or waited on, and nothing outside the folder changes.
class StrangeEntriesTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        fs::create_directories(folder);
        fs::create_directories(outside / "folder");
        testing_support::PutFile(outside / "secret", "outside");
        testing_support::PutFile(folder / "real.json", "inside");
    }
    /// Everything outside the data folder is as it was.
    void ExpectOutsideUntouched() {
        EXPECT_EQ(testing_support::FileText(outside / "secret"), "outside");
        EXPECT_TRUE(fs::is_empty(outside / "folder"));
        // Counts the entries, secret and folder, so a new file made outside is noticed as well as
        // a changed one.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 2);
    }
    // Beside deep, not below the data folder. The base class is built first, so temp is ready when
    // this is set.
    fs::path outside = temp.path / "outside";
};

TEST_F(StrangeEntriesTest, NoneIsReadWrittenThroughOrReplaced) {
    struct Case {
        const char* name;
        // Puts the entry in place just before its own case runs.
        std::function<void()> make;
        const char* why;  ///< in the log line of the read
        // The type found under the name after the refused calls. With not_found the check is
        // skipped, as the path itself runs through a link.
        fs::file_type stays;
    };
    const fs::path data = folder;
    // The links differ in where they lead: out of the folder, to a sound file inside it, to
    // nothing at all, and to an outside folder in the middle of a path. All are refused, so being
    // inside doesn't make a link acceptable.
    const Case cases[] = {
        {"/userData.json", [&] { fs::create_symlink(outside / "secret", data / "userData.json"); }, "is a link",
         fs::file_type::symlink},
        {"/levelData.json", [&] { fs::create_symlink("real.json", data / "levelData.json"); }, "is a link",
         fs::file_type::symlink},
        {"/auto.json", [&] { fs::create_symlink(outside / "nothing", data / "auto.json"); }, "is a link", fs::file_type::symlink},
        {"/cloud/Deneme", [&] { fs::create_symlink(outside / "folder", data / "cloud"); }, "folder cloud: it is a link",
         fs::file_type::not_found},
        {"/time.json", [&] { ASSERT_EQ(mkfifo((data / "time.json").c_str(), 0644), 0); }, "not a regular file",
         fs::file_type::fifo},
        {"/settings.json", [&] { fs::create_directories(data / "settings.json"); }, "not a regular file",
         fs::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        testing_support::CapturedLog log;
        // Holds even for the link to nothing and for a file below a linked folder, where following
        // the link would find no file.
        EXPECT_TRUE(platform::DataFileExists(c.name));
        EXPECT_EQ(platform::LoadDataFile(c.name).status, platform::DataFileStatus::Failed);
        // Checked before the write and the append, which may add lines of their own to the same
        // log.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.why), std::string::npos) << log.lines[0];
        EXPECT_FALSE(platform::WriteDataFile(c.name, "new"));
        EXPECT_FALSE(platform::AppendDataFile(c.name, "line\n"));
        // The slash has to go: joining a path with an absolute one would drop the data folder and
        // give the absolute path alone.
        std::string file = std::string(c.name).substr(1);
        // symlink_status looks at the entry itself; status would report on the target of a link.
        if (c.stays != fs::file_type::not_found) EXPECT_EQ(fs::symlink_status(data / file).type(), c.stays);
    }
    EXPECT_TRUE(fs::is_symlink(data / "cloud"));
    EXPECT_EQ(testing_support::FileText(data / "real.json"), "inside");
    ExpectOutsideUntouched();
    // Sorted, in the form the calls used, and each name once although both a write and an append
    // failed for it. real.json was never written and is not listed.
    EXPECT_EQ(platform::UnsavedDataFiles(), (std::vector<std::string>{"/auto.json", "/cloud/Deneme", "/levelData.json",
                                                                      "/settings.json", "/time.json", "/userData.json"}))
        << "every refused write is reported";
}

TEST_F(StrangeEntriesTest, AWriteNeverReplacesALinkNorWritesIntoALinkedFolder) {
    // Without a read first: the write itself looks at what stands there.
    fs::create_symlink(outside / "secret", folder / "userData.json");
    fs::create_symlink(outside / "folder", folder / "cloud");
    testing_support::CapturedLog log;
    // The link is neither followed nor replaced by a new file, which would also have lost what the
    // player put there.
    EXPECT_FALSE(platform::WriteDataFile("/userData.json", "new"));
    EXPECT_FALSE(platform::WriteDataFile("/cloud/Deneme", "blob"));
    // A second name below the same linked folder is refused again with its own line, which makes
    // three.
    EXPECT_FALSE(platform::WriteDataFile("/cloud/account.json", "{}"));
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("cannot write /userData.json"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("it is a link"), std::string::npos) << log.lines[1];
    EXPECT_TRUE(fs::is_symlink(folder / "userData.json"));
    ExpectOutsideUntouched();
    EXPECT_EQ(Listing(), (std::vector<std::string>{"cloud", "real.json", "userData.json"})) << "no temporary is left";
}

TEST_F(StrangeEntriesTest, AppendsNeverFollowALinkNorWaitOnAFifoAndStopForTheRun) {
    fs::create_symlink(outside / "secret", folder / "analytics.jsonl");
    ASSERT_EQ(mkfifo((folder / "read.jsonl").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((folder / "unread.jsonl").c_str(), 0644), 0);
    // A program reading the FIFO: it would take the lines.
    int reader = ::open((folder / "read.jsonl").c_str(), O_RDONLY | O_NONBLOCK);
    // Without O_NONBLOCK this open would wait for a writer. With a reader present, even a
    // non-blocking open for writing would succeed, so the append has to refuse the FIFO for its
    // type.
    ASSERT_GE(reader, 0);
    testing_support::CapturedLog log;
    EXPECT_FALSE(platform::AppendDataFile("/analytics.jsonl", "line\n"));
    EXPECT_FALSE(platform::AppendDataFile("/read.jsonl", "line\n"));
    char taken[8];
    // With no writer left read gives 0, and with an empty FIFO still held open it gives -1. Either
    // way no bytes came through.
    EXPECT_LE(::read(reader, taken, sizeof taken), 0) << "nothing reached the reader";
    ::close(reader);
    // Nobody reads this one: an open that waits for a reader would never return.
    auto append = std::async(std::launch::async, [] { return platform::AppendDataFile("/unread.jsonl", "line\n"); });
    // The append runs on its own thread so that a hang becomes a failure after five seconds
    // instead of stopping the whole run.
    if (append.wait_for(5s) != std::future_status::ready) {
        ADD_FAILURE() << "the append waits for a reader";
        // Opening the read end releases a writer stuck in open. Without it the wait below, and the
        // future's destructor too, would block for good.
        int late = ::open((folder / "unread.jsonl").c_str(), O_RDONLY | O_NONBLOCK);  // lets it go on
        append.wait();
        ::close(late);
    }
    EXPECT_FALSE(append.get());
    // One line per file: the link, the FIFO with a reader and the FIFO without one.
    ASSERT_EQ(log.lines.size(), 3u);
    for (const std::string& line : log.lines)
        EXPECT_NE(line.find("nothing more is added to it this run"), std::string::npos) << line;

    // Off for the run, even once the way is clear again, and without a line per call.
    fs::remove(folder / "analytics.jsonl");
    // The name is remembered as refused, so the append neither makes the file anew nor logs a
    // fourth line.
    EXPECT_FALSE(platform::AppendDataFile("/analytics.jsonl", "line\n"));
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_FALSE(fs::exists(folder / "analytics.jsonl"));
    ExpectOutsideUntouched();
}

TEST_F(StorageTest, TheDataFolderItselfMayBeALinkAPlayerMade) {
    fs::create_directories(temp.path / "elsewhere");
    fs::create_directories(folder.parent_path());
    // A link at the data folder itself is followed, unlike links below it. Its parent is made
    // first because a link can't be created in a missing folder.
    fs::create_symlink(temp.path / "elsewhere", folder);
    ASSERT_TRUE(platform::WriteDataFile("/cloud/Deneme", "blob"));
    EXPECT_EQ(platform::ReadDataFile("/cloud/Deneme"), "blob");
    EXPECT_EQ(testing_support::FileText(temp.path / "elsewhere" / "cloud" / "Deneme"), "blob");
}

TEST_F(StorageTest, UnsavedFilesAreThoseWhoseLastWriteFailed) {
    // A folder with content under the file's name makes the first write fail, which puts the name
    // on the unsaved list. The write to /userData.json succeeds and adds nothing.
    fs::create_directories(folder / "levelData.json" / "inside");
    EXPECT_FALSE(platform::WriteDataFile("/levelData.json", "progress"));
    EXPECT_TRUE(platform::WriteDataFile("/userData.json", "profile"));
    EXPECT_EQ(platform::UnsavedDataFiles(), std::vector<std::string>{"/levelData.json"});
    fs::remove_all(folder / "levelData.json");
    // With the folder gone the same write succeeds and takes the name off the list again, so the
    // list tells of the latest write and not of every past failure.
    EXPECT_TRUE(platform::WriteDataFile("/levelData.json", "progress"));
    EXPECT_TRUE(platform::UnsavedDataFiles().empty());
}

}  // namespace
