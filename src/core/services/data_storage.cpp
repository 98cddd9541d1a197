/*
 * Reads the player's record from disk at boot and writes it back on request. Init settles the
 * folder and the path that loading and saving both rely on, then loads. A file that cannot be read
 * or understood goes through StartFromDefaults, which resets the record and tries to keep the old
 * content under another name. A missing file also gives defaults, but counts as a normal first
 * start.
 */
#include "core/services/data_storage.h"

#include "core/services/player_data_json.h"
#include "engine/base/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/json_text.h"
#include "engine/services/whole_file.h"
#include "engine/time/date_time.h"

#include <fmt/format.h>
#include <system_error>

void DataStorage::Init() {
    const auto* registered = GetWorld().GetSystem<engine::DataFolder>();
    folder = registered ? *registered : engine::DataFolder();
    dataPath = folder->Path().string() + "/" + std::string(FileName);
    engine::Log::Info("{} Path: {}", prefix, dataPath);
    // Done before the first load or save, when this store has no write of its own under way.
    engine::RemoveLeftoverTempFiles(dataPath);
    LoadData();
    MarkAsInitialized();
}

// The action runs only after an existing file was read and decoded; a new or damaged one returns
// before it.
void DataStorage::LoadData(const std::function<void()>& actionAfterLoad) {
    std::optional<std::string> fileText;
    try {
        fileText = engine::ReadWholeFile(dataPath);
    } catch (const std::system_error& failure) {
        // No text was obtained, so passing none makes StartFromDefaults move the file itself
        // aside.
        StartFromDefaults(failure.what(), std::nullopt);
        return;
    }
    // Nothing is written here; the file first appears with the next SaveData.
    if (!fileText) {
        engine::Log::Info("{} Creating new data at path: {}", prefix, dataPath);
        PlayerData = ::PlayerData();
        return;
    }

    try {
        // The defaults, then the file, as one line each (the file cut to a readable length).
        engine::Log::Info(PlayerDataToText(::PlayerData()));
        engine::Log::Info(engine::ClippedForLog(*fileText));
        PlayerData = PlayerDataFromFileText(*fileText);
    } catch (const engine::JsonReadError& failure) {
        // The text is in memory, so the copy is written from it and the original stays until a
        // save replaces it.
        StartFromDefaults(failure.what(), fileText);
        return;
    } catch (const nlohmann::json::exception& failure) {
        StartFromDefaults(failure.what(), fileText);
        return;
    } catch (const PlayerDataFormatError& failure) {
        StartFromDefaults(failure.what(), fileText);
        return;
    }
    engine::Log::Info("{} Loaded", prefix);
    if (actionAfterLoad) actionAfterLoad();
}

void DataStorage::SaveData() {
    // Init sets the folder, so an empty one means there is no path to write to yet.
    if (!folder) {
        engine::Log::Error("{} Not saved: the store has not started", prefix);
        return;
    }
    folder->Ensure();
    try {
        engine::WriteFileAtomically(dataPath, PlayerDataToText(PlayerData));
    } catch (const std::system_error& failure) {
        // The old file is still whole; the record stays in memory for the next save.
        engine::Log::Error("{} Not saved: {}", prefix, failure.what());
        return;
    }
    engine::Log::Info("{} Saved", prefix);
}

// The error code overload reports a failed check as false instead of throwing.
bool DataStorage::IsDataFound() const {
    std::error_code error;
    return !dataPath.empty() && std::filesystem::exists(dataPath, error);
}

void DataStorage::StartFromDefaults(std::string_view reason, const std::optional<std::string>& bytes) {
    // Reset first, so the record is usable even when keeping a copy fails below.
    PlayerData = ::PlayerData();
    const std::filesystem::path copy = DamagedCopyPath();
    std::string kept;
    try {
        // The bytes as read, or the file itself moved aside when it could not be read at all.
        if (bytes)
            engine::WriteFileAtomically(copy, *bytes);
        else
            std::filesystem::rename(dataPath, copy);
        kept = fmt::format("kept as {}", copy.string());
    } catch (const std::exception& failure) {
        kept = fmt::format("no copy could be kept ({})", failure.what());
    }
    engine::Log::Error("{} The data at {} cannot be read ({}); {}; starting from defaults", prefix, dataPath,
                       engine::ClippedForLog(reason), kept);
}

std::filesystem::path DataStorage::DamagedCopyPath() const {
    const engine::DateTime now = engine::DateTime::Utc(GetWorld().Clock().WallTime());
    const std::filesystem::path original(dataPath);
    const std::string stem =
        fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", original.stem().string(), now.Year,
                    now.Month, now.Day, now.Hour, now.Minute, now.Second);
    // Never over an earlier copy: each damaged file the player had is kept.
    std::filesystem::path copy = original.parent_path() / (stem + original.extension().string());
    std::error_code error;
    // Two copies within one second would share a name, so the second ends in "-2" before the
    // extension and the third in "-3".
    for (int n = 2; std::filesystem::exists(copy, error); ++n)
        copy = original.parent_path() / fmt::format("{}-{}{}", stem, n, original.extension().string());
    return copy;
}
