#pragma once

#include <fmt/format.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Room for any value worth reading in a log; a file's whole text or a pasted name is cut to this.
inline constexpr size_t LongestLoggedValue = 1024;

// `value` as a log line may carry it: whole when short, otherwise cut at a character boundary with the
// number of bytes left out, so one hostile value cannot flood the log.
std::string ClippedForLog(std::string_view value, size_t limit = LongestLoggedValue);

// The game's log: one line per notable step, on spdlog.
class Log {
  public:
    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // The current call stack as text, one frame a line.
    static std::string StackTrace();

    // Silences the console output (tests keep only their capture sinks).
    static void SetConsoleEnabled(bool enabled);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line written while it lives, so tests can read the log line by line.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear();

  private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

} // namespace engine
