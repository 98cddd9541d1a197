#pragma once

// Keeps the GPU drivers that are loaded now (Mesa's "<...>/dri/*.so") in memory until the process ends.
// Sanitizer builds only: the leak check runs after the drivers would be unloaded, and what they still
// hold then looks lost.
void KeepGraphicsDriversLoaded();
