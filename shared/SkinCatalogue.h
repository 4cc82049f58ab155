#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A skin category: its word (the first folder of its pictures' paths), the owned list of the
/// profile it maps to, and its slot in `selectedobject`.
struct SkinCategory {
    std::string_view name;
    int slot;
    std::vector<std::string_view> skins;  ///< the catalogue shown on its store tab, in order
};

/// The four categories with their catalogues.
inline const std::array<SkinCategory, 4>& SkinCategories() {
    static const std::array<SkinCategory, 4> categories{{
        {"Toplar", 0, {"main0",   "main1",    "main2",     "main3",  "main5", "main6", "main7", "NewFolder", "NewFolder1",
                       "main001", "main0001", "main00001", "main01", "nm1",   "nm2",   "nm3",   "nm4",       "nm6",
                       "nm7",     "nm8",      "nm9",       "nm10",   "nm11",  "nm12",  "nm13",  "nm14"}},
        {"Tahtalar", 1, {"main", "mavi", "mor", "turuncu", "yeşil", "ykırmızı", "ymavi", "ymor", "yturuncu", "yyeşil"}},
        {"Tuslar", 2, {"amain", "astoree", "az"}},
        {"Arkaplanlar", 3, {"Arkamain", "Arkaoldmain", "Arkamavi", "Arkayeşil", "Arkasarı", "Arkamor", "ArkaEski"}},
    }};
    return categories;
}

/// The category named `name` ("Toplar", "Tahtalar", "Tuslar", "Arkaplanlar"), or nullptr.
inline const SkinCategory* FindSkinCategory(std::string_view name) {
    for (const SkinCategory& category : SkinCategories())
        if (category.name == name) return &category;
    return nullptr;
}

/// Price of every skin in coins (0: free for a rewarded ad), in the order the table is filled.
inline const std::vector<std::pair<std::string_view, int>>& SkinPrices() {
    static const std::vector<std::pair<std::string_view, int>> prices{
        {"main0", 0},    {"main1", 0},       {"main2", 0},      {"main3", 0},   {"main5", 0},      {"main6", 0},
        {"main7", 500},  {"NewFolder", 500}, {"NewFolder1", 0}, {"amain", 0},   {"astoree", 1500}, {"az", 1500},
        {"main", 0},     {"mavi", 0},        {"mor", 1000},     {"turuncu", 0}, {"yeşil", 0},      {"ykırmızı", 0},
        {"ymavi", 0},    {"ymor", 1000},     {"yturuncu", 0},   {"yyeşil", 0},  {"Arkamain", 0},   {"Arkaoldmain", 0},
        {"Arkamavi", 0}, {"Arkayeşil", 0},   {"Arkasarı", 0},   {"Arkamor", 0}, {"ArkaEski", 0},   {"main001", 0},
        {"main0001", 0}, {"main00001", 0},   {"main01", 0},     {"nm1", 0},     {"nm2", 0},        {"nm3", 0},
        {"nm4", 0},      {"nm6", 0},         {"nm7", 0},        {"nm8", 0},     {"nm9", 0},        {"nm10", 0},
        {"nm11", 0},     {"nm12", 0},        {"nm13", 0},       {"nm14", 0}};
    return prices;
}
