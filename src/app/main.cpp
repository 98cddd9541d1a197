#include "data_folder_in_use.h"
#include "engine/base/log.h"
#include "engine/platform/device_profile.h"
#include "engine/sdl/message_window.h"
#include "game/game_manager.h"
#include "game_host.h"
#include "options.h"
#ifndef __EMSCRIPTEN__
#include "speak_command.h"
#include "worksheet_command.h"
#endif

#include <exception>
#include <fmt/format.h>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    AppOptions options;
    try {
        options = ParseOptions(arguments);
    } catch (const OptionError& error) {
        std::cerr << "dictation: " << error.what() << "\nTry 'dictation --help'.\n";
        return 2;
    }
    if (options.ShowHelp) {
        std::cout << UsageText();
        return 0;
    }
    if (options.ShowVersion) {
        std::cout << "dictation " << GameManager::Version << "\n";
        return 0;
    }
    if (options.ListDevices) {
        for (const auto& profile : engine::DeviceProfile::All())
            std::cout << fmt::format("{:<18}{}\n", profile.Name, profile.Description);
        return 0;
    }
    if (options.Speak) {
#ifdef __EMSCRIPTEN__
        std::cerr << "dictation: a page has no 'speak' command\n";
        return 2;
#else
        return RunSpeakCommand(*options.Speak);
#endif
    }
    if (options.Worksheet) {
#ifdef __EMSCRIPTEN__
        std::cerr << "dictation: a page has no 'worksheet' command\n";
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
        if (!GameHost::RunsHeadless(options))
            engine::ShowMessageWindow(engine::SdlAppSetup().Title, DataFolderInUseText());
        return DataFolderInUse::ExitCode;
    } catch (const std::exception& error) {
        engine::Log::Error("[App] cannot run: {}", error.what());
        return 1;
    }
}
