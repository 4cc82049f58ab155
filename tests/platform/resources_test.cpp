/*
 * Checks how resources are found, read and listed by a path without extension under one root
 * folder. The fixture points the process-wide root at a temporary folder, each test fills that
 * folder with the files it needs, and the lookups then run against it. Logging is part of what is
 * checked: a CapturedLog placed just before a lookup collects its lines, so it has to be made
 * after the setup and anew for each count. The later tests go on from paths to contents, comparing
 * text, listing order and decoded pixels.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Template.h"
#include "platform/render/Picture.h"
#include "platform/render/sdl/PictureData.h"
#include "platform/resources/Resources.h"
#include "tests/support/DataFixtures.h"

namespace {

namespace fs = std::filesystem;
using platform::ResourceKind;

// The root is shared by the whole process, so it is set before each test and put back after it; a
// test that left its own folder there would send later ones to a folder that is gone.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override { platform::SetResourceRoot(temp.path); }
    // An empty path brings back the default root. This runs before `temp` is destroyed, so the
    // root never names a removed folder.
    void TearDown() override { platform::SetResourceRoot({}); }
    // Files are empty unless a text is given: finding and listing go by name and kind and do not
    // need contents.
    void Put(const std::string& relative, std::string_view text = "") { testing_support::PutFile(temp.path / relative, text); }

    testing_support::TempFolder temp;
};

// Keeps the order of the list, so comparing the result checks the sorting too.
std::vector<std::string> Names(const std::vector<fs::path>& files) {
    std::vector<std::string> names;
    for (const fs::path& file : files) names.push_back(file.filename().string());
    return names;
}

TEST(ResourceRoot, DefaultIsTheBuildCopy) {
    // The folder need not exist, as only the stored path is compared.
    platform::SetResourceRoot("/elsewhere");
    EXPECT_EQ(platform::ResourceRoot(), fs::path("/elsewhere"));
    platform::SetResourceRoot({});
    EXPECT_EQ(platform::ResourceRoot(), fs::path(BRICKLIGHT_RESOURCES));
}

TEST_F(ResourcesTest, UnsafePathsAreRefusedWithOneLogLine) {
    // These files are really there, so a path such as "Toplar/../escape" would lead to one if it
    // were followed. The lookups come back empty because the path is refused and not because
    // nothing is found.
    Put("escape.json", "{}");
    Put("Toplar/escape.png");
    // Two dots are refused even inside a name, as in "a..b". The strings with a zero byte are
    // given their length, 9 and 7; without it they would end at the zero, and "escape" would be an
    // ordinary path to an existing file.
    const std::string cases[] = {"../escape",
                                 "Toplar/../escape",
                                 "/Toplar/escape",
                                 "Toplar\\escape",
                                 "Toplar/..",
                                 "..",
                                 "a..b",
                                 std::string("Toplar/\0x", 9),
                                 std::string("escape\0", 7),
                                 "\\Toplar",
                                 "Toplar/esc\x01ape",
                                 "Toplar/\x7f",
                                 "Toplar/line\nbreak"};
    for (const std::string& path : cases) {
        {
            // Each lookup has its own log, so exactly one line is asked of each, also where one
            // function calls another to do the checking.
            testing_support::CapturedLog log;
            EXPECT_FALSE(platform::FindResource(path, ResourceKind::Picture).has_value()) << path;
            EXPECT_EQ(log.lines.size(), 1u) << path;
        }
        {
            testing_support::CapturedLog log;
            EXPECT_FALSE(platform::LoadText(path).has_value()) << path;
            EXPECT_EQ(log.lines.size(), 1u) << path;
        }
        {
            testing_support::CapturedLog log;
            EXPECT_TRUE(platform::ListResources(path, ResourceKind::Picture).empty()) << path;
            ASSERT_EQ(log.lines.size(), 1u) << path;
            // The count alone would also fit a folder that is missing, which logs one line too;
            // the word shows that the path itself was turned down.
            EXPECT_NE(log.lines[0].find("refused"), std::string::npos) << log.lines[0];
        }
    }
}

// Every kind of lookup goes through the checked one: none reaches outside the root, throws on a
// name the file system cannot take, or blocks on something that is not a regular file.
TEST_F(ResourcesTest, EveryLookupIsCheckedAndNeverThrowsOrBlocks) {
    testing_support::TempFolder outside;
    testing_support::PutFile(outside.path / "secret.json", "{}");
    // A real picture, so that a lookup which got outside the root would succeed and be noticed,
    // and not fail on broken contents.
    fs::copy_file(fs::path(BRICKLIGHT_RESOURCES) / "Toplar/main0/main0.png", outside.path / "secret.png");
    fs::create_directories(temp.path / "Toplar/fifo");
    // Opening a named pipe for reading waits until something opens it for writing, which nobody
    // does here. A lookup that opened one would hang, so there is a pipe for each kind of file.
    ASSERT_EQ(mkfifo((temp.path / "Toplar/fifo/fifo.png").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((temp.path / "Toplar/fifo/fifo.json").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((temp.path / "Toplar/fifo/fifo.wav").c_str(), 0644), 0);
    std::string up;
    // Going up from the top folder stays there, so 16 steps reach it from any folder no deeper
    // than that, and the outside folder's path then leads down again.
    for (int i = 0; i < 16; ++i) up += "../";
    // A file name usually may have 255 bytes. A stem of 255 passes that only once an extension is
    // added, 256 is too long by itself, and 4096 is too long for a whole path on Linux.
    const std::string cases[] = {
        "Toplar/" + std::string(255, 'b') + "/" + std::string(255, 'b'),
        "Toplar/" + std::string(256, 'b') + "/" + std::string(256, 'b'),
        "Toplar/" + std::string(4096, 'b'),
        up + outside.path.relative_path().string() + "/secret",
        (outside.path / "secret").string(),
        std::string("Toplar/main0/main0") + '\0',
        "Toplar/fifo/fifo",
    };
    for (const std::string& path : cases) {
        // Long paths are cut to 60 bytes in the message, with their full length beside it.
        SCOPED_TRACE(path.substr(0, 60) + " (" + std::to_string(path.size()) + " bytes)");
        testing_support::CapturedLog log;
        EXPECT_FALSE(platform::LoadText(path).has_value());
        EXPECT_FALSE(platform::ReadResource(path, ResourceKind::Picture).has_value());
        EXPECT_FALSE(platform::Pictures::Load(path));
        EXPECT_TRUE(platform::Pictures::LoadAll(path).empty());
        EXPECT_EQ(platform::Templates::Find(path), nullptr);
        // A clip object alone does not fail this; it fails only if the file's bytes can be read as
        // well.
        EXPECT_FALSE(platform::AudioClip::Load(path) && platform::ReadResource(path, ResourceKind::Clip));
        // Six calls with at least a line each. It is a lower bound because the read after `&&` may
        // add another.
        EXPECT_GE(log.lines.size(), 6u);
    }
    // The same lookups honour the resource root.
    fs::create_directories(temp.path / "Toplar/ok");
    // The same picture inside the root does load, so the failures above come from where the files
    // are and not from what they hold.
    fs::copy_file(outside.path / "secret.png", temp.path / "Toplar/ok/ok.png");
    EXPECT_TRUE(platform::Pictures::Load("Toplar/ok/ok"));
    EXPECT_EQ(platform::Pictures::LoadAll("Toplar/ok").size(), 1u);
}

TEST_F(ResourcesTest, ExtensionsAreTriedInOrderForEachKind) {
    Put("Leveller/1.json");
    Put("Leveller/1.txt");
    Put("Leveller/2.txt");
    // One stem with three extensions: the kind asked for picks between picture and text, and .png
    // goes before .webp.
    Put("Toplar/main0/main0.png");
    Put("Toplar/main0/main0.webp");
    Put("Toplar/main0/main0.json");
    Put("Toplar/nm1/nm1.webp");
    Put("Sounds/hit.wav");
    // A name outside ASCII is an ordinary name and is not refused.
    Put("Tahtalar/yyeşil/store.png");
    struct Case {
        const char* path;
        ResourceKind kind;
        const char* file;
    };
    const Case cases[] = {
        {"Leveller/1", ResourceKind::Text, "Leveller/1.json"},
        {"Leveller/2", ResourceKind::Text, "Leveller/2.txt"},
        {"Toplar/main0/main0", ResourceKind::Picture, "Toplar/main0/main0.png"},
        {"Toplar/main0/main0", ResourceKind::Text, "Toplar/main0/main0.json"},
        {"Toplar/nm1/nm1", ResourceKind::Picture, "Toplar/nm1/nm1.webp"},
        {"Sounds/hit", ResourceKind::Clip, "Sounds/hit.wav"},
        {"Tahtalar/yyeşil/store", ResourceKind::Picture, "Tahtalar/yyeşil/store.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::FindResource(c.path, c.kind), temp.path / c.file) << c.path;
}

TEST_F(ResourcesTest, MissingResourceIsNoneWithOneLineNamingThePath) {
    Put("Leveller/2.txt");
    // A folder with a fitting name: it must count as missing, since only regular files are
    // resources.
    fs::create_directories(temp.path / "Leveller" / "4.json");
    struct Case {
        const char* path;
        ResourceKind kind;
    };
    // The path is given without extension, so "Leveller/2.txt" is not found although that file
    // exists. An empty path names no file either.
    const Case cases[] = {
        {"Leveller/3", ResourceKind::Text}, {"Leveller/2", ResourceKind::Picture},
        {"Leveller/2", ResourceKind::Clip}, {"Leveller/4", ResourceKind::Text},
        {"", ResourceKind::Text},           {"Leveller/2.txt", ResourceKind::Text},
    };
    for (const Case& c : cases) {
        testing_support::CapturedLog log;
        EXPECT_FALSE(platform::FindResource(c.path, c.kind).has_value()) << c.path;
        ASSERT_EQ(log.lines.size(), 1u) << c.path;
        // The quotes are part of the search, so "Leveller/2" is not taken for found inside a
        // longer path, and for the empty path a bare pair of quotes has to be there.
        EXPECT_NE(log.lines[0].find(std::string("\"") + c.path + "\""), std::string::npos) << log.lines[0];
    }
}

TEST_F(ResourcesTest, LoadTextGivesTheWholeFile) {
    // A line break inside and none at the end, so a reader that stops at a line or adds one is
    // noticed.
    const std::string level = "{\"blocks\":[1,2,3]}\n{second line}";
    Put("Leveller/7.json", level);
    EXPECT_EQ(platform::LoadText("Leveller/7"), level);
    testing_support::CapturedLog log;
    EXPECT_FALSE(platform::LoadText("Leveller/8").has_value());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("\"Leveller/8\""), std::string::npos);
}

TEST_F(ResourcesTest, ListingIsSortedByByteOrderOfNames) {
    for (const char* name : {"b.png", "a.png", "10.png", "2.png", "ç.png", "z.png", "Z.png", "note.txt", "x.wav"}) {
        Put(std::string("Tahtalar/main/kol/") + name);
    }
    // Neither this file in a subfolder nor the folder below whose name ends in .png may be listed:
    // listing stays in one folder and takes files only.
    Put("Tahtalar/main/kol/inner/deeper.png");
    fs::create_directories(temp.path / "Tahtalar/main/kol/folder.png");
    // Bytes decide, not numbers or the alphabet: "10" is before "2" because '1' is before '2',
    // capital Z is before a, and "ç" begins with a byte above every ASCII letter and so comes
    // last.
    EXPECT_EQ(Names(platform::ListResources("Tahtalar/main/kol", ResourceKind::Picture)),
              (std::vector<std::string>{"10.png", "2.png", "Z.png", "a.png", "b.png", "z.png", "ç.png"}));
    EXPECT_EQ(Names(platform::ListResources("Tahtalar/main/kol", ResourceKind::Clip)), std::vector<std::string>{"x.wav"});
    std::vector<fs::path> files = platform::ListResources("Tahtalar/main/kol", ResourceKind::Text);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], temp.path / "Tahtalar/main/kol/note.txt");
}

// The page's package keeps some pictures as WebP: a folder lists in the order it has with PNGs
// alone, and a name with both files counts once, as the PNG that a lookup gives.
TEST_F(ResourcesTest, ListingOrderDoesNotDependOnThePicturesKind) {
    const std::vector<std::string> names = {"a", "a-1", "a.b", "a0", "b", "B", "10", "2", "ç"};
    // The order of the names with .png at the end: '-' is before '.', which is before '0', so
    // "a-1" leads and "a0" follows. "a.b.png" is before "a.png" because b is before p.
    const std::vector<std::string> ordered = {"10", "2", "B", "a-1", "a.b", "a", "a0", "b", "ç"};
    for (const char* pattern : {"png", "webp", "mixed"}) {
        SCOPED_TRACE(pattern);
        std::string folder = std::string("Tuslar/") + pattern;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // In the mixed folder every second name is a WebP: "a-1", "a0", "B" and "2".
            bool webp = pattern == std::string("webp") || (pattern == std::string("mixed") && i % 2 == 1);
            Put(folder + "/" + names[i] + (webp ? ".webp" : ".png"));
        }
        std::vector<std::string> stems;
        // stem() takes off only the last extension, so "a.b.png" gives "a.b".
        for (const fs::path& file : platform::ListResources(folder, ResourceKind::Picture)) stems.push_back(file.stem().string());
        EXPECT_EQ(stems, ordered);
    }
    Put("Tuslar/both/x.webp");
    Put("Tuslar/both/x.png");
    Put("Tuslar/both/y.webp");
    EXPECT_EQ(Names(platform::ListResources("Tuslar/both", ResourceKind::Picture)),
              (std::vector<std::string>{"x.png", "y.webp"}));
}

// A picture kept as lossless WebP loads with exactly its PNG's pixels, the colour under fully
// transparent ones included, by the same path without extension.
TEST_F(ResourcesTest, PictureKeptAsWebpLoadsAsItsPng) {
    // The fixtures lie beside this source file, so the source folder has to be there when the test
    // runs.
    fs::path fixtures = fs::path(__FILE__).parent_path() / "pictures";
    fs::create_directories(temp.path / "Image/png");
    fs::create_directories(temp.path / "Image/webp");
    fs::copy_file(fixtures / "hidden.png", temp.path / "Image/png/hidden.png");
    fs::copy_file(fixtures / "hidden.webp", temp.path / "Image/webp/hidden.webp");
    // A PNG next to the WebP, so that LoadAll below has both kinds in one folder.
    fs::copy_file(fixtures / "hidden.png", temp.path / "Image/webp/a.png");
    platform::Picture png = platform::Pictures::Load("Image/png/hidden");
    platform::Picture webp = platform::Pictures::Load("Image/webp/hidden");
    ASSERT_TRUE(png);
    ASSERT_TRUE(webp);
    ASSERT_EQ(webp.width(), png.width());
    ASSERT_EQ(webp.height(), png.height());
    const SDL_Surface* a = png.data()->surface;
    const SDL_Surface* b = webp.data()->surface;
    // Bytes can be compared only if both surfaces order their channels alike.
    ASSERT_EQ(a->format->format, b->format->format);
    int hidden = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + std::size_t(y) * a->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + std::size_t(y) * b->pitch;
        // Compares the 4 bytes of each pixel and leaves out padding at the row's end, as the two
        // pitches may differ.
        EXPECT_TRUE(std::equal(rowA, rowA + a->w * 4, rowB)) << "row " << y;
        // Counts pixels with alpha 0 whose colour is not black.
        for (int x = 0; x < a->w; ++x) hidden += rowA[x * 4 + 3] == 0 && (rowA[x * 4] | rowA[x * 4 + 1] | rowA[x * 4 + 2]) != 0;
    }
    // Without such pixels the rows would be equal even if a loader cleared the colour under them.
    EXPECT_GT(hidden, 0) << "the fixture has colour under transparent pixels";
    std::vector<std::string> listed;
    for (const platform::Picture& p : platform::Pictures::LoadAll("Image/webp")) listed.push_back(p.path());
    EXPECT_EQ(listed, (std::vector<std::string>{"Image/webp/a", "Image/webp/hidden"}));
}

TEST_F(ResourcesTest, ListingAMissingFolderIsEmptyWithOneLine) {
    Put("settings.json");
    // For listing, an empty path is the root itself, whereas FindResource finds nothing for it.
    EXPECT_EQ(Names(platform::ListResources("", ResourceKind::Text)), std::vector<std::string>{"settings.json"});
    testing_support::CapturedLog log;
    EXPECT_TRUE(platform::ListResources("Tuslar/none", ResourceKind::Picture).empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("\"Tuslar/none\""), std::string::npos);
}

}  // namespace
