// The player-data file with its merge over the defaults: either a clear refusal or a record, and the
// record the loader would write back reads back the same.
#include "core/services/player_data_json.h"
#include "engine/services/json_text.h"
#include "fuzz_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    PlayerData record;
    try {
        record = PlayerDataFromFileText(TextOf(data, size));
    } catch (const engine::JsonReadError&) {
        return 0;
    } catch (const PlayerDataFormatError&) {
        return 0;
    }
    const std::string written = PlayerDataToText(record);
    Require(PlayerDataToText(PlayerDataFromFileText(written)) == written,
            "what the loader writes back, it reads back the same");
    return 0;
}
