// Fuzzes the records codec with a record of every field kind it supports. Rule: whatever the text,
// a read that succeeds gives a record whose written text reads back to itself (read -> write ->
// read is stable), and the written text is one line of JSON.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/records/RecordRead.h"
#include "platform/records/RecordWrite.h"

namespace {

using platform::Member;

struct Inner {
    int n = 7;
    std::optional<std::string> s = "x";
};
auto RecordMembers(const Inner*) { return std::tuple{Member{"n", &Inner::n}, Member{"s", &Inner::s}}; }

struct Everything {
    bool flag = true;
    int count = 5;
    float speed = 1.5f;
    std::optional<std::string> name = "a";
    std::string tag = "t";
    std::vector<int> numbers{1, 2};
    std::vector<std::string> words{"w"};
    std::array<int, 3> slots{1, 2, 3};
    std::array<float, 2> pair{0.1f, 300};
    Inner inner;
    std::vector<Inner> inners;
    std::optional<std::vector<Inner>> maybe;
};
auto RecordMembers(const Everything*) {
    return std::tuple{
        Member{"flag", &Everything::flag},   Member{"count", &Everything::count},   Member{"speed", &Everything::speed},
        Member{"name", &Everything::name},   Member{"tag", &Everything::tag},       Member{"numbers", &Everything::numbers},
        Member{"words", &Everything::words}, Member{"slots", &Everything::slots},   Member{"pair", &Everything::pair},
        Member{"inner", &Everything::inner}, Member{"inners", &Everything::inners}, Member{"maybe", &Everything::maybe}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::SetLogSink([](platform::LogLevel, std::string_view) {}), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Everything first;
    if (!platform::ReadRecord(text, first)) return 0;
    const std::string written = platform::WriteRecord(first);
    if (written.find('\n') != std::string::npos) std::abort();
    Everything second;
    platform::ReadResult again = platform::ReadRecord(written, second);
    if (!again || !again.complete) std::abort();
    if (platform::WriteRecord(second) != written) std::abort();
    return 0;
}
