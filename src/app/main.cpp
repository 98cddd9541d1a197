/*
 * Takes the program from its command line to its exit code. The arguments become an AppOptions,
 * and the first request found in it decides the run: help, version, device list, the 'speak' or
 * 'worksheet' command, or else a GameHost that plays the game. A refused command line ends with 2
 * and a failed start or run with 1, while a data folder held by another copy has an exit code of
 * its own.
 */
#include "assets_location.h"
#include "data_folder_in_use.h"
#include "engine/base/log.h"
#include "engine/platform/device_profile.h"
#include "engine/sdl/message_window.h"
#include "engine/services/assets_folder.h"
#include "game/game_manager.h"
#include "game_host.h"
#include "options.h"
#ifndef __EMSCRIPTEN__
#include "speak_command.h"
#include "worksheet_command.h"
#endif

#include <cstdio>
#include <exception>
#include <fmt/format.h>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    AppOptions options;
    try {
        options = ParseOptions(arguments);
    } catch (const OptionError& error) {
        fmt::print(stderr, "dictation: {}\nTry 'dictation --help'.\n", error.what());
        return 2;
    }
    if (options.ShowHelp) {
        fmt::print("{}", UsageText());
        return 0;
    }
    if (options.ShowVersion) {
        fmt::print("dictation {}\n", GameManager::Version);
        return 0;
    }
    if (options.ListDevices) {
        for (const auto& profile : engine::DeviceProfile::All())
            fmt::print("{:<18}{}\n", profile.Name, profile.Description);
        return 0;
    }
#ifndef __EMSCRIPTEN__
    // The folder is set before the commands and the host start. Help, version and the device list
    // have returned by now, so they answer even when the assets are missing.
    try {
        engine::UseAssetsFolder(FindAssetsFolder(AssetsSearchOfThisRun(options.AssetsFolder)));
    } catch (const AssetsMissing& missing) {
        engine::Log::Error("[App] {}", missing.what());
        return 1;
    }
#endif
    if (options.Speak) {
#ifdef __EMSCRIPTEN__
        std::fputs("dictation: a page has no 'speak' command\n", stderr);
        return 2;
#else
        return RunSpeakCommand(*options.Speak);
#endif
    }
    if (options.Worksheet) {
#ifdef __EMSCRIPTEN__
        std::fputs("dictation: a page has no 'worksheet' command\n", stderr);
        return 2;
#else
        return RunWorksheetCommand(*options.Worksheet);
#endif
    }
    try {
        GameHost host(options);
        return host.Run();
    } catch (const DataFolderInUse& busy) {
        engine::Log::Error("[App] {}", busy.what());
        // A headless run gets only the log line and the exit code, so a script is not held up by a
        // window.
        if (!GameHost::RunsHeadless(options))
            engine::ShowMessageWindow(engine::SdlAppSetup().Title, DataFolderInUseText());
        return DataFolderInUse::ExitCode;
    } catch (const std::exception& error) {
        engine::Log::Error("[App] cannot run: {}", error.what());
        return 1;
    }
}
