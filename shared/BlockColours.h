#pragma once
#include <array>
#include <string_view>

/// The colour names of standard blocks in level files, in colour-index order: the order of the
/// level builder's face lists, and the folder names of block faces, cracks and shatter frames.
inline constexpr std::array<std::string_view, 11> kBlockColours{
    "denizmavi", "kırmızı", "mavi", "mavimor", "mavisarı", "mor", "renk", "sarı", "sarıturuncu", "yeşil", "yeşilmor"};
