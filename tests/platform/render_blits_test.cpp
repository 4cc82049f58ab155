// The blends done on the software renderer's pixels give, to the last bit, what SDL's own blits
// give for the same picture, tint and blending.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/render/sdl/Blits.h"

using namespace platform::detail;

namespace {

// Owns one SDL surface and frees it with itself. Copying converts to the surface's own format,
// which makes a new surface with its own pixels, so two copies of one screen start equal, can be
// drawn on separately and are each freed once.
struct Surface {
    SDL_Surface* s;
    explicit Surface(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
    Surface(const Surface& o) : s(SDL_ConvertSurfaceFormat(o.s, o.s->format->format, 0)) {}
    ~Surface() { SDL_FreeSurface(s); }
    // A view and no copy: it points into the surface, so what Blit writes through it lands there,
    // and it is good only while the Surface lives.
    PixelRows rows() const { return {static_cast<std::uint8_t*>(s->pixels), s->pitch, s->w, s->h}; }
    // Takes pitch × height bytes, so any padding at the row ends is compared as well as the
    // pixels.
    std::vector<std::uint8_t> bytes() const {
        auto* p = static_cast<const std::uint8_t*>(s->pixels);
        return {p, p + std::size_t(s->pitch) * s->h};
    }
};

/// Random pixels, with many wholly clear and wholly opaque ones among them.
void Scramble(Surface& surface, std::mt19937& random) {
    auto* p = static_cast<std::uint8_t*>(surface.s->pixels);
    for (int i = 0; i < surface.s->pitch * surface.s->h; ++i) p[i] = std::uint8_t(random());
    // Byte 3 of a pixel is its alpha in both formats used here, on a little-endian machine. About
    // a quarter of the pixels become clear, a quarter opaque, and picks 2 and 3 leave the random
    // alpha. The colour under clear pixels stays random, so a blend that lets it through shows.
    for (int i = 3; i < surface.s->pitch * surface.s->h; i += 4) {
        unsigned pick = random() % 4;
        if (pick == 0) p[i] = 0;
        if (pick == 1) p[i] = 255;
    }
}

Lanes LanesOf(const Surface& s) {
    Lanes lanes;
    // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and this
    // function has to return one.
    EXPECT_TRUE(Lanes::Of(*s.s->format, lanes));
    return lanes;
}

struct Case {
    const char* name;
    SDL_BlendMode blend;
    SDL_Color tint;
};

const Case cases[] = {
    {"blended untinted", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
    {"blended, alpha only", SDL_BLENDMODE_BLEND, {255, 255, 255, 140}},
    {"blended and tinted", SDL_BLENDMODE_BLEND, {116, 0, 30, 255}},
    {"blended, tinted and faded", SDL_BLENDMODE_BLEND, {0, 0, 20, 140}},
    {"copied and tinted", SDL_BLENDMODE_NONE, {59, 59, 66, 255}},
    {"copied untinted", SDL_BLENDMODE_NONE, {255, 255, 255, 255}},
};

TEST(SoftwareBlits, APictureCopiedUnscaledMatchesSdlsBlitInEveryFormatAndPlace) {
    // A fixed seed gives the same pixels on every run, so a failing case can be repeated.
    std::mt19937 random(28);
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_ABGR8888)})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ": " + c.name);
            Surface picture(37, 23, format), screen(64, 48, format);
            Scramble(picture, random);
            Scramble(screen, random);
            // Partly off the screen's left and top, and cut by a clip.
            for (SDL_Point at : {SDL_Point{5, 7}, SDL_Point{-9, -4}, SDL_Point{40, 30}}) {
                // The clip spans columns 2 to 56 and rows 3 to 42. At (5, 7) the whole 37 × 23
                // picture fits; at (-9, -4) its first 11 columns and 7 rows are skipped; at (40,
                // 30) only 17 columns and 13 rows are left.
                SDL_Rect clip{2, 3, 55, 40};
                Surface theirs(screen), ours(screen);
                // Blending and tint belong to the source surface in SDL, so they are set on the
                // picture; the clip belongs to the target.
                SDL_SetSurfaceBlendMode(picture.s, c.blend);
                SDL_SetSurfaceColorMod(picture.s, c.tint.r, c.tint.g, c.tint.b);
                SDL_SetSurfaceAlphaMod(picture.s, c.tint.a);
                SDL_SetClipRect(theirs.s, &clip);
                // SDL_BlitSurface writes the clipped rectangle back into `to`, which is why Blit
                // below is given `at`.
                SDL_Rect to{at.x, at.y, picture.s->w, picture.s->h};
                ASSERT_EQ(SDL_BlitSurface(picture.s, nullptr, theirs.s, &to), 0);
                Blit(picture.rows(), ours.rows(), at, clip, c.tint, c.blend == SDL_BLENDMODE_BLEND, LanesOf(ours));
                EXPECT_TRUE(ours.bytes() == theirs.bytes()) << "at " << at.x << "," << at.y;
            }
        }
}

TEST(SoftwareBlits, AFillMatchesSdlBlittingAPictureOfItsOneColour) {
    std::mt19937 random(57);
    // The alphas take in both sides of the special cases: 0, the barely visible 1 and the almost
    // opaque 254.
    const SDL_Color colours[] = {{1, 1, 12, 199}, {255, 255, 255, 60}, {30, 200, 90, 1}, {0, 0, 0, 0}, {9, 8, 7, 254}};
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 150, 100, 255}};
    for (SDL_Color colour : colours)
        for (SDL_Color tint : tints) {
            SCOPED_TRACE(std::to_string(colour.a) + " tinted " + std::to_string(tint.r) + "," + std::to_string(tint.a));
            Surface picture(19, 11), screen(32, 24);
            SDL_FillRect(picture.s, nullptr, SDL_MapRGBA(picture.s->format, colour.r, colour.g, colour.b, colour.a));
            Scramble(screen, random);
            Surface theirs(screen), ours(screen);
            SDL_SetSurfaceBlendMode(picture.s, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceColorMod(picture.s, tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(picture.s, tint.a);
            SDL_Rect to{6, 4, 19, 11};
            ASSERT_EQ(SDL_BlitSurface(picture.s, nullptr, theirs.s, &to), 0);
            bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
            // Multiplies and cuts off the fraction: alpha 199 under tint 128 is 25472 / 255 =
            // 99.9, which gives 99.
            auto times = [](Uint8 x, Uint8 y) { return Uint8(unsigned(x) * y / 255); };
            SDL_Color tinted{times(colour.r, tint.r), times(colour.g, tint.g), times(colour.b, tint.b), times(colour.a, tint.a)};
            // The rounding has to follow the path SDL takes for the same tint, or single bits
            // differ. Any tint below 255, alpha alone included, counts as tinted.
            BlendFill(ours.rows(), {6, 4, 19, 11}, tinted, untinted ? Rounding::Shifted : Rounding::Divided, LanesOf(ours));
            EXPECT_TRUE(ours.bytes() == theirs.bytes());
        }
}

TEST(SoftwareBlits, FormatsWithAlphaElsewhereAreNotTakenOn) {
    Lanes lanes;
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_RGBA8888), Uint32(SDL_PIXELFORMAT_RGB565), Uint32(SDL_PIXELFORMAT_RGB24)}) {
        SDL_PixelFormat* f = SDL_AllocFormat(format);
        EXPECT_FALSE(Lanes::Of(*f, lanes)) << SDL_GetPixelFormatName(format);
        SDL_FreeFormat(f);
    }
    // Despite its name RGB888 has 32 bits a pixel with the top byte unused, unlike the three-byte
    // RGB24 refused above.
    SDL_PixelFormat* xrgb = SDL_AllocFormat(SDL_PIXELFORMAT_RGB888);
    EXPECT_TRUE(Lanes::Of(*xrgb, lanes)) << "a window's pixels without alpha";
    // Red lies in bits 16 to 23, so its lane is 16 / 8 = 2.
    EXPECT_EQ(lanes.r, 2);
    SDL_FreeFormat(xrgb);
}

}  // namespace
