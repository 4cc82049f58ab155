#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

/// Bytes compressed as a raw deflate stream (no header), at the best compression.
std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> bytes);

/// The bytes a raw deflate stream holds; none when it is damaged, does not end where `bytes` end,
/// or would give more than `maxBytes` (a few bytes can claim gigabytes; `tooLarge` then tells so).
std::optional<std::vector<std::uint8_t>> Inflate(std::span<const std::uint8_t> bytes, std::size_t maxBytes,
                                                 bool* tooLarge = nullptr);

/// The CRC-32 of the bytes (the one of zip and PNG).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace platform
