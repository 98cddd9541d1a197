#pragma once

#include "core/core_world.h"
#include "core/modules/module_manager.h"
#include "engine/localization/i_system_language.h"
#include "engine/localization/localization_service.h"
#include "engine/services/data_folder.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"
#include "support/lent_systems.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A device whose language list a test sets.
class FixedSystemLanguage final : public engine::ISystemLanguage {
  public:
    explicit FixedSystemLanguage(std::vector<std::string> tags) : tags(std::move(tags)) {}
    std::vector<std::string> PreferredLanguages() const override { return tags; }

  private:
    std::vector<std::string> tags;
};

// The boot screen's world with the player's files in a fresh folder, or in the folder of an earlier run
// when a test boots twice; a test that needs locales gives the world a localization service.
class ServiceWorld : public CoreWorld {
  public:
    explicit ServiceWorld(std::shared_ptr<TempFolder> folder = std::make_shared<TempFolder>())
        : folder(std::move(folder)) {
        systems.Lend(dataFolder);
    }

    // The shipped locales, on a device set to `systemLanguages`.
    void UseShippedLocales(std::vector<std::string> systemLanguages) {
        UseLocalization(engine::LocalizationService::FromFolder(
            engine::LocalizationService::DefaultFolder(),
            std::make_unique<FixedSystemLanguage>(std::move(systemLanguages))));
    }
    void UseLocalization(std::unique_ptr<engine::LocalizationService> service) {
        systems.TakeBack<engine::LocalizationService>();
        localization = std::move(service);
        systems.Lend(*localization);
    }

    // Starts the modules through the manager the way the boot screen does and steps frames until all have
    // reported; false if they had not after `maxFrames`.
    bool Boot(const ModuleRefs& modules, int maxFrames = 10) {
        bool allDone = false;
        VeltorCore::ModuleManager manager(modules);
        VeltorCore::ModuleManager::OnAllInitialized.Add([&allDone] { allDone = true; });
        VeltorCore::ModuleManager::StartInitialize();
        for (int frame = 0; frame < maxFrames && !allDone; ++frame) StepFrames(1);
        VeltorCore::ModuleManager::OnAllInitialized.Clear();
        return allDone;
    }

    const std::filesystem::path& Folder() const { return folder->Path(); }
    std::filesystem::path DataFile() const { return Folder() / "PlayerData.json"; }
    void WriteDataFile(std::string_view bytes) const { WriteBytes(DataFile(), bytes); }
    std::string ReadDataFile() const { return ReadBytes(DataFile()); }

    std::shared_ptr<TempFolder> folder;
    engine::DataFolder dataFolder{folder->Path()};
    std::unique_ptr<engine::LocalizationService> localization;
    LentSystems systems{world};
};
