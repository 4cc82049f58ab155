#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Bytes as text of the URL-safe base64 alphabet (A–Z, a–z, 0–9, "-", "_"), without padding:
/// it travels in an address, a chat message or a file name unchanged.
std::string Base64UrlEncode(std::span<const std::uint8_t> bytes);

/// The bytes of such text; none when it holds another character or its length cannot be one
/// that Base64UrlEncode gives.
std::optional<std::vector<std::uint8_t>> Base64UrlDecode(std::string_view text);

}  // namespace platform
