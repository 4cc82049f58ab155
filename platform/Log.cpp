/*
 * Sends each log line either to an installed sink or to stderr, never to both.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform {
namespace {
// A function-local static is built on first use, so logging works even during the start-up of
// other globals.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log(LogLevel level, std::string_view line) {
    if (Sink()) {
        Sink()(level, line);
        return;
    }
#ifdef NDEBUG
    // A release build keeps its players' consoles free of developer chatter.
    if (level == LogLevel::Debug) return;
#endif
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

}  // namespace platform
