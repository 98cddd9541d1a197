#include "game/content/line_end.h"

#include "engine/base/log.h"

#include <algorithm>

size_t LineEndReader::Skip(std::string_view text, size_t position) {
    const std::string_view rest = text.substr(std::min(position, text.size()));
    if (rest.starts_with("\r\n")) return position + 2;
    // The end of the text is no damage here: the reader looks for what should follow.
    if (rest.empty()) return position + 2;
    const bool lone = rest.front() == '\n' || rest.front() == '\r';
    if (!warned) {
        warned = true;
        engine::Log::Warning("[Resources] {} has a line end that is not CR LF at byte {}; read as {}", what,
                             position, lone ? "a line end" : "two skipped characters");
    }
    return position + (lone ? 1 : 2);
}
