// Plays levels headless for the pacing report (tools/levels/pacing), one JSON line per level:
//   bricklight_pacing --player casual --seed 2 --size 1080x2340 --notch 100 --from 1 --to 10
//   {"level":1,"player":"casual","seed":2,"result":"won","stars":3,"seconds":41.26,"livesLost":0}
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "tests/support/PacingPlay.h"

namespace {

// The defaults stand for every option left out: the expert player, seed 1, a 1080 × 1920 screen
// without a notch and levels 1 to 200.
struct Request {
    bool casual = false;
    std::uint64_t seed = 1;
    testing_support::PhoneScreen screen{1080, 1920, 0};
    int from = 1, to = 200;
    long long maxSteps = 60000;
};

// The whole text has to be the number: "12a", an empty text and a value too large for T all fail.
template <typename T>
bool Number(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Splits at the first x, so "1080x2340" gives 1080 and 2340, while "1080x2340x2" fails because
// "2340x2" is no number.
bool Size(std::string_view text, testing_support::PhoneScreen& screen) {
    std::size_t x = text.find('x');
    return x != std::string_view::npos && Number(text.substr(0, x), screen.width) && Number(text.substr(x + 1), screen.height) &&
           screen.width > 0 && screen.height > 0;
}

bool Parse(int argc, char** argv, Request& request) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view name = argv[i], value = argv[i + 1];
        // The comma expression stores the choice first and then yields whether the name was a
        // known one.
        bool ok = name == "--player"      ? (request.casual = value == "casual", value == "casual" || value == "expert")
                  : name == "--seed"      ? Number(value, request.seed)
                  : name == "--size"      ? Size(value, request.screen)
                  : name == "--notch"     ? Number(value, request.screen.notch)
                  : name == "--from"      ? Number(value, request.from)
                  : name == "--to"        ? Number(value, request.to)
                  : name == "--max-steps" ? Number(value, request.maxSteps)
                                          : false;
        if (!ok) {
            std::fprintf(stderr, "bricklight_pacing: bad option %s %s\n", argv[i], argv[i + 1]);
            return false;
        }
    }
    // The program's name plus whole pairs makes argc odd; an even count means an option without
    // its value, which the loop passes over. The range is checked after the loop because --from
    // and --to may come in either order.
    if (argc % 2 == 0 || request.from < 1 || request.to > 200 || request.from > request.to) {
        std::fprintf(stderr,
                     "usage: bricklight_pacing [--player expert|casual] [--seed N] [--size WxH] [--notch PX]"
                     " [--from N] [--to N] [--max-steps N]\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    if (!Parse(argc, argv, request)) return 2;
    // An empty sink drops the log lines, so they cannot mix with the JSON.
    platform::SetLogSink([](platform::LogLevel, std::string_view) {});
    for (int level = request.from; level <= request.to; ++level) {
        auto run = testing_support::PlayForPacing(level, request.casual, request.seed, request.screen, request.maxSteps);
        std::printf(
            "{\"level\":%d,\"player\":\"%s\",\"seed\":%llu,\"result\":\"%s\",\"stars\":%d,\"seconds\":%.2f,"
            "\"livesLost\":%d}\n",
            level, request.casual ? "casual" : "expert", static_cast<unsigned long long>(request.seed), run.result.c_str(),
            run.stars, run.seconds, run.livesLost);
        // Each level's line goes out as soon as it is played, so a reader on a pipe can follow a
        // long run, and finished lines survive if a later level crashes.
        std::fflush(stdout);
    }
    return 0;
}
