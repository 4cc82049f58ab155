/*
 * Compresses and restores byte blocks with zlib, each in a single call on a buffer sized
 * beforehand, and computes checksums. Both directions must use the same raw window setting, or
 * Inflate cannot read what Deflate wrote.
 */
#include "platform/codec/Deflate.h"

#include <zlib.h>

#include <climits>

namespace platform {
namespace {
constexpr int kRawWindow = -15;  // raw deflate: no zlib header or trailer, the code has its own checksum
}

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindow, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound gives the worst-case size, so one call with Z_FINISH can complete the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, uLong(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    int result = deflate(&stream, Z_FINISH);
    // Even empty input compresses to a few bytes, so an empty result means failure.
    out.resize(result == Z_STREAM_END ? stream.total_out : 0);
    deflateEnd(&stream);
    return out;
}

std::optional<std::vector<std::uint8_t>> Inflate(std::span<const std::uint8_t> bytes, std::size_t maxBytes, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    // zlib counts buffer space in uInt; the strict limit on maxBytes leaves room for the extra
    // byte.
    if (bytes.size() > UINT_MAX || maxBytes >= UINT_MAX) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, kRawWindow) != Z_OK) return std::nullopt;
    // One byte of room beyond the cap tells a stream that is too long from one that just fits.
    std::vector<std::uint8_t> out(maxBytes + 1);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    int result = inflate(&stream, Z_FINISH);
    // The stream must end, use up all input and stay within the cap: with maxBytes 10, an 11-byte
    // result fills the spare byte and is refused as too large.
    bool whole = result == Z_STREAM_END && stream.avail_in == 0 && stream.total_out <= maxBytes;
    if (tooLarge) *tooLarge = stream.total_out > maxBytes;
    out.resize(stream.total_out);
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // The inner call with a null buffer returns the starting value of the checksum.
    return std::uint32_t(crc32(crc32(0, nullptr, 0), bytes.data(), uInt(bytes.size())));
}

}  // namespace platform
