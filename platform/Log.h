#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes one line to the log (stderr by default; debug lines there only in builds without NDEBUG).
/// Every line names the file or object concerned.
void Log(LogLevel level, std::string_view line);
inline void LogDebug(std::string_view line) { Log(LogLevel::Debug, line); }
inline void LogInfo(std::string_view line) { Log(LogLevel::Info, line); }
inline void LogWarning(std::string_view line) { Log(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { Log(LogLevel::Error, line); }

using LogSink = std::function<void(LogLevel, std::string_view)>;
/// Replaces where log lines go (tests capture them); an empty sink restores stderr.
void SetLogSink(LogSink sink);

}  // namespace platform
