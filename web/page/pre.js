// Runs before the game starts. The player's data folder lives in the browser's IndexedDB: it is mounted and
// read back before main runs, and every finished save is copied back (Module.persistFiles, called by the
// game). One copy runs at a time; saves made during a copy get one more copy after it.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const dataHome = "/data";
  ENV.XDG_DATA_HOME = dataHome;
  FS.mkdir(dataHome);
  addRunDependency("data-folder");
  holdTheDataFolder(dataHome, function () {
    FS.mount(IDBFS, {}, dataHome);
    FS.syncfs(true, function (error) {
      if (error) {
        console.error("[Data] cannot read the saved data: " + error);
        window.dictation.persistError = String(error);
      }
      removeRunDependency("data-folder");
    });
  });
});

// What a second tab of the game says while it waits, in the browser's language.
const otherTabNotices = {
  en: "The game is already open in another tab. It starts here once that tab is closed.",
  ru: "Игра уже открыта в другой вкладке. Здесь она начнётся, когда ту вкладку закроют.",
  uk: "Гра вже відкрита в іншій вкладці. Тут вона почнеться, коли ту вкладку закриють.",
  de: "Das Spiel ist schon in einem anderen Tab offen. Hier startet es, sobald jener Tab geschlossen ist.",
  fr: "Le jeu est déjà ouvert dans un autre onglet. Il démarrera ici dès que cet onglet sera fermé.",
  es: "El juego ya está abierto en otra pestaña. Empezará aquí cuando se cierre esa pestaña.",
  pt: "O jogo já está aberto em outra aba. Ele começa aqui quando essa aba for fechada.",
};

function showNotice(text) {
  window.dictation.notice = text;
  const status = document.getElementById("status");
  if (status) status.textContent = text;
}

// Two tabs of the game on one data folder would each read it and write their own copy over the other's. A
// page holds the browser's lock named for the folder as long as it is open; a second page says so and
// waits, reading and writing nothing, until the first one is closed, then starts.
function holdTheDataFolder(folder, start) {
  if (!navigator.locks) {
    // Web Locks need a secure page (https, or this machine).
    console.warn("[Data] this page cannot lock the data folder: a second tab of the game would share it");
    start();
    return;
  }
  const name = "dictation data folder " + folder;
  const holdForever = function () {
    start();
    return new Promise(function () {});
  };
  navigator.locks.request(name, { ifAvailable: true }, function (lock) {
    if (lock) return holdForever();
    const language = (navigator.language || "en").slice(0, 2);
    console.warn("[Data] the game is open in another tab; this one waits until that one is closed");
    window.dictation.waitingForOtherTab = true;
    showNotice(otherTabNotices[language] || otherTabNotices.en);
    navigator.locks.request(name, function () {
      window.dictation.waitingForOtherTab = false;
      showNotice("");
      return holdForever();
    });
    return undefined;
  });
}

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
