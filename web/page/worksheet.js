// Printing in the page: the game hands over an order (the picture's share code, its text table, the paper,
// the cell and the page its QR code opens) through Module.printWorksheet. The worksheet's module (cairo and
// the cards, worksheet.js and worksheet.wasm) is fetched then, once, so a first visit never downloads it.
// The module reads the game's two faces and the language's table, copied over from the game's own files;
// the PDF it makes is offered as a download. Module.worksheetOutcome then says whether it was (the game
// reads it after the page wakes its loop).
(function () {
  let worksheetModule;

  function loadWorksheetModule() {
    if (!worksheetModule) {
      worksheetModule = new Promise(function (resolve, reject) {
        const script = document.createElement("script");
        script.src = Module.locateFile("worksheet.js", "");
        script.onload = function () {
          DictationWorksheet({
            locateFile: Module.locateFile,
            print: function (text) { console.log(text); },
            printErr: function (text) { console.error(text); },
          }).then(resolve, reject);
        };
        script.onerror = function () { reject(new Error("the worksheet's module did not load")); };
        document.head.appendChild(script);
      });
      // A module that failed to load (the network gone) is asked for again at the next print.
      worksheetModule.catch(function () { worksheetModule = undefined; });
    }
    return worksheetModule;
  }

  function copyFromTheGame(worksheet, file) {
    const folder = file.slice(0, file.lastIndexOf("/"));
    if (folder) worksheet.FS.mkdirTree(folder);
    worksheet.FS.writeFile(file, Module.FS.readFile(file));
  }

  function offerDownload(bytes, name) {
    const address = URL.createObjectURL(new Blob([bytes], { type: "application/pdf" }));
    const link = document.createElement("a");
    link.href = address;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser has taken the bytes by the time the download starts; a minute is ample.
    setTimeout(function () { URL.revokeObjectURL(address); }, 60000);
  }

  function finish(delivered) {
    Module.worksheetOutcome = delivered;
    Module.ccall("dictation_wake_loop", null, [], []);
  }

  Module.printWorksheet = function (order) {
    loadWorksheetModule().then(function (worksheet) {
      const files = JSON.parse(worksheet.ccall("dictation_worksheet_files", "string", ["string"], [order.index]));
      for (const file of files) copyFromTheGame(worksheet, file);
      const name = worksheet.ccall("dictation_worksheet", "string",
        ["string", "string", "string", "number", "string"],
        [order.code, order.index, order.paper, order.cellMm, order.address]);
      if (!name) return finish(false);
      const bytes = worksheet.FS.readFile("/worksheet.pdf");
      worksheet.FS.unlink("/worksheet.pdf");
      offerDownload(bytes, name + ".pdf");
      finish(true);
    }).catch(function (error) {
      console.error("[Print] " + error);
      finish(false);
    });
  };
})();
