/*
 * Sends each log line through one shared spdlog logger, which hands it to the console on stderr
 * and to the sink of every living LogCapture. A capture adds its sink when built and removes it
 * when destroyed, and its queries work on a copy of the lines taken under the sink's lock.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <mutex>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <execinfo.h>
#endif

namespace engine {

namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

LogLevel FromSpdlog(spdlog::level::level_enum level) {
    // Critical counts as an error too, while trace and debug fall through to Info.
    if (level >= spdlog::level::err) return LogLevel::Error;
    if (level == spdlog::level::warn) return LogLevel::Warning;
    return LogLevel::Info;
}

// The console is declared before the logger because members are initialised in that order and the
// logger is built from it.
struct Logger {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger = std::make_shared<spdlog::logger>("dictation", console);

    Logger() {
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        logger->set_level(spdlog::level::info);
    }
};

Logger& TheLogger() {
    // Built on first use, so code that logs during static initialisation still finds a complete
    // logger.
    static Logger instance;
    return instance;
}

} // namespace

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    // Reads and clears take the sink's own lock, the one spdlog holds while it writes a line.
    std::vector<LogLine> Snapshot() {
        std::lock_guard lock(mutex_);
        return lines;
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        lines.clear();
    }

  protected:
    // The base sink already holds mutex_ here, and locking it again would deadlock. The payload is
    // only a view into the message, so it is copied, without the console's time and level prefix.
    void sink_it_(const spdlog::details::log_msg& message) override {
        lines.push_back(
            {FromSpdlog(message.level), std::string(message.payload.begin(), message.payload.end())});
    }
    void flush_() override {}

  private:
    std::vector<LogLine> lines;
};

std::string ClippedForLog(std::string_view value, size_t limit) {
    if (value.size() <= limit) return std::string(value);
    // With limit 4, "abcé" has 5 bytes and byte 4 is the second half of the é, so the cut moves
    // back to 3 and the result is "abc... (2 more bytes)". The suffix comes on top of the limit.
    size_t cut = limit;
    // Back off continuation bytes so a UTF-8 character is never split.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("{}... ({} more bytes)", value.substr(0, cut), value.size() - cut);
}

void Log::Write(LogLevel level, std::string_view message) {
    // The message goes in as an argument, not as the format, so braces in it are printed as they
    // are.
    TheLogger().logger->log(ToSpdlog(level), "{}", message);
}

#ifdef __EMSCRIPTEN__
// The page has no execinfo: the browser writes the trace, with the wasm functions' names.
std::string Log::StackTrace() {
    constexpr int flags = EM_LOG_C_STACK | EM_LOG_JS_STACK;
    // The first call has no buffer and only asks for the size; the second fills the text, and the
    // terminator is then cut off.
    std::string text(static_cast<size_t>(emscripten_get_callstack(flags, nullptr, 0)), '\0');
    const int written = emscripten_get_callstack(flags, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(std::max(written - 1, 0)));
    return text;
}
#else
std::string Log::StackTrace() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    // Starts at 1 to leave out the frame of StackTrace itself.
    for (int i = 1; i < count; ++i) {
        text += symbols ? symbols[i] : "?";
        text += '\n';
    }
    // The array and its strings are one allocation, so this single free releases them all; it is
    // also fine on null, when each frame was written as "?".
    free(symbols);
    return text;
}
#endif

void Log::SetConsoleEnabled(bool enabled) {
    // Only the console sink's level changes, so captures go on receiving lines.
    TheLogger().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

LogCapture::LogCapture() : sink(std::make_shared<Sink>()) {
    // spdlog does not lock its list of sinks, so captures must come and go while no other thread
    // is logging.
    TheLogger().logger->sinks().push_back(sink);
}

LogCapture::~LogCapture() {
    auto& sinks = TheLogger().logger->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::vector<LogLine> LogCapture::Lines() const {
    return sink->Snapshot();
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (const auto& line : Lines()) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : Lines())
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    // One copy is kept because begin and end must come from the same vector, and each call to
    // Lines makes a new one.
    const auto lines = Lines();
    return std::count_if(lines.begin(), lines.end(),
                         [level](const LogLine& line) { return line.level == level; });
}

void LogCapture::Clear() {
    sink->Reset();
}

} // namespace engine
