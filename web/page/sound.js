// The game's sound goes through SDL's Web Audio context (Module.SDL2.audioContext), which a browser keeps
// suspended until the player has touched the page. Phones count a finger lifted (touchend, pointerup, the
// click after it) as that touch, not the finger landing, so the context is resumed on those; it is
// suspended while the page is hidden, so a tab in the background stays quiet.
(function () {
  function soundContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  function resumeSound() {
    const context = soundContext();
    if (!context || document.hidden || context.state !== "suspended") return;
    context.resume().catch(function (error) { console.warn("[Sound] the browser kept the sound off: " + error); });
  }

  // Capture: the game's own handlers stop some events from reaching the document.
  for (const name of ["touchend", "pointerup", "click", "keydown"])
    window.addEventListener(name, resumeSound, { capture: true, passive: true });

  document.addEventListener("visibilitychange", function () {
    const context = soundContext();
    if (!context) return;
    if (document.hidden) {
      if (context.state === "running") context.suspend();
    } else if (navigator.userActivation === undefined || navigator.userActivation.hasBeenActive) {
      // Back in view: the player has touched the page before, so the browser lets the sound go on.
      resumeSound();
    }
  });
})();
