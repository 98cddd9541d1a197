#pragma once

#include <string>

// Colour help in the puzzle: a shape for each of its eight colours, on the block and beside the word, so a
// player who cannot tell two colours apart still finds the block the word names.
inline constexpr std::string_view ColourHelpKey = "ColorHelp";

// The sprite of the shape that goes with palette colour `colour` (0..7).
inline std::string ColourShapeSprite(int colour) {
    return "shape_" + std::to_string(colour);
}

// Under colour help a decoy is at least this far (CIEDE2000) from the true colour for normal, protan and
// deutan eyes alike.
inline constexpr double ColourHelpDecoyDistance = 20;
