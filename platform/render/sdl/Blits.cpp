/*
 * Fills areas with a colour and copies pictures unscaled between rows of 32-bit pixels, in integer
 * arithmetic. With SSE2, pixels go four at a time and the scalar helpers finish the up to three
 * left in a row; without it, the scalar helpers do the whole row. A vector helper must therefore
 * give the same bytes as its scalar twin, or the right end of a row would differ from the rest.
 * Tints and fill colours are first put into the pixel's byte order, after which the colour bytes
 * are treated alike and alpha, byte 3, apart.
 */
#include "platform/render/sdl/Blits.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::detail {

namespace {
constexpr int alphaLane = 3;

// Rounds down: 254 gives 0 and 255 gives 1. A product of two bytes is at most 65025, and 65025 + 1
// + 254 = 65280 still fits 16 bits, which the vector version depends on.
unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }  // x / 255 for x up to 65535

/// Per byte of a pixel: what the blended source adds, and what the pixel beneath is multiplied by.
struct Terms {
    std::uint8_t add[4];
    unsigned keep;  ///< 255 − the source's alpha
};

/// A source pixel's bytes as SDL's generic blend uses them: tinted, then premultiplied by alpha.
Terms DividedTerms(const std::uint8_t* s, const std::uint8_t* tint) {
    // With a white tint, colour 200 at alpha 128 gives a = 128, add = 200 * 128 / 255 = 100 and
    // keep = 127.
    unsigned a = Div255(unsigned(s[alphaLane]) * tint[alphaLane]);
    Terms t{};
    for (int k = 0; k < 3; ++k) t.add[k] = std::uint8_t(Div255(Div255(unsigned(s[k]) * tint[k]) * a));
    t.add[alphaLane] = std::uint8_t(a);
    t.keep = 255 - a;
    return t;
}

void BlendDivided(std::uint8_t* d, const Terms& t) {
    // The sum cannot pass 255: the added part is at most a and the kept part at most 255 - a.
    // Adding 100 over a byte of 50 with keep 127 gives 100 + 24 = 124.
    for (int k = 0; k < 4; ++k) d[k] = std::uint8_t(t.add[k] + Div255(t.keep * d[k]));
}

/// SDL's fast blend of an untinted picture: the source scaled by alpha and the pixel beneath by
/// 255 − alpha, each shifted down by 8 bits; alpha itself by 255. Clear pixels leave what is beneath
/// and opaque ones replace it.
void BlendShifted(std::uint8_t* d, const std::uint8_t* s) {
    unsigned a = s[alphaLane];
    // The two ends need their own cases because the shift loses a step: 200 * 255 >> 8 is 199, so
    // even a clear pixel would darken what lies beneath.
    if (a == 0) return;
    if (a == 255) {
        std::memcpy(d, s, 4);
        return;
    }
    // White at alpha 128 over white gives 127 + 126 = 253 here, where BlendDivided gives 128 + 127
    // = 255. The two roundings are not interchangeable.
    for (int k = 0; k < 4; ++k) {
        unsigned by = k == alphaLane ? 255 : a;
        d[k] = std::uint8_t(((s[k] * by) >> 8) + ((d[k] * (255 - a)) >> 8));
    }
}

/// The tint's bytes in the pixel's order.
void TintBytes(SDL_Color c, Lanes lanes, std::uint8_t* out) {
    out[lanes.r] = c.r;
    out[lanes.g] = c.g;
    out[lanes.b] = c.b;
    out[alphaLane] = c.a;
}

#if defined(__SSE2__)
// The lanes are unsigned 16-bit values, so the shifts must be logical: products above 32767 have
// the top bit set.
__m128i Div255(__m128i x) {
    __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

/// Each pixel's alpha in all four of its 16-bit lanes.
__m128i AlphaInLanes(__m128i p) {
    // Works on two pixels widened to 16 bits per byte, copying lane 3 over the low half and lane 7
    // over the high half.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

/// Four pixels of `s` blended over `d` as BlendShifted does one.
__m128i BlendShifted4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(0xff);
    // Arguments run from the highest lane down, so the set masks land on lanes 7 and 3, the two
    // alphas.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // Blends two widened pixels. Byte products fit 16 bits, so keeping just the low half of each
    // multiplication loses nothing.
    auto half = [&](__m128i sh, __m128i dh) {
        __m128i a = AlphaInLanes(sh);
        __m128i by = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, ff));
        // For a byte, a ^ 0xff equals 255 - a.
        __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(dh, _mm_xor_si128(a, ff)), 8);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sh, by), 8), kept);
    };
    __m128i blended = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                       half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    // Vector code cannot return early per pixel, so all four are blended and masks then put back s
    // where alpha is 255 and d where it is 0, as the scalar cases do.
    __m128i alpha = _mm_srli_epi32(s, 24);
    __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    __m128i out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
}

/// Four pixels of `s`, tinted by `tint` (16-bit lanes, two pixels' worth), blended over `d` as
/// BlendDivided does one.
__m128i BlendDivided4(__m128i s, __m128i d, __m128i tint) {
    const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(0xff);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto half = [&](__m128i sh, __m128i dh) {
        __m128i tinted = Div255(_mm_mullo_epi16(sh, tint));
        __m128i a = AlphaInLanes(tinted);
        __m128i premultiplied = Div255(_mm_mullo_epi16(tinted, a));
        // Premultiplying also multiplied alpha by itself, so the alpha lane is taken from a
        // instead.
        __m128i add = _mm_or_si128(_mm_andnot_si128(alphaLanes, premultiplied), _mm_and_si128(alphaLanes, a));
        return _mm_add_epi16(add, Div255(_mm_mullo_epi16(dh, _mm_xor_si128(a, ff))));
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                            half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}

/// Four pixels of `s` tinted by `tint`, unblended.
__m128i Tint4(__m128i s, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint)),
                            Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint)));
}

// Lane 0 gets tint[0] and the pattern repeats for the second pixel, matching the order in which
// unpacking widens the bytes.
__m128i TintLanes(const std::uint8_t* tint) {
    return _mm_set_epi16(tint[3], tint[2], tint[1], tint[0], tint[3], tint[2], tint[1], tint[0]);
}
#endif
}  // namespace

bool Lanes::Of(const SDL_PixelFormat& format, Lanes& lanes) {
    // A format without an alpha mask is accepted, its highest byte counting as unused.
    if (format.BytesPerPixel != 4 || (format.Amask != 0 && format.Ashift != 24)) return false;
    // A channel must fill eight bits: mask 0x00ff0000 with shift 16 gives byte 2, while a 5-bit or
    // 10-bit channel gives -1 and the format is refused. The output may already be overwritten by
    // then, so use it only after true.
    auto lane = [](Uint32 mask, Uint8 shift) { return mask == Uint32(0xff) << shift ? shift / 8 : -1; };
    lanes = {lane(format.Rmask, format.Rshift), lane(format.Gmask, format.Gshift), lane(format.Bmask, format.Bshift)};
    return lanes.r >= 0 && lanes.g >= 0 && lanes.b >= 0 && lanes.r < 3 && lanes.g < 3 && lanes.b < 3;
}

// The area is not clipped here, unlike in Blit: it must already lie inside the target's rows.
void BlendFill(const PixelRows& to, const SDL_Rect& area, SDL_Color colour, Rounding rounding, Lanes lanes) {
    std::uint8_t c[4], white[4] = {255, 255, 255, 255};
    TintBytes(colour, lanes, c);
    bool divided = rounding == Rounding::Divided;
    if (!divided && colour.a == 0) return;
    // What the colour adds to each byte, and what the pixel beneath keeps.
    Terms t = DividedTerms(c, white);
    // Shifted rounding replaces only the added part; keep is 255 - alpha in both roundings.
    if (!divided)
        for (int k = 0; k < 4; ++k) t.add[k] = std::uint8_t((c[k] * (k == alphaLane ? 255u : colour.a)) >> 8);
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint8_t* d = to.At(area.x, y);
        int n = area.w, i = 0;
        // An opaque colour is copied, since the shifted sum would turn a byte of 200 into 199.
        if (!divided && colour.a == 255) {
            for (; i < n; ++i) std::memcpy(d + i * 4, c, 4);
            continue;
        }
#if defined(__SSE2__)
        // The four bytes are packed lowest first, so byte 0 of the register lines up with byte 0
        // of a pixel.
        __m128i add =
            _mm_set1_epi32(int(Uint32(t.add[0]) | Uint32(t.add[1]) << 8 | Uint32(t.add[2]) << 16 | Uint32(t.add[3]) << 24));
        __m128i keep = _mm_set1_epi16(short(t.keep)), zero = _mm_setzero_si128();
        auto kept = [&](__m128i half) {
            __m128i product = _mm_mullo_epi16(half, keep);
            return divided ? Div255(product) : _mm_srli_epi16(product, 8);
        };
        for (; i + 4 <= n; i += 4) {
            __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4));
            __m128i both = _mm_packus_epi16(kept(_mm_unpacklo_epi8(p, zero)), kept(_mm_unpackhi_epi8(p, zero)));
            // This addition wraps instead of saturating, which is fine because added and kept
            // parts together stay within 255.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), _mm_add_epi8(both, add));
        }
#endif
        for (; i < n; ++i) {
            if (divided)
                BlendDivided(d + i * 4, t);
            else
                BlendShifted(d + i * 4, c);
        }
    }
}

// The two pixel blocks must not overlap, since plain rows go through memcpy.
void Blit(const PixelRows& from, const PixelRows& to, SDL_Point at, const SDL_Rect& clip, SDL_Color tint, bool blend,
          Lanes lanes) {
    SDL_Rect whole{at.x, at.y, from.width, from.height};
    SDL_Rect bounds{0, 0, to.width, to.height};
    SDL_Rect area;
    // Clipping to the target as well as to clip keeps writes in bounds even when clip reaches
    // outside it.
    if (!SDL_IntersectRect(&whole, &clip, &area) || !SDL_IntersectRect(&area, &bounds, &area)) return;
    std::uint8_t t[4];
    TintBytes(tint, lanes, t);
    // The AND of the four bytes is 255 only when each of them is, so a change in any channel or in
    // alpha counts as a tint.
    bool tinted = (t[0] & t[1] & t[2] & t[3]) != 255;
#if defined(__SSE2__)
    __m128i tintLanes = TintLanes(t);
#endif
    for (int y = area.y; y < area.y + area.h; ++y) {
        // Clipped columns are skipped in the source too: with at.x = -3 and the area starting at
        // 0, reading starts at source column 3.
        const std::uint8_t* s = from.At(area.x - at.x, y - at.y);
        std::uint8_t* d = to.At(area.x, y);
        int n = area.w, i = 0;
        if (!blend && !tinted) {
            std::memcpy(d, s, std::size_t(n) * 4);
            continue;
        }
#if defined(__SSE2__)
        // Rows may start at any pixel, so loads and stores are the unaligned kind.
        for (; i + 4 <= n; i += 4) {
            __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4));
            __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4));
            __m128i out = !blend ? Tint4(sp, tintLanes) : tinted ? BlendDivided4(sp, dp, tintLanes) : BlendShifted4(sp, dp);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), out);
        }
#endif
        for (; i < n; ++i) {
            if (!blend) {
                // Without blending, alpha is tinted like the colours and written to the target,
                // with no premultiplying.
                for (int k = 0; k < 4; ++k) d[i * 4 + k] = std::uint8_t(Div255(unsigned(s[i * 4 + k]) * t[k]));
            } else if (tinted) {
                BlendDivided(d + i * 4, DividedTerms(s + i * 4, t));
            } else {
                BlendShifted(d + i * 4, s + i * 4);
            }
        }
    }
}

}  // namespace platform::detail
