#pragma once

#include "engine/input/input.h"
#include "engine/math/vector2.h"

#include <functional>

namespace engine {

// A player's tap and drag, frame by frame through the world's input, for what plays the game from outside
// (the shots, the scripted session). `wait(frames)` lets that many frames run. Each gesture ends with
// SettleFrames.
using WaitFrames = std::function<void(int frames)>;

// Frames for a press animation to finish and a page's first draw to settle.
inline constexpr int SettleFrames = 20;

// Over the point, a press, and the release two frames later.
void TapPointer(Input& input, Vector2 at, const WaitFrames& wait);
// A press at `from`, the pointer moved by `by` over twelve frames, and the release there.
void DragPointer(Input& input, Vector2 from, Vector2 by, const WaitFrames& wait);

} // namespace engine
