// The browser's back (a phone's back gesture among them) does the game's back: the page keeps one history
// entry of its own above the game's, and going back from it tells the game (dictation_browser_back), which
// closes the dialog, returns to the main page or asks whether to quit; the entry is put back at once. Only
// the quit answer leaves (Module.leaveGame), to the page the player came from.
//
// Browsers skip, on back, an entry that a page added before the player touched it, so the entry is added
// during the first touch or key.
(function () {
  // Our entry is told from one a reload left behind by the load that made it.
  const load = Math.random().toString(36).slice(2);
  let guarded = false;
  let leaving = false;

  function guard() {
    if (guarded || leaving) return;
    history.pushState({ dictation: "game", load: load }, "");
    guarded = true;
  }

  // A reload on our entry of before: it is ours again.
  if (history.state && history.state.dictation === "game") {
    history.replaceState({ dictation: "game", load: load }, "");
    guarded = true;
  }

  for (const name of ["touchend", "pointerup", "click", "keydown"])
    window.addEventListener(name, guard, { capture: true, passive: true });

  window.addEventListener("popstate", function (event) {
    if (leaving) return;
    // Forward onto our own entry again: nothing to do.
    if (event.state && event.state.load === load) {
      guarded = true;
      return;
    }
    guarded = false;
    Module.ccall("dictation_browser_back", null, [], []);
    guard();
  });

  Module.leaveGame = function () {
    leaving = true;
    // Past our entry and the game's own; where the game was the tab's first page, there is nowhere to go
    // back to, and only the browser may close the tab.
    history.go(guarded ? -2 : -1);
    setTimeout(function () {
      window.close();
      leaving = false;
    }, 500);
  };
})();
