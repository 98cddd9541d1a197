#pragma once

#include <cstddef>
#include <string_view>

// The line end after an entry of a built-in text resource. The resources are shipped with CR LF; a lone
// LF or CR (an editor's doing) is taken as a line end too, so no entry loses its first letter. Anything
// else is skipped as two characters, as the format has it. Every line end that is not CR LF is logged
// once per resource.
class LineEndReader {
  public:
    // `what` names the resource in the log line ("the catalogue", "text table \"01\"").
    explicit LineEndReader(std::string_view what) : what(what) {}

    // The position after the line end that starts at `position`.
    size_t Skip(std::string_view text, size_t position);

  private:
    std::string_view what;
    bool warned = false;
};
