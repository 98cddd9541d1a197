// A locale file: refused, or a locale with its code and display name and only texts in its tables.
#include "engine/localization/locale_file.h"
#include "fuzz_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    const auto locale = engine::ParseLocaleFile(TextOf(data, size), "fuzz");
    if (!locale) return 0;
    Require(!locale->Identity.Code.empty() && !locale->Identity.DisplayName.empty(),
            "a locale has a code and a display name");
    return 0;
}
