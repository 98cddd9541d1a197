// The game's sound goes through SDL's Web Audio context (Module.SDL2.audioContext), which a browser keeps
// suspended until the player has touched the page. Phones count a finger lifted (touchend, pointerup, the
// click after it) as that touch, not the finger landing, so the context is resumed on those; it is
// suspended while the page is hidden, so a tab in the background stays quiet. A running context asks the
// game for samples dozens of times a second, most of what an idle page would cost, so it is suspended too
// once nothing has sounded for a few seconds; the next touch or sound resumes it.
(function () {
  const quietGraceMs = 3000;
  // When the last sound started ends (Infinity while a loop plays).
  let soundEndsAt = 0;
  let quietTimer = 0;

  function soundContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  function resumeSound() {
    const context = soundContext();
    if (!context || document.hidden || context.state !== "suspended") return;
    context.resume().catch(function (error) { console.warn("[Sound] the browser kept the sound off: " + error); });
    suspendOnceQuiet();
  }

  function suspendOnceQuiet() {
    clearTimeout(quietTimer);
    if (soundEndsAt === Infinity) return;
    quietTimer = setTimeout(function () {
      const context = soundContext();
      if (context && context.state === "running" && performance.now() >= soundEndsAt) context.suspend();
    }, Math.max(0, soundEndsAt - performance.now()) + quietGraceMs);
  }

  // A page the player has touched may start its sound again without a touch.
  function touchedBefore() {
    return navigator.userActivation === undefined || navigator.userActivation.hasBeenActive;
  }

  Module.soundStarted = function (seconds) {
    soundEndsAt = Math.max(soundEndsAt, performance.now() + seconds * 1000);
    if (touchedBefore()) resumeSound();
    suspendOnceQuiet();
  };

  Module.soundStopped = function () {
    soundEndsAt = performance.now();
    suspendOnceQuiet();
  };

  // Capture: the game's own handlers stop some events from reaching the document.
  for (const name of ["touchend", "pointerup", "click", "keydown"])
    window.addEventListener(name, resumeSound, { capture: true, passive: true });

  document.addEventListener("visibilitychange", function () {
    const context = soundContext();
    if (!context) return;
    if (document.hidden) {
      if (context.state === "running") context.suspend();
    } else if (touchedBefore()) {
      // Back in view: the player has touched the page before, so the browser lets the sound go on.
      resumeSound();
    }
  });
})();
