// Pictures by resource path, pictures made at run time, and materials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Picture.h"

using namespace platform;

namespace {

// Checks how pictures are loaded, listed and created, and how materials treat known and unknown
// properties, with the log as part of the result. The fixture collects log lines in `lines` for
// the length of a test, and both suites are aliases of it. An empty `lines` therefore proves that
// a call was silent, and its size counts the complaints so far. The sink points into the fixture,
// so TearDown must remove it before the fixture is destroyed.
class Logged : public ::testing::Test {
protected:
    std::vector<std::string> lines;
    void SetUp() override {
        // The line arrives as a view, so it is copied into a string that outlives the call.
        SetLogSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { SetLogSink({}); }
};

using PicturesTest = Logged;

TEST_F(PicturesTest, LoadsOnceAndShares) {
    Picture ring = Pictures::Load("Gallery/ring");
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring.width(), 64);
    EXPECT_EQ(ring.height(), 64);
    EXPECT_EQ(ring.path(), "Gallery/ring");
    // 64 pixels make 0.64 world units, so 100 pixels are one unit.
    EXPECT_EQ(ring.worldSize(), (Vec2{0.64f, 0.64f}));
    EXPECT_TRUE(Pictures::Load("Gallery/ring") == ring);
    EXPECT_TRUE(lines.empty());
}

TEST_F(PicturesTest, MissingPictureIsEmptyWithOneLogLine) {
    EXPECT_FALSE(Pictures::Load("Gallery/none"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Gallery/none"), std::string::npos);
    EXPECT_FALSE(Pictures::TryLoad("Gallery/none"));
    EXPECT_EQ(lines.size(), 1u) << "TryLoad is silent";
}

TEST_F(PicturesTest, LoadAllReturnsAFoldersPicturesByName) {
    std::vector<Picture> all = Pictures::LoadAll("Gallery/Numbers");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].path(), "Gallery/Numbers/1");
    EXPECT_EQ(all[1].path(), "Gallery/Numbers/2");
    EXPECT_EQ(all[2].path(), "Gallery/Numbers/3");
    // A trailing slash names the same folder and gives the same shared pictures.
    EXPECT_TRUE(Pictures::LoadAll("Gallery/Numbers/")[0] == all[0]);
    EXPECT_TRUE(Pictures::LoadAll("Gallery/Nothing").empty());
}

// The data is four bytes a pixel: 2 × 1 needs the 8 given, while 2 × 2 needs 16 and gets 4. The 0
// × 0 picture has a matching count of zero bytes and is refused all the same. Each refusal logs
// one line, which makes two.
TEST_F(PicturesTest, RunTimePicturesCheckTheirPixelCount) {
    Picture ok = Pictures::Create("test/ok", 2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok.width(), 2);
    EXPECT_FALSE(Pictures::Create("test/short", 2, 2, {1, 2, 3, 4}));
    EXPECT_FALSE(Pictures::Create("test/empty", 0, 0, {}));
    EXPECT_EQ(lines.size(), 2u);
}

using MaterialTest = Logged;

TEST_F(MaterialTest, TwoColorMaterialHasItsTwoProperties) {
    Material m = Material::TwoColor();
    EXPECT_TRUE(m.HasProperty("_BackgroundColor"));
    EXPECT_TRUE(m.HasProperty("_LightColor"));
    m.SetColor("_BackgroundColor", {0.1f, 0.2f, 0.3f, 1});
    m.SetColor("_LightColor", {1, 0, 0, 1});
    // The copy is made after both colours are set and must carry them along.
    Material copy = m;
    EXPECT_EQ(copy.GetColor("_BackgroundColor"), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(copy.GetColor("_LightColor"), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(MaterialTest, UnknownPropertiesAreLoggedAndIgnored) {
    Material plain;
    EXPECT_FALSE(plain.HasProperty("_LightColor"));
    plain.SetColor("_LightColor", {1, 0, 0, 1});
    Material two = Material::TwoColor();
    two.SetColor("_Color", {1, 0, 0, 1});
    // One line comes from each SetColor with an unknown name; asking HasProperty adds none. The
    // count is taken before GetColor, so it says nothing about whether that call logs.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(plain.GetColor("_LightColor"), Color::White());
}

}  // namespace
