#pragma once

#include "core/modules/module_instance.h"
#include "core/services/player_data.h"
#include "engine/services/damaged_copy.h"
#include "engine/services/data_folder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Keeps the player's record in memory and in "PlayerData.json" in the data folder. Services change
// DataStorage::Instance().PlayerData directly and call SaveData when they have.
//
// The folder is the engine::DataFolder registered with the world (world.Register), or the default one.
class DataStorage final : public VeltorCore::ModuleInstance<DataStorage> {
  public:
    static constexpr std::string_view ClassName = "DataStorage";
    static constexpr std::string_view FileName = "PlayerData.json";

    ::PlayerData PlayerData;

    // Lays the file over a record of defaults. A file that is there but cannot be read as the record is
    // moved aside whole and the defaults are used; when it cannot be moved, nothing is saved over it.
    void LoadData(const std::function<void()>& actionAfterLoad = {});
    // Replaces the file whole through a temp file, so a crash mid-write leaves the old file or the new.
    void SaveData();
    bool IsDataFound() const;

  protected:
    void Init() override;

  private:
    static constexpr std::string_view prefix = "[Data Storage]";

    // "PlayerData.damaged-<YYYYMMDD-HHMMSS>.json" on the world's clock, in UTC.
    engine::DamagedCopyName DamagedCopyNameNow() const;

    std::string dataPath;
    std::optional<engine::DataFolder> folder;
    // Off while a file that could not be moved aside lies there: saving would destroy the player's record.
    bool writable = true;
};
