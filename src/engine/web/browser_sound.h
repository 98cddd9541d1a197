#pragma once

namespace engine::web {

// Tells the page how long the sound it just started lasts (infinity for a loop), or that a sound was
// stopped: the page suspends its audio context once nothing has sounded for a while, since a running one
// asks the game for samples dozens of times a second, and resumes it for the next sound.
void SoundStarted(double seconds);
void SoundStopped();

} // namespace engine::web
