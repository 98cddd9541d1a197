// Runs before the game starts. The player's data folder lives in the browser's IndexedDB: it is mounted and
// read back before main runs, and every finished save is copied back (Module.persistFiles, called by the
// game). One copy runs at a time; saves made during a copy get one more copy after it.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const dataHome = "/data";
  ENV.XDG_DATA_HOME = dataHome;
  FS.mkdir(dataHome);
  FS.mount(IDBFS, {}, dataHome);
  addRunDependency("data-folder");
  FS.syncfs(true, function (error) {
    if (error) {
      console.error("[Data] cannot read the saved data: " + error);
      window.dictation.persistError = String(error);
    }
    removeRunDependency("data-folder");
  });
});

Module.persistFiles = function () {
  const state = window.dictation;
  state.persistRequested += 1;
  if (!state.persistPending) copyToBrowserStore();
};

function copyToBrowserStore() {
  const state = window.dictation;
  state.persistPending = true;
  const covering = state.persistRequested;
  FS.syncfs(false, function (error) {
    if (error) {
      console.error("[Data] cannot keep the data in the browser: " + error);
      state.persistError = String(error);
    }
    state.persisted = covering;
    if (state.persisted < state.persistRequested) copyToBrowserStore();
    else state.persistPending = false;
  });
}
