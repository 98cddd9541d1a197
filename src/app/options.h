#pragma once

#include "game/speech/reading_pace.h"
#include "game/worksheet/worksheet_format.h"

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
struct DeviceProfile;
}

// "dictation speak": a catalogue dictation, or a shared one by its code, read aloud into a WAV file.
struct SpeakOptions {
    int Id = -1;
    // A share code (or a link holding one), read and found whole; in place of Id.
    std::string Code;
    // A language code of the game ("en", "ru", ...).
    std::string Language;
    ReadingPace Pace = ReadingPace::Normal;
    std::filesystem::path Out;
};

// "dictation worksheet": a catalogue dictation, every one, or a shared one, as printable cards in a PDF.
struct WorksheetOptions {
    int Id = -1;
    bool All = false;
    std::string Code;
    std::string Language;
    WorksheetFormat Format;
    std::filesystem::path Out;
};

// What the command line asked for.
struct AppOptions {
    bool Headless = false;
    // Frames to run before the program ends; absent runs until the window closes.
    std::optional<int> Frames;
    std::optional<std::filesystem::path> Screenshot;
    std::optional<std::filesystem::path> ShotsFolder;
    std::optional<std::filesystem::path> ScriptSessionFolder;
    std::string Device = "desktop";
    // A profile of the caller's own in place of Device, for benchmarks at sizes no shipped profile has;
    // it must outlive the run.
    const engine::DeviceProfile* CustomDevice = nullptr;
    // "--window WxH": the window's size in pixels; absent takes the device's shape.
    std::optional<std::pair<int, int>> WindowSize;
    // "--device help": list the device profiles instead of running.
    bool ListDevices = false;
    std::optional<std::filesystem::path> DataFolder;
    std::optional<std::filesystem::path> SettingsFile;
    // Opens the widget gallery instead of the game (for work on the UI toolkit).
    bool Gallery = false;
    // With --shots: the catalogue's pictures on a few pages instead of the game's pages.
    bool ContactSheet = false;
    // With --shots: the game's pages in these languages only (their codes); empty takes every language.
    std::vector<std::string> ShotLanguages;
    // "speak ...": write a dictation read aloud instead of playing.
    std::optional<SpeakOptions> Speak;
    // "worksheet ...": write a dictation's cards as a PDF instead of playing.
    std::optional<WorksheetOptions> Worksheet;
    // "--open CODE": a friend's share code (or a link holding one), read and found whole.
    std::optional<std::string> OpenCode;
    bool ShowHelp = false;
    bool ShowVersion = false;
};

// A command line that cannot be run; the message is one line for the player.
class OptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's name. Values follow their option ("--frames 10") or are joined to it
// ("--frames=10"). Throws OptionError.
AppOptions ParseOptions(std::span<const std::string_view> arguments);

std::string UsageText();
