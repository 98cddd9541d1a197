// While a field of the game is edited, a text box of the page has the focus: a phone opens its keyboard only
// for an editable element, and sends its text as input and composition events, not always as keys. The box
// is invisible (the game draws the field) and keeps the text and the caret; after every change both go to
// the game (dictation_text_edited), and the game's text, cut to the field's limit, comes back (follow). Keys
// that edit act in the box alone; Enter, Escape and Tab go on to the game. While the on-screen keyboard
// covers part of the page, the canvas is moved up so the field stays in view above it.
(function () {
  // Room between the field and the keyboard's top, in CSS pixels.
  const marginAboveKeyboard = 12;
  const keysForTheGame = new Set(["Enter", "Escape", "Tab"]);
  let box = null;
  let editing = false;
  let composing = false;
  // The field's place on the canvas, in canvas pixels from the top left.
  let field = null;

  function codePointsIn(text) {
    return Array.from(text).length;
  }

  // The UTF-16 offset after `codePoints` code points of `text`.
  function offsetOf(text, codePoints) {
    let offset = 0;
    for (const character of text) {
      if (codePoints <= 0) break;
      offset += character.length;
      codePoints -= 1;
    }
    return offset;
  }

  function report() {
    if (!editing) return;
    const end = box.selectionEnd === null ? box.value.length : box.selectionEnd;
    const caret = codePointsIn(box.value.slice(0, end));
    Module.ccall("dictation_text_edited", null, ["string", "number"], [box.value, caret]);
  }

  function textBox() {
    if (box) return box;
    box = document.createElement("input");
    box.type = "text";
    box.id = "text-entry";
    // Names and titles: no corrections, no capitals the player did not type; the keyboard's key says done.
    const hints = { autocomplete: "off", autocorrect: "off", autocapitalize: "off", spellcheck: "false",
      enterkeyhint: "done", "aria-label": "text" };
    for (const name of Object.keys(hints)) box.setAttribute(name, hints[name]);
    // 16 px: a smaller text box makes some phones zoom the page when it takes the focus.
    Object.assign(box.style, { position: "fixed", left: "0", top: "0", width: "1px", height: "1px", opacity: "0",
      border: "0", padding: "0", margin: "0", outline: "none", background: "transparent", color: "transparent",
      caretColor: "transparent", fontSize: "16px", pointerEvents: "none" });
    box.addEventListener("input", report);
    box.addEventListener("compositionstart", function () { composing = true; });
    box.addEventListener("compositionend", function () {
      composing = false;
      report();
    });
    // The caret keys move the box's caret without an input event.
    document.addEventListener("selectionchange", function () {
      if (editing && !composing && document.activeElement === box) report();
    });
    for (const name of ["keydown", "keypress", "keyup"]) {
      box.addEventListener(name, function (event) {
        if (event.isComposing || !keysForTheGame.has(event.key)) event.stopPropagation();
      });
    }
    document.body.appendChild(box);
    return box;
  }

  function focusBox() {
    if (document.activeElement !== box) box.focus({ preventScroll: true });
  }

  function keepFieldInView() {
    const canvas = Module.canvas;
    const viewport = window.visualViewport;
    let shift = 0;
    if (editing && field && viewport && canvas.height > 0) {
      const scale = canvas.clientHeight / canvas.height;
      const top = field.y * scale;
      const bottom = (field.y + field.height) * scale;
      const visibleTop = viewport.offsetTop;
      const visibleBottom = viewport.offsetTop + viewport.height;
      // Up far enough to clear the keyboard, never so far that the field's top leaves the view.
      shift = Math.max(0, Math.min(bottom + marginAboveKeyboard - visibleBottom, top - visibleTop));
      Object.assign(box.style, { left: `${field.x * scale}px`, top: `${top - shift}px` });
    }
    canvas.style.transform = shift > 0 ? `translateY(${-shift}px)` : "";
  }

  Module.textEntry = {
    start: function () {
      editing = true;
      composing = false;
      textBox();
      focusBox();
    },
    stop: function () {
      editing = false;
      composing = false;
      field = null;
      if (box) {
        box.blur();
        box.value = "";
      }
      keepFieldInView();
    },
    follow: function (text, caret, area) {
      if (!editing) return;
      field = area;
      // A composition under way is the keyboard's; the game's text is taken once it ends.
      if (!composing) {
        if (box.value !== text) box.value = text;
        const offset = offsetOf(text, caret);
        if (box.selectionStart !== offset || box.selectionEnd !== offset) box.setSelectionRange(offset, offset);
      }
      keepFieldInView();
    },
  };

  // Some phones open the keyboard only for a focus given during a touch: the edit starts in the frame after
  // the finger lands, so the box takes the focus again as the finger lifts.
  window.addEventListener("touchend", function () { if (editing && box) focusBox(); }, { capture: true });
  if (window.visualViewport) {
    window.visualViewport.addEventListener("resize", keepFieldInView);
    window.visualViewport.addEventListener("scroll", keepFieldInView);
  }
})();
