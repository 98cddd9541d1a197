/*
 * Builds the two messages for a data folder that is already taken: an exception text in English
 * with the folder and exit code, and a localized text for the screen.
 */
#include "data_folder_in_use.h"

#include "engine/localization/localization_service.h"
#include "engine/sdl/sdl_system_language.h"

#include <fmt/format.h>

DataFolderInUse::DataFolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(
          fmt::format("the data folder {} is in use by another copy of the game; this one ends "
                      "without touching it (exit code {})",
                      folder.string(), ExitCode)) {}

std::string DataFolderInUseText() {
    const auto localization = engine::LocalizationService::FromFolder(
        engine::LocalizationService::DefaultFolder(), std::make_unique<engine::SdlSystemLanguage>());
    const std::string language = localization->SystemLanguage();
    // When no available locale has the system's language code, nothing is selected here and the
    // service keeps its own choice.
    for (const engine::Locale& locale : localization->AvailableLocales())
        if (locale.Code == language) localization->SelectLocale(locale);
    return localization->GetLocalizedString("Messages", "DataFolderInUse");
}
