#include "core/services/data_storage.h"

#include "core/services/player_data_json.h"
#include "engine/base/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/stored_file.h"
#include "engine/services/whole_file.h"
#include "engine/time/date_time.h"

#include <fmt/format.h>
#include <system_error>

void DataStorage::Init() {
    const auto* registered = GetWorld().GetSystem<engine::DataFolder>();
    folder = registered ? *registered : engine::DataFolder();
    dataPath = folder->Path().string() + "/" + std::string(FileName);
    engine::Log::Info("{} Path: {}", prefix, dataPath);
    LoadData();
    MarkAsInitialized();
}

void DataStorage::LoadData(const std::function<void()>& actionAfterLoad) {
    static constexpr engine::StoredFileWords words{
        .Subject = "[Data Storage] The data at",
        .StartFresh = "started from defaults",
        .LeaveAlone = "starting from defaults that will not be saved, so the file stays as it is"};
    PlayerData = ::PlayerData();
    const engine::StoredFileRead read = engine::ReadStoredFile(
        dataPath, words,
        [this](const std::string& text) {
            // The defaults, then the file, as one line each (the file cut to a readable length).
            engine::Log::Info(PlayerDataToText(::PlayerData()));
            engine::Log::Info(engine::ClippedForLog(text));
            PlayerData = PlayerDataFromFileText(text);
        },
        DamagedCopyNameNow());
    writable = read != engine::StoredFileRead::LeftAlone;
    if (read == engine::StoredFileRead::Missing) {
        engine::Log::Info("{} Creating new data at path: {}", prefix, dataPath);
    } else if (read == engine::StoredFileRead::Read) {
        engine::Log::Info("{} Loaded", prefix);
        if (actionAfterLoad) actionAfterLoad();
    }
}

void DataStorage::SaveData() {
    if (!folder) {
        engine::Log::Error("{} Not saved: the store has not started", prefix);
        return;
    }
    if (!writable) {
        engine::Log::Error("{} Not saved: {} could not be moved aside and stays as it is", prefix, dataPath);
        return;
    }
    const std::string text = PlayerDataToText(PlayerData);
    // Only a long text read from a file makes the record this large; a larger file would not read back.
    if (text.size() > engine::LargestReadFile) {
        engine::Log::Error(
            "{} Not saved: the record would take {} bytes, more than the {} a start reads; the "
            "file keeps the record saved last",
            prefix, text.size(), engine::LargestReadFile);
        return;
    }
    folder->Ensure();
    try {
        engine::WriteFileAtomically(dataPath, text);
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

engine::DamagedCopyName DataStorage::DamagedCopyNameNow() const {
    const engine::DateTime now = engine::DateTime::Utc(GetWorld().Clock().WallTime());
    const std::filesystem::path original(dataPath);
    return {.Stem = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", original.stem().string(),
                                now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second),
            .Extension = original.extension().string()};
}
