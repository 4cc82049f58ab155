// Fuzzes the level code reader. An input starting with "T" is the rest as pasted text (a code, a
// link, anything); any other input is the level inside a code, framed as the game frames one (its
// version, compressed, its checksum), so that the fuzzer reaches past the checksum into the
// reader of the level itself. Rules: a refused code says why and gives nothing; a level taken is
// within the caps, travels as a code and as a level file unchanged, and the editor takes it in a
// sound form that is a level of its own, the same whenever it is taken again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/LevelCode.h"
#include "editor/LevelDraft.h"
#include "platform/codec/Base64Url.h"
#include "platform/codec/Deflate.h"
#include "tests/fuzz/FuzzRules.h"
#include "tests/support/LevelChecks.h"

namespace {

using namespace fuzz_rules;

std::string Framed(const std::uint8_t* body, std::size_t size) {
    std::vector<std::uint8_t> packed{level_code::kVersion};
    std::vector<std::uint8_t> compressed = platform::Deflate({body, size});
    packed.insert(packed.end(), compressed.begin(), compressed.end());
    std::uint32_t sum = platform::Crc32(packed);
    for (int i = 0; i < 4; ++i) packed.push_back(std::uint8_t(sum >> (8 * i)));
    return platform::Base64UrlEncode(packed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (ScratchFolder(), true);
    (void)quiet;
    const bool text = size > 0 && data[0] == 'T';
    const std::string code = text ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : Framed(data, size);

    level_code::Decoded read = level_code::Decode(code);
    Check(read.level.has_value() == read.refusal.empty());
    if (!read) return 0;
    const LevelModel& level = *read.level;
    Check(level_code::OverTheCaps(level).empty());

    level_code::Encoded again = level_code::Encode(level);
    Check(bool(again));
    level_code::Decoded back = level_code::Decode(again.code);
    Check(back && testing_support::Difference(*back.level, level).empty());

    std::optional<LevelModel> file = ReadLevelText(WriteLevelText(level), "fuzzed");
    Check(file && testing_support::Difference(*file, level).empty());

    LevelDraft draft = LevelDraft::FromModel(level, "fuzzed");
    LevelModel sound = draft.ToModel();
    Check(testing_support::Unsound(sound).empty());
    Check(LevelDraft::FromModel(sound, "again") == draft);
    Check(bool(level_code::Encode(sound)));
    return 0;
}
