/*
 * Converts between bytes and URL-safe base64 by regrouping 8-bit units into 6-bit ones and back.
 * The decoder accepts only the spelling the encoder would produce, so each byte sequence has
 * exactly one valid text.
 */
#include "platform/codec/Base64Url.h"

namespace platform {
namespace {
// The position of a character is its value, so this order and the ranges in Value must change
// together.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}
}  // namespace

std::string Base64UrlEncode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= std::uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        // A last group of one byte needs 2 characters and one of two bytes needs 3; full groups
        // take 4.
        std::size_t chars = std::min<std::size_t>(4, bytes.size() - i + 1);
        for (std::size_t k = 0; k < chars; ++k) text += kAlphabet[(group >> (18 - 6 * k)) & 63];
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64UrlDecode(std::string_view text) {
    // A single leftover character carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        int v = Value(c);
        if (v < 0) return std::nullopt;
        group = (group << 6) | std::uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(std::uint8_t(group >> bits));
            // Dropping the bits already written leaves only the remainder: "TQ" yields byte 77 and
            // remainder 0, while "TR" yields 77 and remainder 1 and is refused.
            group &= (1u << bits) - 1;
        }
    }
    // The bits left over are the padding of the last character: an encoder writes them as zeros.
    if (group != 0) return std::nullopt;
    return bytes;
}

}  // namespace platform
