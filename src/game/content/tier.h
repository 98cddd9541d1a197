#pragma once

#include <string_view>

// How hard a picture is to draw, as the list tells the player.
enum class Tier { Easy, Medium, Hard };

// The number of moves of an instruction string: the count and direction pairs after its four
// information characters.
int MoveCount(std::string_view instructions);

// The tier a picture is made for, read from its moves as the catalogue's pictures are sorted: more than
// thirty moves is hard; up to thirty with straight moves only is easy; the rest is medium.
Tier TierOf(std::string_view instructions);
