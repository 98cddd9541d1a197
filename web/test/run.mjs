// The browser build in Debian's Chromium, headless, used as a phone is: touch, the browser's own autoplay
// policy, and no read of the page that counts as a touch. Boot, the sound after the first tap, taps through
// the first launch, the data kept across a reload, the browser's back, a phone keyboard's text reaching the
// web form, an idle page asleep against a blank one, the notch's safe area in both orientations, and the
// game's own --shots run inside the page against the native build's pictures.
//
//   node web/test/run.mjs --page build/web --native build/release/src/app/dictation [--out DIR]
//       [--pictures DIR] [--all-shots]
//
// The in-page pictures are those of two languages (English, and Russian for its longer words) unless
// --all-shots asks for every language's. The phone's pictures go to --pictures, what a failure leaves to
// --out.
//
// Every wait is on state the page publishes (window.dictation, the controls' places); the time-outs only
// stop a run that hangs.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { parseArgs } from "node:util";
import { PNG } from "pngjs";
import puppeteer from "puppeteer-core";

const { values: options } = parseArgs({
  options: {
    page: { type: "string", default: "build/web" },
    native: { type: "string", default: "build/release/src/app/dictation" },
    out: { type: "string", default: "build/web-test" },
    pictures: { type: "string", default: "shots/web" },
    "all-shots": { type: "boolean", default: false },
    chromium: { type: "string", default: "/usr/bin/chromium" },
  },
});
const pageFolder = path.resolve(options.page);
const outFolder = path.resolve(options.out);
const picturesFolder = path.resolve(options.pictures);
// The game's own --shots options for the pictures compared with the native build's.
const shotLanguages = options["all-shots"] ? [] : ["--languages", "en,ru"];
const assetsFolder = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../assets");

// A phone: 390 x 844 CSS pixels at three device pixels each, with a notch and a home bar.
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const portraitNotch = { top: 47, right: 0, bottom: 34, left: 0 };
const landscapeNotch = { top: 0, right: 47, bottom: 21, left: 47 };
// Idle pages are measured this long; asleep on the main page, nothing falls due and the game runs no frame.
const idleMeasureMs = 10_000;
const idleSettleMs = 15_000;
const maxSleepingFramesPerSecond = 1;
// The idle game's main thread may be this much busier than a blank page's. A blank page's share is
// hundredths of a percent, where one stray task decides a ratio, so the bound is never below a tenth of a
// percent: still far under a loop that wakes ten times a second or a sound context left running.
const idleBusyRatio = 1.5;
const idleBusyFloor = 0.001;
// A hung run is stopped after this; nothing waits for it to pass.
const hangLimitMs = 60_000;
const shotsHangLimitMs = 600_000;
// A pixel differs when a channel is more than this many levels off; a picture matches while at most
// maxDifferingShare of its pixels differ.
const channelTolerance = 2;
const maxDifferingShare = 0.01;

let server;
let browser;

// Reads of the page go through the DevTools protocol without a user gesture: puppeteer's own evaluate
// counts as one, and would let the page do what a phone's page may only do after a touch (play sound).
const protocolSessions = new WeakMap();

async function protocolSession(page) {
  if (!protocolSessions.has(page)) protocolSessions.set(page, await page.createCDPSession());
  return protocolSessions.get(page);
}

async function read(page, work, ...args) {
  const session = await protocolSession(page);
  const { result, exceptionDetails } = await session.send("Runtime.evaluate", {
    expression: `(${work.toString()})(...${JSON.stringify(args)})`,
    returnByValue: true,
    awaitPromise: true,
    userGesture: false,
  });
  if (exceptionDetails)
    throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

// Polls the page until `condition` holds and returns its value; fails once `limitMs` have gone by. A page
// between two documents (a reload) has no script to ask, and counts as not there yet.
async function waitUntilWithin(limitMs, page, condition, ...args) {
  const end = Date.now() + limitMs;
  let lastError;
  for (;;) {
    try {
      const value = await read(page, condition, ...args);
      if (value) return value;
      lastError = undefined;
    } catch (error) {
      if (!/context|navigat|Target closed|is not defined/i.test(error.message)) throw error;
      lastError = error;
    }
    if (Date.now() > end) throw new Error(`waited ${limitMs} ms for ${condition}${lastError ? `: ${lastError.message}` : ""}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

function waitUntil(page, condition, ...args) {
  return waitUntilWithin(hangLimitMs, page, condition, ...args);
}

function startServer(folder) {
  return new Promise((resolve, reject) => {
    const child = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder], {
      stdio: ["ignore", "pipe", "pipe"],
    });
    let output = "";
    // The server's log of requests, one line each, to say what a failing test asked it for.
    const log = [];
    child.stderr.on("data", (chunk) => log.push(...String(chunk).trim().split("\n")));
    child.stdout.on("data", (chunk) => {
      output += chunk;
      const found = /port (\d+)/.exec(output);
      if (found) resolve({ child, url: `http://127.0.0.1:${found[1]}/`, requests: () => log });
    });
    child.on("exit", (code) => reject(new Error(`http.server ended (${code}): ${output}`)));
  });
}

// The page served as the README asks a server to: every file gzipped for a browser that takes it, and the
// versioned files cacheable for good. Packed once at the start, so packing costs no request any time.
async function startCompressingServer(folder) {
  const types = {
    ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
    ".webmanifest": "application/manifest+json", ".png": "image/png",
  };
  const files = new Map();
  for (const name of fs.readdirSync(folder)) {
    const file = path.join(folder, name);
    if (!fs.statSync(file).isFile()) continue;
    const bytes = fs.readFileSync(file);
    files.set(name, { bytes, packed: zlib.gzipSync(bytes, { level: 9 }) });
  }
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://page").pathname.slice(1)) || "index.html";
    const file = files.get(name);
    if (!file) {
      response.writeHead(404).end();
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
    const versioned = /-[0-9a-f]{12}[-.]/.test(name);
    response.writeHead(200, {
      "Content-Type": types[path.extname(name)] ?? "application/octet-stream",
      "Cache-Control": versioned ? "public, max-age=31536000, immutable" : "no-cache",
      ...(gzip ? { "Content-Encoding": "gzip" } : {}),
    });
    response.end(gzip ? file.packed : file.bytes);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Chromium's own autoplay policy holds, as on a phone: sound waits for the player's first touch.
function chromiumArguments() {
  const args = [
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--no-first-run",
    // Nothing leaves the machine: every host but the page's own fails to resolve.
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
  ];
  // Chromium's sandbox cannot start as root; any other user keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return args;
}

// A page of the game in a fresh profile (no saved data), at the given viewport and safe-area insets;
// `beforeLoad` is a script run in the page before the game's.
async function openGame({ viewport = phone, insets, query = "", context, beforeLoad } = {}) {
  const owner = context ?? (await browser.createBrowserContext());
  const page = await owner.newPage();
  page.setDefaultTimeout(hangLimitMs);
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  page.on("pageerror", (error) => console.error(`page error: ${error.message}`));
  await page.setViewport(viewport);
  if (insets) await setSafeArea(page, insets);
  await page.goto(pageUrl(query));
  return { page, context: owner };
}

function pageUrl(query) {
  return `${server.url}index.html${query}`;
}

async function setSafeArea(page, insets) {
  const session = await page.createCDPSession();
  await session.send("Emulation.setSafeAreaInsetsOverride", { insets });
}

async function waitForFirstGameFrame(page) {
  await waitUntil(
    page,
    () => window.dictation.error || window.dictation.firstGameFrameMs !== undefined,
  );
  const state = await read(page, () => window.dictation);
  assert.equal(state.error, undefined, `the page failed: ${state.error}`);
  return state;
}

function controlRect(page, control) {
  return read(
    page,
    (name) => JSON.parse(Module.ccall("dictation_control_rect", "string", ["string"], [name])),
    control,
  );
}

async function waitForControl(page, control) {
  await waitUntil(
    page,
    (name) => Module.ccall("dictation_control_rect", "string", ["string"], [name]) !== "null",
    control,
  )
    .catch(async () => {
      const picture = path.join(outFolder, `missing-${control.replaceAll("/", "_")}.png`);
      await page.screenshot({ path: picture }).catch(() => {});
      assert.fail(`no control ${control} on the page (the page as it was: ${picture})`);
    });
  return controlRect(page, control);
}

// A finger on the centre of the control, in CSS pixels: the canvas's pixels scaled to its box. A tap that
// leaves the page waits for no frame after it: the page it leads to counts frames of its own.
async function tap(page, control, { leaves = false } = {}) {
  // A player taps what stands still: a page sliding in, or gliding down for the banner, would take the
  // finger somewhere else.
  await waitForControl(page, control);
  await fingerDownOn(page, control);
  // A finger rests a few frames, as a real one does, and the game takes each touch in a frame of its own.
  await waitForFrames(page, 2);
  await page.touchscreen.touchEnd();
  if (!leaves) await waitForFrames(page, 2);
}

// A finger put down on the centre of the control once the page stands still, in CSS pixels: the canvas's
// pixels scaled to its box.
async function fingerDownOn(page, control) {
  await waitForSettledPage(page);
  const rect = await waitForControl(page, control);
  const box = await canvasBox(page);
  await page.touchscreen.touchStart(
    box.left + (rect.x + rect.width / 2) * box.scale,
    box.top + (rect.y + rect.height / 2) * box.scale,
  );
}

// A finger held on the control for `ms` of real time, as a grown-up holds the gate's button.
async function hold(page, control, ms) {
  await fingerDownOn(page, control);
  await new Promise((resolve) => setTimeout(resolve, ms));
  await page.touchscreen.touchEnd();
}

async function waitForFrames(page, count) {
  const frame = await read(page, () => window.dictation.frames);
  await waitUntil(page, (start, frames) => window.dictation.frames >= start + frames, frame, count);
}

// Where the game's canvas lies on the page, in CSS pixels, and how many of them one of its pixels takes.
function canvasBox(page) {
  return read(page, () => {
    const canvas = document.getElementById("canvas");
    const bounds = canvas.getBoundingClientRect();
    return { left: bounds.left, top: bounds.top, scale: bounds.width / canvas.width };
  });
}

// A control's box in CSS pixels of the page, as a screenshot's clip takes it.
async function cssBox(page, rect) {
  const box = await canvasBox(page);
  return {
    x: box.left + rect.x * box.scale,
    y: box.top + rect.y * box.scale,
    width: rect.width * box.scale,
    height: rect.height * box.scale,
  };
}

// Drags the scroll view up with a finger until the control lies inside its viewport.
async function scrollIntoView(page, control, viewport) {
  const area = await waitForControl(page, viewport);
  const scale = await read(page, () => {
    const canvas = document.getElementById("canvas");
    return canvas.getBoundingClientRect().width / canvas.width;
  });
  const inside = (rect) => rect.y >= area.y && rect.y + rect.height <= area.y + area.height;
  await waitForSettledPage(page);
  for (let drag = 0; drag < 20 && !inside(await waitForControl(page, control)); drag += 1) {
    const x = (area.x + area.width / 2) * scale;
    const from = (area.y + area.height * 0.8) * scale;
    const to = (area.y + area.height * 0.3) * scale;
    await page.touchscreen.touchStart(x, from);
    for (let step = 1; step <= 10; step += 1) {
      const frame = await read(page, () => window.dictation.frames);
      await page.touchscreen.touchMove(x, from + ((to - from) * step) / 10);
      await waitUntil(page, (start) => window.dictation.frames > start, frame);
    }
    await page.touchscreen.touchEnd();
    await waitForStillFrames(page, 5);
  }
  assert.ok(inside(await controlRect(page, control)), `${control} never came into view`);
}

// The browser's back button: the previous entry of the tab's history, as the browser's own button takes it.
async function goBackInTheBrowser(page) {
  const session = await protocolSession(page);
  // The game's own entry is in place once a touch has been (see web/page/history.js).
  await waitUntil(page, () => history.state?.dictation === "game").catch(() =>
    assert.fail("the page keeps no history entry of its own"));
  const { currentIndex, entries } = await session.send("Page.getNavigationHistory");
  assert.ok(currentIndex > 0, "nothing to go back to");
  await session.send("Page.navigateToHistoryEntry", { entryId: entries[currentIndex - 1].id });
  await waitForFrames(page, 2);
}

async function waitUntilGone(page, control) {
  await waitUntil(
    page,
    (name) => Module.ccall("dictation_control_rect", "string", ["string"], [name]) === "null",
    control,
  ).catch(() => assert.fail(`${control} is still there`));
}

// The game's settings and progress as it stored them.
function preferences(page) {
  return read(page, () => JSON.parse(FS.readFile("/data/dictation/preferences.json", { encoding: "utf8" })));
}

async function waitUntilEverySaveIsKept(page) {
  await waitUntil(
    page,
    () => !window.dictation.persistPending && window.dictation.persisted === window.dictation.persistRequested,
  );
  assert.equal(await read(page, () => window.dictation.persistError), undefined);
}

// Three frames without a picture and no news from the ad network on its way: nothing moves the page, nor
// is about to, until the player does.
function waitForSettledPage(page) {
  return waitUntil(
    page,
    () => window.dictation.frames - window.dictation.lastDrawFrame >= 3 && !window.dictation.adNewsPending,
  );
}

// Frames after the last picture, counted by the game itself.
function waitForStillFrames(page, count) {
  return waitUntil(
    page,
    (frames) => window.dictation.frames - window.dictation.lastDrawFrame >= frames,
    count,
  );
}

function readPng(bytes) {
  return PNG.sync.read(bytes);
}

// The share of pixels in which some channel is more than the tolerance off.
function differingShare(a, b) {
  let differing = 0;
  for (let index = 0; index < a.data.length; index += 4) {
    for (let channel = 0; channel < 4; channel += 1) {
      if (Math.abs(a.data[index + channel] - b.data[index + channel]) > channelTolerance) {
        differing += 1;
        break;
      }
    }
  }
  return differing / (a.width * a.height);
}

// The version the build stamps into the game, as the native program of the same sources tells it.
function gameVersion() {
  const run = spawnSync(options.native, ["--version"], { encoding: "utf8" });
  const version = run.stdout.trim().split(" ").pop();
  assert.ok(run.status === 0 && version, `the native program did not tell its version:\n${run.stderr}`);
  return version;
}

function nativeShots(device) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "dictation-native-shots-"));
  const run = spawnSync(
    options.native,
    ["--shots", path.join(folder, "shots"), "--device", device, "--data-dir", path.join(folder, "data"),
      ...shotLanguages],
    { encoding: "utf8", env: { ...process.env, SDL_AUDIODRIVER: "dummy" } },
  );
  assert.notEqual(run.status, null, `the native --shots run did not end:\n${run.stderr}`);
  return { folder: path.join(folder, "shots"), status: run.status };
}

async function pageShots(device) {
  const query = ["--shots", "/shots", "--device", device, ...shotLanguages]
    .map((arg) => `arg=${encodeURIComponent(arg)}`)
    .join("&");
  // A browser with a voice for every language, as the desktop has through espeak-ng, so the board's voice
  // bar offers to read aloud in both pictures.
  const everyLanguage = ["ru", "en", "de", "fr", "es", "pt", "uk"].map((lang) => ({ lang, name: lang }));
  const { page, context } = await openGame({ query: `?${query}`, beforeLoad: speechStandIn(everyLanguage) });
  await waitUntilWithin(
    shotsHangLimitMs,
    page,
    () => window.dictation.error || window.dictation.exitCode !== undefined,
  );
  const state = await read(page, () => window.dictation);
  assert.equal(state.error, undefined, `the page failed: ${state.error}`);
  const files = await read(page, () => {
    const pictures = {};
    for (const name of FS.readdir("/shots")) {
      if (!name.endsWith(".png")) continue;
      const bytes = FS.readFile(`/shots/${name}`);
      let text = "";
      for (let start = 0; start < bytes.length; start += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(start, start + 0x8000));
      pictures[name] = btoa(text);
    }
    return pictures;
  });
  await context.close();
  return {
    status: state.exitCode,
    files: Object.fromEntries(Object.entries(files).map(([name, text]) => [name, Buffer.from(text, "base64")])),
  };
}

function sizesOfAFirstVisit() {
  const lines = [];
  let raw = 0;
  let gzipped = 0;
  const { files } = JSON.parse(fs.readFileSync(path.join(pageFolder, "version.json"), "utf8"));
  // A visit takes the manifest of one language.
  for (const name of files.filter((file) => !file.endsWith(".webmanifest") || file.endsWith("-en.webmanifest"))) {
    const bytes = fs.readFileSync(path.join(pageFolder, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    lines.push(`${name}: ${bytes.length} bytes, ${packed} gzipped`);
  }
  lines.push(`a first visit: ${raw} bytes, ${gzipped} gzipped`);
  const { onDemand } = JSON.parse(fs.readFileSync(path.join(pageFolder, "version.json"), "utf8"));
  for (const name of onDemand) {
    const bytes = fs.readFileSync(path.join(pageFolder, name));
    lines.push(`on demand (printing): ${name}: ${bytes.length} bytes, ${zlib.gzipSync(bytes, { level: 9 }).length} gzipped`);
  }
  return lines;
}

before(async () => {
  fs.mkdirSync(outFolder, { recursive: true });
  fs.mkdirSync(picturesFolder, { recursive: true });
  server = await startServer(pageFolder);
  browser = await puppeteer.launch({
    executablePath: options.chromium,
    headless: true,
    args: chromiumArguments(),
  });
  for (const line of sizesOfAFirstVisit()) console.log(`# ${line}`);
});

after(async () => {
  await browser?.close();
  server?.child.kill();
});

describe("a player on a phone", () => {
  let game;

  after(async () => {
    await game?.context.close();
  });

  test("boots to the first-launch page, filling the screen at the device's pixels", async () => {
    game = await openGame();
    const state = await waitForFirstGameFrame(game.page);
    console.log(`# the first game frame after ${state.firstGameFrameMs.toFixed(0)} ms`);
    assert.deepEqual(state.screenSize, {
      width: phone.width * phone.deviceScaleFactor,
      height: phone.height * phone.deviceScaleFactor,
    });
    const scroll = await read(game.page, () => ({
      x: document.documentElement.scrollWidth > window.innerWidth,
      y: document.documentElement.scrollHeight > window.innerHeight,
    }));
    assert.deepEqual(scroll, { x: false, y: false }, "the page scrolls");
    await waitForControl(game.page, "FirstStartPage/Panel/Image/Language 01");
  });

  test("starts its sound with the first tap, as a phone lets it", async () => {
    // Nothing of the test touched the page yet, so the browser keeps the sound off.
    const untouched = await read(game.page, () => ({
      touched: navigator.userActivation.hasBeenActive,
      sound: Module.SDL2?.audioContext?.state,
    }));
    assert.deepEqual(untouched, { touched: false, sound: "suspended" });
    await tap(game.page, "FirstStartPage/Panel/Image/Language 01");
    await waitUntil(game.page, () => Module.SDL2.audioContext.state === "running").catch(() =>
      assert.fail("the sound did not start with the first tap"));
  });

  test("taps from the first-launch page to the dictation list", async () => {
    // The notice's page opens in a tab of its own, at the address of the game's settings.
    const settings = JSON.parse(fs.readFileSync(path.join(assetsFolder, "settings.json"), "utf8"));
    const opened = browser.waitForTarget((target) => target.url() === settings.privacyPolicyPage);
    // The new tab puts the game's in the background, where it draws no frames, until the player is back.
    // A web address waits at the grown-ups' gate: its button held for three seconds opens it.
    const tapping = (async () => {
      await tap(game.page, "PrivacyPolicyPage/Panel/Image/ReadPolicy");
      await hold(game.page, "Gate/Panel/Image/Hold", 4000);
    })();
    const tab = await opened.catch(() => assert.fail(`no tab opened ${settings.privacyPolicyPage}`));
    // A tab in the background is quiet, and its sound comes back with it.
    await waitUntil(game.page, () => document.hidden && Module.SDL2.audioContext.state === "suspended").catch(() =>
      assert.fail("the sound went on in the background"));
    await (await tab.page())?.close();
    await game.page.bringToFront();
    await waitUntil(game.page, () => !document.hidden && Module.SDL2.audioContext.state === "running").catch(() =>
      assert.fail("the sound did not come back with the page"));
    await tapping;
    await tap(game.page, "PrivacyPolicyPage/Panel/Image/Accept");
    await tap(game.page, "Page_0/Dictations");
    await waitForControl(game.page, "Page_1/Bottom Panel/Right");
  });

  test("plays the first dictation's board and reports it right: the list marks it", async () => {
    const mark = "Page_1/DictationsList/0/B_S";
    assert.equal((await waitForControl(game.page, mark)).sprite, "round");
    await tap(game.page, mark);
    const report = "Page_2/Scroll/Viewport/InstructionsPanel/Button/Button";
    await scrollIntoView(game.page, report, "Page_2/Scroll/Viewport");
    await tap(game.page, report);
    // The praise comes first; Continue goes on.
    await tap(game.page, "Praise/Panel/Image/Continue");
    // A right report may be followed by an interstitial; the player closes it.
    await waitUntil(
      game.page,
      (close, list) => [close, list].some(
        (name) => Module.ccall("dictation_control_rect", "string", ["string"], [name]) !== "null"),
      "TestAd/SafeArea/Close", mark,
    );
    if (await controlRect(game.page, "TestAd/SafeArea/Close")) await tap(game.page, "TestAd/SafeArea/Close");
    assert.equal((await waitForControl(game.page, mark)).sprite, "roundChecked", "no mark after a right report");
    assert.equal((await preferences(game.page)).State[0], "1", "the board's mark is not stored");
  });

  test("finds its first-launch choice and the mark again after a reload", async () => {
    await waitUntilEverySaveIsKept(game.page);
    await game.page.reload();
    await waitForFirstGameFrame(game.page);
    assert.equal(await controlRect(game.page, "FirstStartPage/Panel/Image/Language 01"), null);
    await tap(game.page, "Page_0/Dictations");
    assert.equal((await waitForControl(game.page, "Page_1/DictationsList/0/B_S")).sprite, "roundChecked");
    await tap(game.page, "HeadLineButton");
  });

  test("takes the browser's back as the game's: on the list, a dialog and the main page", async () => {
    const gameAddress = game.page.url();
    await tap(game.page, "Page_0/Dictations");
    await waitForControl(game.page, "Page_1/Bottom Panel/Right");
    await goBackInTheBrowser(game.page);
    await waitUntilGone(game.page, "Page_1/Bottom Panel/Right");
    await waitForControl(game.page, "Page_0/Dictations");
    // On the main page back asks whether to quit; back again closes the question.
    await goBackInTheBrowser(game.page);
    await waitForControl(game.page, "Page_8/Panel/Image/Yes");
    await goBackInTheBrowser(game.page);
    await waitUntilGone(game.page, "Page_8/Panel/Image/No");
    await waitForControl(game.page, "Page_0/Dictations");
    assert.equal(game.page.url(), gameAddress, "the browser's back left the game");
  });

  test("sleeps while nothing changes: no frames, and its main thread as idle as a blank page's", async () => {
    // A blank page in the same run, for the measure: these machines are shared and noisy.
    const blankContext = await browser.createBrowserContext();
    const blank = await blankContext.newPage();
    await blank.goto("about:blank");
    const blankUse = await idleUse(blank, idleMeasureMs);
    await blankContext.close();

    await game.page.bringToFront();
    await waitUntil(game.page, () => window.dictation.asleep === true).catch(() =>
      assert.fail("the game never fell asleep"));
    // The seconds after the last activity still hold the browser's own tidying (its garbage collector
    // gives memory back in steps); the idle a phone lives with is what follows.
    await new Promise((resolve) => setTimeout(resolve, idleSettleMs));
    const drawnBefore = await read(game.page, () => window.dictation.lastDrawFrame);
    const gameUse = await idleUse(game.page, idleMeasureMs);
    const state = await read(game.page, () => window.dictation);
    console.log(`# idle for ${idleMeasureMs / 1000} s: the game ran ${gameUse.framesPerSecond.toFixed(1)} frames a ` +
      `second, its main thread busy ${(gameUse.busy * 100).toFixed(2)} %; a blank page's ` +
      `${(blankUse.busy * 100).toFixed(2)} % (${(gameUse.busy / blankUse.busy).toFixed(1)} x)`);
    assert.ok(state.asleep, "the game woke with nothing to do");
    assert.equal(state.lastDrawFrame, drawnBefore, "the game painted while nothing changed");
    assert.ok(gameUse.framesPerSecond <= maxSleepingFramesPerSecond,
      `${gameUse.framesPerSecond.toFixed(1)} frames a second while asleep`);
    assert.ok(gameUse.busy <= Math.max(idleBusyRatio * blankUse.busy, idleBusyFloor),
      `idle, the game's main thread was busy ${(gameUse.busy * 100).toFixed(2)} %`);
  });
});

// The share of wall time a page's main thread was busy over `ms`, and the frames the game ran meanwhile.
// Nothing asks the page anything while it is measured.
async function idleUse(page, ms) {
  const session = await page.createCDPSession();
  await session.send("Performance.enable");
  const metric = (metrics, name) => metrics.metrics.find((entry) => entry.name === name).value;
  const frames = () => read(page, () => window.dictation?.frames ?? 0);
  const framesBefore = await frames();
  const before = await session.send("Performance.getMetrics");
  await new Promise((resolve) => setTimeout(resolve, ms));
  const afterwards = await session.send("Performance.getMetrics");
  const framesAfter = await frames();
  await session.detach();
  const seconds = metric(afterwards, "Timestamp") - metric(before, "Timestamp");
  return {
    busy: (metric(afterwards, "TaskDuration") - metric(before, "TaskDuration")) / seconds,
    framesPerSecond: (framesAfter - framesBefore) / seconds,
  };
}

// A picture of the page with the hardware drawn in, for people to look at: the unsafe edges tinted and a
// notch in the widest one. The marks sit over the canvas only while the picture is taken.
async function screenshotWithTheNotch(page, insets, name) {
  await read(page, (edges) => {
    const marks = document.createElement("div");
    marks.id = "notch-marks";
    const band = (style) => {
      const element = document.createElement("div");
      Object.assign(element.style, { position: "fixed", background: "rgba(255, 0, 0, 0.25)" }, style);
      marks.appendChild(element);
    };
    band({ left: "0", right: "0", top: "0", height: `${edges.top}px` });
    band({ left: "0", right: "0", bottom: "0", height: `${edges.bottom}px` });
    band({ left: "0", top: "0", bottom: "0", width: `${edges.left}px` });
    band({ right: "0", top: "0", bottom: "0", width: `${edges.right}px` });
    const notch = document.createElement("div");
    const portrait = edges.top >= edges.left;
    Object.assign(notch.style, { position: "fixed", background: "#000", borderRadius: "20px" },
      portrait ? { top: "0", left: "calc(50% - 80px)", width: "160px", height: `${edges.top - 10}px` }
        : { left: "0", top: "calc(50% - 80px)", height: "160px", width: `${edges.left - 10}px` });
    marks.appendChild(notch);
    document.body.appendChild(marks);
  }, insets);
  await page.screenshot({ path: path.join(picturesFolder, name) });
  await read(page, () => document.getElementById("notch-marks").remove());
}

// The outbox file as the page keeps it in its data folder.
function outboxPosts(page) {
  return read(page, () => {
    const file = "/data/dictation/Outbox.json";
    return FS.analyzePath(file).exists ? JSON.parse(FS.readFile(file, { encoding: "utf8" })).posts : [];
  });
}

// The shipped settings name no web form, so the page is given settings of its own: written into its data
// folder (kept in IndexedDB) and named by --settings in the address from then on.
const ownSettingsFile = "/data/web-test-settings.json";

async function openWithOwnSettings(settings) {
  const { page, context } = await openGame();
  await waitForFirstGameFrame(page);
  await read(page, (where, text) => {
    FS.writeFile(where, text);
    Module.persistFiles();
  }, ownSettingsFile, JSON.stringify(settings));
  await waitUntilEverySaveIsKept(page);
  await page.goto(pageUrl(`?arg=--settings&arg=${encodeURIComponent(ownSettingsFile)}`));
  return { page, context };
}

// From the first launch to the send dialog: a square of four moves of four cells drawn in the editor by taps.
// Its moves are "41434547" in the post.
async function drawASquareToSend(page) {
  await waitForFirstGameFrame(page);
  await tap(page, "FirstStartPage/Panel/Image/Language 01");
  await tap(page, "PrivacyPolicyPage/Panel/Image/Accept");
  await tap(page, "Page_0/Create");
  await tap(page, "Page_9/Pad/UndoDone");
  for (const [move, side] of [..."1111333355557777"].entries()) {
    await tap(page, `Page_9/Pad/Side ${side}`);
    await waitUntil(
      page,
      (count) => JSON.parse(Module.ccall("dictation_control_rect", "string", ["string"], ["Page_9/Finish/Count"]))
        .text.startsWith(`${count}/`),
      move + 1,
    ).catch(async () => {
      await page.screenshot({ path: path.join(outFolder, "missed-move.png") });
      assert.fail(`move ${move + 1} was not taken: ${(await controlRect(page, "Page_9/Finish/Count")).text}`);
    });
  }
  await tap(page, "Page_9/Finish/DoneButton");
}

// A web form on this machine: it keeps every post's method, type and body bytes and answers with the next of
// `statuses` (200 once they run out). With `cors` it allows the page to read its answers; without, it
// answers the browser's preflight (OPTIONS, counted apart) with no CORS headers, as most forms do.
function startFormReceiver({ cors = false, statuses = [] } = {}) {
  const posts = [];
  const preflights = [];
  let told = [];
  const corsHeaders = cors
    ? { "access-control-allow-origin": "*", "access-control-allow-headers": "X-Requested-With",
      "access-control-allow-methods": "POST" }
    : {};
  const receiver = http.createServer((request, response) => {
    const chunks = [];
    request.on("data", (chunk) => chunks.push(chunk));
    request.on("end", () => {
      if (request.method === "OPTIONS") {
        preflights.push(request.headers["access-control-request-headers"]);
        response.writeHead(204, corsHeaders);
        response.end();
        return;
      }
      posts.push({ method: request.method, type: request.headers["content-type"], body: Buffer.concat(chunks) });
      response.writeHead(statuses.shift() ?? 200, { "content-type": "text/plain", ...corsHeaders });
      response.end("thanks");
      for (const tell of told) tell();
      told = [];
    });
  });
  return new Promise((resolve) => {
    receiver.listen(0, "127.0.0.1", () => resolve({
      url: `http://127.0.0.1:${receiver.address().port}/dictation/formResponse`,
      posts,
      preflights,
      nextPost: () => new Promise((arrived) => told.push(arrived)),
      close: () => receiver.close(),
    }));
  });
}

// A phone keyboard at work on the field: the finger taps it, the page's text box takes the focus, and the
// keyboard sends compositions (Input.imeSetComposition), committed text (Input.insertText) and Backspace.
async function typeAsAPhone(page, control, steps) {
  await tap(page, control);
  await waitUntil(page, () => document.activeElement?.id === "text-entry").catch(() =>
    assert.fail(`no text box took the focus for ${control}`));
  const session = await protocolSession(page);
  for (const step of steps) {
    if (step.compose !== undefined) {
      const end = step.compose.length;
      await session.send("Input.imeSetComposition", { text: step.compose, selectionStart: end, selectionEnd: end });
    } else if (step.commit !== undefined) {
      await session.send("Input.insertText", { text: step.commit });
    } else {
      for (const type of ["rawKeyDown", "keyUp"])
        await session.send("Input.dispatchKeyEvent", { type, key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 });
    }
    await waitForFrames(page, 1);
  }
  await waitForFrames(page, 2);
}

describe("two tabs of the game in one browser", () => {
  test("the second says so and reads nothing until the first is closed, then starts on its data", async () => {
    const first = await openGame();
    await waitForFirstGameFrame(first.page);
    await tap(first.page, "FirstStartPage/Panel/Image/Language 01");
    await tap(first.page, "PrivacyPolicyPage/Panel/Image/Accept");
    await waitForControl(first.page, "Page_0/Dictations");
    await waitUntilEverySaveIsKept(first.page);

    const second = await openGame({ context: first.context });
    await waitUntil(second.page, () => window.dictation.waitingForOtherTab === true).catch(() =>
      assert.fail("the second tab did not wait for the first"));
    const waiting = await read(second.page, () => ({
      notice: document.getElementById("status")?.textContent,
      started: window.dictation.frames !== undefined,
      readTheFolder: FS.analyzePath("/data/dictation").exists,
    }));
    assert.match(waiting.notice, /already open in another tab/);
    assert.deepEqual({ started: waiting.started, readTheFolder: waiting.readTheFolder },
      { started: false, readTheFolder: false });

    await first.page.close();
    await waitForFirstGameFrame(second.page);
    await waitForControl(second.page, "Page_0/Dictations");
    assert.equal(await controlRect(second.page, "FirstStartPage/Panel/Image/Language 01"), null,
      "the second tab did not find the first one's data");
    await first.context.close();
  });
});

// A copy of the page served on its own, so that a test can put a new version in its place.
async function servedCopyOfThePage() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "dictation-page-"));
  fs.cpSync(pageFolder, folder, { recursive: true });
  return { folder, server: await startServer(folder) };
}

// A new version of the page in `folder`: the same program under a new version's names, as a new build has.
function publishANewVersion(folder) {
  const { version, files } = JSON.parse(fs.readFileSync(path.join(folder, "version.json"), "utf8"));
  const next = `${version.slice(0, -4)}beef`;
  for (const name of files.filter((file) => file.includes(version)))
    fs.copyFileSync(path.join(folder, name), path.join(folder, name.replace(version, next)));
  for (const name of ["index.html", "service-worker.js", "version.json", ...files.filter((f) => f.endsWith(".webmanifest"))]) {
    const file = path.join(folder, name);
    const text = fs.readFileSync(file, "utf8").replaceAll(version, next);
    const written = name.includes(version) ? file.replace(version, next) : file;
    fs.writeFileSync(written, text);
    // The test's server says "not modified" while a file's time, in whole seconds, is no later than what the
    // browser saw; a new version published within the second of the first visit would pass unseen.
    const later = new Date(Date.now() + 2_000);
    fs.utimesSync(written, later, later);
  }
  return { before: version, after: next };
}

async function waitUntilOfflineReady(page) {
  await waitUntil(page, () => window.dictation.offlineReady === true && navigator.serviceWorker.controller !== null)
    .catch(() => assert.fail("the page never became ready for offline play"));
}

describe("an installed game", () => {
  test("is installable, and plays offline after the first visit", async () => {
    const copy = await servedCopyOfThePage();
    // The browser's own profile: Chromium installs nothing from a private one.
    const page = await browser.defaultBrowserContext().newPage();
    try {
      page.setDefaultTimeout(hangLimitMs);
      await page.setViewport(phone);
      await page.goto(`${copy.server.url}index.html`);
      await waitForFirstGameFrame(page);
      await tap(page, "FirstStartPage/Panel/Image/Language 01");
      await tap(page, "PrivacyPolicyPage/Panel/Image/Accept");
      await waitForControl(page, "Page_0/Dictations");
      await waitUntilOfflineReady(page);
      const session = await protocolSession(page);
      const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, [], "Chromium finds the page not installable");
      const manifest = await session.send("Page.getAppManifest");
      assert.deepEqual(manifest.errors, [], "the manifest has errors");
      await waitUntilEverySaveIsKept(page);

      // No network at all: the server is gone.
      copy.server.child.kill();
      await new Promise((resolve) => copy.server.child.once("exit", resolve));
      await page.reload();
      await waitForFirstGameFrame(page);
      await waitForControl(page, "Page_0/Dictations");
      await tap(page, "Page_0/Dictations");
      await waitForControl(page, "Page_1/DictationsList/0/B_S");
    } finally {
      await page.close();
      copy.server.child.kill();
      fs.rmSync(copy.folder, { recursive: true, force: true });
    }
  });

  // Headless Chromium cannot install the page, nor does it take DevTools' display-mode emulation (the
  // query stays false), so these are the page at the size of an installed app's window on this phone:
  // the screen less Android's status bar (24 dp) and navigation bar (48 dp). What they show: the pages as the
  // installed app draws them, since nothing in the page depends on the display mode, and the splash screen's
  // colours matching the page's. What they do not: the system's bars, the splash screen itself, or a phone's
  // own window sizes.
  test("shows its pages as the installed app does, at an app window's size and in its colours", async () => {
    const appWindow = { ...phone, height: phone.height - 24 - 48 };
    const { page, context } = await openGame({ viewport: appWindow });
    await waitForFirstGameFrame(page);
    const pageStyle = await read(page, () => ({
      displayModeRules: [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
        .filter((rule) => /display-mode/.test(rule.conditionText ?? rule.media?.mediaText ?? "")).length,
      background: getComputedStyle(document.body).backgroundColor,
      theme: document.querySelector('meta[name="theme-color"]').content,
    }));
    assert.equal(pageStyle.displayModeRules, 0, "the page styles the installed app apart");
    const session = await protocolSession(page);
    const manifest = JSON.parse((await session.send("Page.getAppManifest")).data);
    assert.equal(manifest.display, "standalone");
    assert.equal(manifest.orientation, "portrait");
    assert.equal(manifest.theme_color, pageStyle.theme, "the installed app's bar and the page differ in colour");
    const [r, g, b] = pageStyle.background.match(/\d+/g).map(Number);
    assert.equal(manifest.background_color, `#${[r, g, b].map((c) => c.toString(16).padStart(2, "0")).join("")}`,
      "the splash screen and the page's background differ");
    assert.deepEqual((await read(page, () => window.dictation.screenSize)),
      { width: appWindow.width * appWindow.deviceScaleFactor, height: appWindow.height * appWindow.deviceScaleFactor });
    await tap(page, "FirstStartPage/Panel/Image/Language 01");
    await tap(page, "PrivacyPolicyPage/Panel/Image/Accept");
    await waitForControl(page, "Page_0/Dictations");
    await waitForStillFrames(page, 10);
    await page.screenshot({ path: path.join(picturesFolder, "installed-main.png") });
    await tap(page, "Page_0/Dictations");
    await waitForControl(page, "Page_1/DictationsList/0/B_S");
    await waitForStillFrames(page, 10);
    await page.screenshot({ path: path.join(picturesFolder, "installed-list.png") });
    await context.close();
  });

  test("takes its name from the player's language", async () => {
    // The name stands on the same line of every text table as the English one does in 01.txt.
    const table = (index) => fs.readFileSync(path.join(assetsFolder, "resources", `${index}.txt`), "utf8")
      .split("\n").map((line) => line.replace(/\r$/, "").replace(/;$/, ""));
    const nameLine = table("01").indexOf("Graphic Dictation");
    assert.ok(nameLine >= 0, "the English table names the game");
    const context = await browser.createBrowserContext();
    try {
      for (const [acceptLanguage, code, index] of [["ru-RU,ru", "ru", "00"], ["de-AT", "de", "02"], ["nl-NL", "en", "01"]]) {
        const page = await context.newPage();
        page.setDefaultTimeout(hangLimitMs);
        const session = await protocolSession(page);
        await session.send("Emulation.setUserAgentOverride", { userAgent: await browser.userAgent(), acceptLanguage });
        await page.goto(pageUrl(""));
        const { url, data, errors } = await session.send("Page.getAppManifest");
        assert.deepEqual(errors, [], `the ${code} manifest has errors`);
        assert.match(url, new RegExp(`-${code}\\.webmanifest$`), `a phone in ${acceptLanguage}`);
        assert.equal(JSON.parse(data).name, table(index)[nameLine], `a phone in ${acceptLanguage}`);
        await page.close();
      }
    } finally {
      await context.close();
    }
  });

  test("takes a new version at the next start, never mixing it with the one that runs", async () => {
    const copy = await servedCopyOfThePage();
    try {
      const context = await browser.createBrowserContext();
      const open = async () => {
        const page = await context.newPage();
        page.setDefaultTimeout(hangLimitMs);
        await page.setViewport(phone);
        await page.goto(`${copy.server.url}index.html`);
        await waitForFirstGameFrame(page);
        return page;
      };
      let page = await open();
      await waitUntilOfflineReady(page);
      const { before, after } = publishANewVersion(copy.folder);

      // The running version finds the new one and fetches it in the background; a reload still runs the old.
      // A browser looks again from time to time: while no new version is being installed or waiting (an
      // install can fail on a busy machine), the test looks again, as a browser would.
      await waitUntil(page, () => navigator.serviceWorker.getRegistration().then((registration) => {
        if (registration.waiting) return true;
        if (!registration.installing && !window.lookingForAnUpdate) {
          window.lookingForAnUpdate = true;
          window.updateTrail = window.updateTrail ?? [];
          registration.update()
            .then(() => window.updateTrail.push(`looked: ${registration.installing ? "installing" : "nothing new"}`))
            .catch((error) => window.updateTrail.push(`failed: ${error}`))
            .finally(() => { window.lookingForAnUpdate = false; });
        }
        return false;
      })).catch(async () => {
        const trail = await read(page, () => navigator.serviceWorker.getRegistration().then((registration) =>
          JSON.stringify({ active: registration.active?.scriptURL, state: registration.active?.state,
            controller: navigator.serviceWorker.controller?.scriptURL, trail: (window.updateTrail ?? []).slice(-6) })));
        assert.fail(`the new version was not fetched: ${trail}; the server saw ${copy.server.requests().slice(-12).join(" | ")}`);
      });
      await page.reload();
      await waitForFirstGameFrame(page);
      assert.equal(await read(page, () => window.dictation.version), before);
      const served = await read(page, () => performance.getEntriesByType("resource").map((entry) => entry.name));
      assert.ok(!served.some((name) => name.includes(after)), "the old version loaded a file of the new one");

      // The next start: every page of the old version closed, then the game opened again. The new worker
      // takes over once the last page of the old one has gone, when the browser gets to it: until then a
      // start still runs the old version, whole.
      const end = Date.now() + hangLimitMs;
      let version = before;
      while (Date.now() < end) {
        await page.close();
        // A player comes back later: a page opened in the same instant may still find the old worker in charge.
        await new Promise((resolve) => setTimeout(resolve, 500));
        page = await open();
        version = await waitUntil(page, () => window.dictation.version);
        if (version !== before) break;
        const files = await read(page, () => performance.getEntriesByType("resource").map((entry) => entry.name));
        assert.ok(!files.some((name) => name.includes(after)), "a start of the old version loaded a file of the new");
      }
      assert.equal(version, after, "the new version was not taken");
      await context.close();
    } finally {
      copy.server.child.kill();
      fs.rmSync(copy.folder, { recursive: true, force: true });
    }
  });
});

// Chromium's slow 4G, and a phone's CPU as four times slower than this machine's.
const slow4G = { offline: false, latency: 150, downloadThroughput: 1_600_000 / 8, uploadThroughput: 750_000 / 8 };
const phoneCpuSlowdown = 4;

describe("a first visit on a slow phone", () => {
  // A measurement, printed: a bound on time would fail on a busy machine.
  test("boots over slow 4G on a slow CPU, every byte from the network", async () => {
    const served = await startCompressingServer(pageFolder);
    // A fresh profile: nothing cached and no service worker yet, as on a first visit.
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      page.setDefaultTimeout(hangLimitMs);
      await page.setViewport(phone);
      const session = await protocolSession(page);
      await session.send("Network.enable");
      await session.send("Network.setBypassServiceWorker", { bypass: true });
      await session.send("Network.emulateNetworkConditions", slow4G);
      await session.send("Emulation.setCPUThrottlingRate", { rate: phoneCpuSlowdown });
      // Each file the page fetched before its first frame, with its bytes as they came over the network.
      const names = new Map();
      const fetched = [];
      session.on("Network.requestWillBeSent", (event) => {
        names.set(event.requestId, new URL(event.request.url).pathname.slice(1));
      });
      session.on("Network.loadingFinished", (event) => {
        fetched.push({ name: names.get(event.requestId), bytes: event.encodedDataLength });
      });
      await page.goto(`${served.url}index.html`);
      const state = await waitForFirstGameFrame(page);
      const beforeFirstFrame = [...fetched];
      for (const { name, bytes } of beforeFirstFrame) console.log(`#   ${name}: ${bytes} bytes on the wire`);
      const wireAtFirstFrame = beforeFirstFrame.reduce((sum, { bytes }) => sum + bytes, 0);
      console.log(`# slow 4G, CPU ${phoneCpuSlowdown}x slower: the first game frame after ` +
        `${state.firstGameFrameMs.toFixed(0)} ms (goal: 5000), ${wireAtFirstFrame} bytes on the wire by then ` +
        "(goal: under 1000000)");
      // The program's files are asked for early by the page's preload links: the script must take those
      // downloads, not start its own.
      const twice = beforeFirstFrame.map(({ name }) => name).filter((name, at, all) => all.indexOf(name) !== at);
      assert.deepEqual(twice, [], "files fetched twice on a first visit");
      const { files } = JSON.parse(fs.readFileSync(path.join(pageFolder, "version.json"), "utf8"));
      const program = files.filter((name) => /^dictation-.*\.(js|wasm|data)$/.test(name))
        .reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(pageFolder, name))).length, 0);
      assert.ok(wireAtFirstFrame >= program * 0.95,
        `only ${wireAtFirstFrame} bytes came over the network, less than the program's ${program} gzipped`);
      // The worksheet's module (cairo) waits for a player who prints; the service worker keeps only the
      // first visit's files ahead.
      assert.deepEqual([...names.values()].filter((name) => name.startsWith("worksheet-")), [],
        "a first visit fetched the worksheet's module");
      assert.deepEqual(files.filter((name) => name.startsWith("worksheet-")), []);
    } finally {
      await context.close();
      served.server.close();
    }
  });
});

describe("a player leaving", () => {
  test("leaves for the page before the game only through the quit answer", async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(hangLimitMs);
    await page.setViewport(phone);
    const before = server.url;
    await page.goto(before);
    await page.goto(pageUrl(""));
    await waitForFirstGameFrame(page);
    await tap(page, "FirstStartPage/Panel/Image/Language 01");
    await tap(page, "PrivacyPolicyPage/Panel/Image/Accept");
    await waitForControl(page, "Page_0/Dictations");
    await goBackInTheBrowser(page);
    await tap(page, "Page_8/Panel/Image/Yes", { leaves: true });
    const end = Date.now() + hangLimitMs;
    while (page.url() !== before && Date.now() < end) await new Promise((resolve) => setTimeout(resolve, 20));
    assert.equal(page.url(), before, "the quit answer did not go back to the page before the game");
    await context.close();
  });
});

describe("a player sending a drawing", () => {
  test("posts it through the outbox: kept while the network fails, sent on the next visit", async () => {
    const shipped = JSON.parse(fs.readFileSync(path.join(assetsFolder, "settings.json"), "utf8"));
    const settings = { ...shipped, webFormAddress: "https://forms.example.com/dictation/formResponse" };
    const { page, context } = await openWithOwnSettings(settings);
    // The web form's address answers from here: the first post finds no network, the next ones a 200.
    const posts = [];
    let firstPostArrived;
    const firstPost = new Promise((resolve) => (firstPostArrived = resolve));
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      if (request.url() !== settings.webFormAddress) return request.continue();
      // The browser asks first; like most forms, this one allows no CORS, so the post goes blind.
      if (request.method() === "OPTIONS") return request.respond({ status: 204, body: "" });
      posts.push({ method: request.method(), body: request.postData() });
      firstPostArrived();
      if (posts.length === 1) return request.abort("internetdisconnected");
      return request.respond({ status: 200, contentType: "text/html", body: "thanks" });
    });
    await drawASquareToSend(page);
    await tap(page, "Page_11/Panel/Image/Dictation Name/Input");
    await page.keyboard.type("Cat");
    await tap(page, "Page_11/Panel/Image/Name/Input");
    await page.keyboard.type("Ann");
    await tap(page, "Page_11/Panel/Image/Yes");

    const wanted = [{ key: "entry.474520548", value: `${gameVersion()}:Cat:Ann:41434547` }];
    await waitForControl(page, "Page_0/Create");
    // The post goes out through fetch after the frame that sent it; a hung run is stopped, nothing waits.
    let hang;
    await Promise.race([
      firstPost,
      new Promise((resolve) => (hang = setTimeout(resolve, hangLimitMs))),
    ]).finally(() => clearTimeout(hang));
    assert.equal(posts.length >= 1, true, "the page sent nothing");
    assert.equal(posts[0].method, "POST");
    assert.deepEqual([...new URLSearchParams(posts[0].body)], [[wanted[0].key, wanted[0].value]]);
    assert.deepEqual(await outboxPosts(page), [{ fields: wanted }], "the undelivered post left the outbox");
    await waitUntilEverySaveIsKept(page);

    await page.reload();
    await waitForFirstGameFrame(page);
    await waitUntil(page, () => !FS.readFile("/data/dictation/Outbox.json", { encoding: "utf8" }).includes("Cat"))
      .catch(() => assert.fail("the post stayed in the outbox"));
    assert.equal(posts.length, 2, "the post went more than once after its delivery");
    assert.deepEqual([...new URLSearchParams(posts[1].body)], [[wanted[0].key, wanted[0].value]]);
    await waitUntilEverySaveIsKept(page);
    await context.close();
  });

  test("types a Cyrillic and an accented name as a phone keyboard sends them, and the form gets their bytes", async () => {
    const receiver = await startFormReceiver();
    try {
      const shipped = JSON.parse(fs.readFileSync(path.join(assetsFolder, "settings.json"), "utf8"));
      const { page, context } = await openWithOwnSettings({ ...shipped, webFormAddress: receiver.url });
      await drawASquareToSend(page);
      const titleField = "Page_11/Panel/Image/Dictation Name/Input";
      // A word composed letter by letter, committed, two letters taken back and the right ones typed.
      await typeAsAPhone(page, titleField, [
        { compose: "Ё" }, { compose: "Ёж" }, { compose: "Ёже" }, { compose: "Ёжек" }, { commit: "Ёжек" },
        { backspace: true }, { backspace: true }, { commit: "ик" },
      ]);
      assert.deepEqual(await read(page, () => {
        const box = document.getElementById("text-entry");
        return ["enterkeyhint", "autocorrect", "autocapitalize", "spellcheck"].map((name) => box.getAttribute(name));
      }), ["done", "off", "off", "false"]);
      assert.equal((await controlRect(page, titleField)).text, "Ёжик", "the field shows another title");
      // An accent through a dead key: the mark composed alone, then replaced by the accented letter.
      await typeAsAPhone(page, "Page_11/Panel/Image/Name/Input", [
        { commit: "Zo" }, { compose: "¨" }, { commit: "ë" }, { commit: " " }, { compose: "˚" }, { commit: "Å" },
        { commit: "ngström" },
      ]);
      const delivered = receiver.nextPost();
      await tap(page, "Page_11/Panel/Image/Yes");
      let hang;
      await Promise.race([delivered, new Promise((resolve) => (hang = setTimeout(resolve, hangLimitMs)))])
        .finally(() => clearTimeout(hang));
      assert.equal(receiver.posts.length, 1, "the form got no post, or more than one");
      // The form allows no CORS: the browser asked first, and the post went once, blind.
      assert.ok(receiver.preflights.length >= 1, "the page posted without asking the form first");
      const [post] = receiver.posts;
      assert.equal(post.method, "POST");
      assert.match(post.type, /^application\/x-www-form-urlencoded/);
      const value = `${gameVersion()}:Ёжик:Zoë Ångström:41434547`;
      assert.equal(post.body.toString("latin1"), new URLSearchParams([["entry.474520548", value]]).toString());
      assert.deepEqual(Buffer.from(new URLSearchParams(post.body.toString("latin1")).get("entry.474520548"), "utf8"),
        Buffer.from(value, "utf8"));
      await waitUntilEverySaveIsKept(page);
      await context.close();
    } finally {
      receiver.close();
    }
  });
});

// Where a control of the game stands on the screen, in CSS pixels, the canvas's move included.
async function onScreen(page, control) {
  const rect = await waitForControl(page, control);
  return read(page, (area) => {
    const canvas = document.getElementById("canvas");
    const bounds = canvas.getBoundingClientRect();
    const scale = bounds.height / canvas.height;
    return { top: bounds.top + area.y * scale, bottom: bounds.top + (area.y + area.height) * scale };
  }, rect);
}

// The visible part of the page, as the page reads it.
function visibleArea(page) {
  return read(page, () => ({ top: visualViewport.offsetTop, bottom: visualViewport.offsetTop + visualViewport.height }));
}

// A text the keyboard commits reaches the field, so the keyboard is still the field's.
async function typesInto(page, control, text) {
  const before = (await controlRect(page, control)).text;
  const session = await protocolSession(page);
  await session.send("Input.insertText", { text });
  await waitUntil(page, (name, wanted) =>
    JSON.parse(Module.ccall("dictation_control_rect", "string", ["string"], [name])).text === wanted,
  control, before + text).catch(async () =>
    assert.fail(`the field shows "${(await controlRect(page, control)).text}", not "${before + text}"`));
}

// Headless Chromium has no on-screen keyboard. A phone's comes in two kinds, both stood in for here: one
// covers the page and shrinks only the visual viewport (Chrome on Android), one shrinks the whole viewport
// (a page or browser that resizes its content). What this shows: the field being edited ends up in view
// above the keyboard's top and keeps the keyboard's text. What it does not: a real keyboard's height and
// animation, a browser that scrolls the page instead (Safari), or that the keyboard opens at all.
describe("a phone's on-screen keyboard", () => {
  test("leaves the field it types into in view, over the page or shrinking it", async () => {
    const { page, context } = await openGame();
    await drawASquareToSend(page);
    const field = "Page_11/Panel/Image/Name/Input";
    await typeAsAPhone(page, field, [{ commit: "Ann" }]);
    const screenHeight = phone.height;
    // A keyboard that reaches 20 CSS pixels above the field's top: the field would lie under it.
    const keyboard = Math.ceil(screenHeight - (await onScreen(page, field)).top + 20);
    assert.ok(keyboard < screenHeight * 0.7, `the field stands too high for a keyboard to cover (${keyboard} px)`);

    // Over the page: the visual viewport loses the keyboard's height, the layout keeps its own.
    await read(page, (height) => {
      const visible = Object.getOwnPropertyDescriptor(VisualViewport.prototype, "height").get;
      window.webTestKeyboard = { visible };
      Object.defineProperty(VisualViewport.prototype, "height", {
        configurable: true,
        get() { return visible.call(this) - height; },
      });
      visualViewport.dispatchEvent(new Event("resize"));
    }, keyboard);
    await waitForFrames(page, 2);
    const over = { field: await onScreen(page, field), visible: await visibleArea(page) };
    assert.ok(over.visible.bottom < screenHeight - keyboard + 1, "the stand-in keyboard took no room");
    assert.ok(over.field.top >= over.visible.top && over.field.bottom <= over.visible.bottom,
      `the field (${JSON.stringify(over.field)}) is not in view above the keyboard (${JSON.stringify(over.visible)})`);
    await typesInto(page, field, "a");
    // The keyboard drawn where it would be, for the picture.
    await read(page, (height) => {
      const drawn = document.createElement("div");
      drawn.id = "keyboard-stand-in";
      Object.assign(drawn.style, { position: "fixed", left: "0", right: "0", bottom: "0", height: `${height}px`,
        background: "rgba(80, 80, 90, 0.9)" });
      document.body.appendChild(drawn);
    }, keyboard);
    await page.screenshot({ path: path.join(picturesFolder, "keyboard-over-the-page.png") });

    // Gone again: the canvas goes back to its place.
    await read(page, () => {
      document.getElementById("keyboard-stand-in").remove();
      Object.defineProperty(VisualViewport.prototype, "height", { configurable: true, get: window.webTestKeyboard.visible });
      visualViewport.dispatchEvent(new Event("resize"));
    });
    await waitUntil(page, () => document.getElementById("canvas").style.transform === "")
      .catch(() => assert.fail("the canvas stays moved after the keyboard went"));

    // Shrinking the page: the whole viewport loses the keyboard's height and the game lays itself out again.
    await page.setViewport({ ...phone, height: screenHeight - keyboard });
    await waitUntil(page, (height) => window.dictation.screenSize.height === height,
      (screenHeight - keyboard) * phone.deviceScaleFactor);
    await waitForStillFrames(page, 3);
    const shrunk = { field: await onScreen(page, field), visible: await visibleArea(page) };
    assert.ok(shrunk.field.top >= shrunk.visible.top && shrunk.field.bottom <= shrunk.visible.bottom,
      `the field (${JSON.stringify(shrunk.field)}) is not in the shrunk page (${JSON.stringify(shrunk.visible)})`);
    assert.equal(await read(page, () => document.activeElement?.id), "text-entry", "the text box lost the focus");
    await typesInto(page, field, "e");
    await page.screenshot({ path: path.join(picturesFolder, "keyboard-shrinking-the-page.png") });
    await context.close();
  });
});

describe("a form that lets the page read its answer", () => {
  test("keeps a post the form answered with a 500 and sends it again", async () => {
    const receiver = await startFormReceiver({ cors: true, statuses: [500] });
    try {
      const shipped = JSON.parse(fs.readFileSync(path.join(assetsFolder, "settings.json"), "utf8"));
      const { page, context } = await openWithOwnSettings({ ...shipped, webFormAddress: receiver.url });
      await drawASquareToSend(page);
      await typeAsAPhone(page, "Page_11/Panel/Image/Dictation Name/Input", [{ commit: "Cat" }]);
      await typeAsAPhone(page, "Page_11/Panel/Image/Name/Input", [{ commit: "Ann" }]);
      const refused = receiver.nextPost();
      await tap(page, "Page_11/Panel/Image/Yes");
      let hang;
      await Promise.race([refused, new Promise((resolve) => (hang = setTimeout(resolve, hangLimitMs)))])
        .finally(() => clearTimeout(hang));
      assert.equal(receiver.posts.length, 1, "the form got no post");
      const wanted = [{ key: "entry.474520548", value: `${gameVersion()}:Cat:Ann:41434547` }];
      // The next try waits a few seconds; the post stays in the outbox until the form takes it.
      await waitForFrames(page, 2);
      assert.deepEqual(await outboxPosts(page), [{ fields: wanted }], "the refused post left the outbox");
      await waitUntil(page, () => !FS.readFile("/data/dictation/Outbox.json", { encoding: "utf8" }).includes("Cat"))
        .catch(() => assert.fail("the post was not sent again"));
      assert.equal(receiver.posts.length, 2);
      assert.deepEqual(receiver.posts[1].body, receiver.posts[0].body);
      await waitUntilEverySaveIsKept(page);
      await context.close();
    } finally {
      receiver.close();
    }
  });
});

describe("a phone with a notch", () => {
  test("keeps the game inside the safe area, in portrait and in landscape", async () => {
    const { page, context } = await openGame({ insets: portraitNotch });
    await waitForFirstGameFrame(page);
    const scale = phone.deviceScaleFactor;
    const expectArea = async (size, insets) => {
      const expected = {
        x: insets.left * scale,
        y: insets.bottom * scale,
        width: size.width - (insets.left + insets.right) * scale,
        height: size.height - (insets.top + insets.bottom) * scale,
      };
      await waitUntil(
        page,
        (area, wanted) => JSON.stringify(window.dictation.safeArea) === JSON.stringify(area) &&
          window.dictation.screenSize.width === wanted.width && window.dictation.screenSize.height === wanted.height,
        expected,
        size,
      )
        .catch(async () => {
          const state = await read(page, () => window.dictation);
          assert.fail(`safe area ${JSON.stringify(state.safeArea)} on ${JSON.stringify(state.screenSize)}, ` +
            `not ${JSON.stringify(expected)} on ${JSON.stringify(size)}`);
        });
      await waitForStillFrames(page, 10);
    };
    await expectArea({ width: phone.width * scale, height: phone.height * scale }, portraitNotch);
    await tap(page, "FirstStartPage/Panel/Image/Language 01");
    await tap(page, "PrivacyPolicyPage/Panel/Image/Accept");
    await waitForControl(page, "Page_0/Dictations");
    await waitForStillFrames(page, 10);
    await screenshotWithTheNotch(page, portraitNotch, "phone-portrait.png");

    // A phone turning: the notch moves to a side, and the page gets its new size.
    await setSafeArea(page, landscapeNotch);
    await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: true });
    await expectArea({ width: phone.height * scale, height: phone.width * scale }, landscapeNotch);
    await screenshotWithTheNotch(page, landscapeNotch, "phone-landscape.png");
    console.log(`# pictures of the phone in ${picturesFolder}`);
    await context.close();
  });
});

describe("a friend's link", () => {
  // A crown without a name, then an airplane named "Airplane": their boards' first moves are 3 and 1 cells.
  const crown = "14001K8MT59GV6604MD48";
  const airplane = "1MW4411H2EM3AH6M3B02GBA03843M2TBJE1P62VK5CWX10";
  const firstCount = "Page_2/Scroll/Viewport/InstructionsPanel/InstructionLine/0/A/Text";

  test("opens the page on its picture's board, and a link opened later in the tab on that one's", async () => {
    const game = await openGame({ query: `#d=${crown}` });
    await waitForFirstGameFrame(game.page);
    assert.equal((await waitForControl(game.page, firstCount)).text, "3");
    await game.page.evaluate((code) => { window.location.hash = `#d=${code}`; }, airplane);
    await game.page.waitForFunction(
      (name) => JSON.parse(Module.ccall("dictation_control_rect", "string", ["string"], [name]))?.text === "1",
      {}, firstCount,
    ).catch(() => assert.fail("the second link did not open its board"));
    assert.equal((await waitForControl(game.page, "Header/HeadLineArea/HeadLine")).text, "Airplane");
    await game.context.close();
  });
});

describe("a player sharing a picture", () => {
  const webApp = "https://play.example.org/dictation/";
  const crown = "14001K8MT59GV6604MD48";
  const checkArea = "Page_2/Scroll/Viewport/InstructionsPanel/Button";

  test("taps Share on a board and gets a QR code that a standard reader reads as the link", async () => {
    const shipped = JSON.parse(fs.readFileSync(path.join(assetsFolder, "settings.json"), "utf8"));
    const { page, context } = await openWithOwnSettings({ ...shipped, webAppAddress: webApp });
    await waitForFirstGameFrame(page);
    await tap(page, "FirstStartPage/Panel/Image/Language 01");
    await tap(page, "PrivacyPolicyPage/Panel/Image/Accept");
    await waitUntilEverySaveIsKept(page);
    // The friend's link, opened once the game knows its player.
    await page.goto("about:blank");
    await page.goto(pageUrl(`?arg=--settings&arg=${encodeURIComponent(ownSettingsFile)}#d=${crown}`));
    await waitForFirstGameFrame(page);
    await scrollIntoView(page, `${checkArea}/Share`, "Page_2/Scroll/Viewport");
    await tap(page, `${checkArea}/Share`);
    const qr = await waitForControl(page, "ShareDialog/Panel/Image/QR");
    assert.ok(qr.width > 0 && qr.height > 0, "the share dialog shows no QR code");
    const card = await waitForControl(page, "ShareDialog/Panel/Image");
    const picture = path.join(outFolder, "share-dialog.png");
    await page.screenshot({ path: picture, clip: await cssBox(page, card) });
    const reader = spawnSync("zbarimg", ["--raw", "-q", picture], { encoding: "utf8" });
    if (reader.error) {
      console.log("# zbarimg (zbar-tools) is not installed: the QR code was seen, not read");
    } else {
      assert.equal(reader.stdout, `${webApp}#d=${crown}\n`, `the QR code in ${picture} reads otherwise`);
    }
    await context.close();
  });
});

describe("a teacher printing a worksheet", () => {
  const checkArea = "Page_2/Scroll/Viewport/InstructionsPanel/Button";

  // The context's downloads as Chromium reports them: each saved under its own id in `folder`, with the
  // name the page gave it. Returns a wait for the `count`th to finish.
  async function watchDownloads(context, folder) {
    const session = await browser.target().createCDPSession();
    await session.send("Browser.setDownloadBehavior",
      { behavior: "allowAndName", downloadPath: folder, browserContextId: context.id, eventsEnabled: true });
    const names = new Map();
    const finished = [];
    session.on("Browser.downloadWillBegin", (event) => names.set(event.guid, event.suggestedFilename));
    session.on("Browser.downloadProgress", (event) => {
      if (event.state === "completed") finished.push({ name: names.get(event.guid), file: path.join(folder, event.guid) });
    });
    return async (count) => {
      const end = Date.now() + hangLimitMs;
      while (finished.length < count) {
        if (Date.now() > end) assert.fail(`download ${count} did not arrive`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      return finished[count - 1];
    };
  }

  // From the main page to the first dictation's Print, by touch, and through the grown-ups' gate.
  async function printTheFirstBoard(page) {
    await tap(page, "Page_0/Dictations");
    await tap(page, "Page_1/DictationsList/0/B_S");
    await scrollIntoView(page, `${checkArea}/Print`, "Page_2/Scroll/Viewport");
    await tap(page, `${checkArea}/Print`);
    await hold(page, "Gate/Panel/Image/Hold", 4000);
  }

  async function checkTheCards({ name, file }) {
    assert.equal(name, "Graphic Dictation - Crown.pdf");
    const pdf = fs.readFileSync(file);
    assert.equal(pdf.subarray(0, 5).toString("latin1"), "%PDF-", `${file} is not a PDF`);
    fs.copyFileSync(file, path.join(outFolder, "worksheet.pdf"));
    const info = spawnSync("pdfinfo", [file], { encoding: "utf8" });
    if (info.error) {
      console.log(`# pdfinfo (poppler-utils) is not installed: the download is a PDF of ${pdf.length} bytes`);
      return;
    }
    assert.match(info.stdout, /^Pages:\s+2$/m, "not a child's and an adult's card");
    // The phone speaks American English: the cards come on Letter, as the game prints there.
    assert.match(info.stdout, /^Page size:\s+612 x 792 pts \(letter\)$/m);
    console.log(`# the board's worksheet: ${pdf.length} bytes, 2 pages of Letter`);
  }

  test("taps Print on a board, passes the gate, gets the cards as a PDF download, and again offline", async () => {
    const copy = await servedCopyOfThePage();
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "dictation-downloads-"));
    const context = await browser.createBrowserContext();
    try {
      const downloaded = await watchDownloads(context, downloads);
      const page = await context.newPage();
      page.setDefaultTimeout(hangLimitMs);
      await page.setViewport(phone);
      await (await protocolSession(page)).send("Emulation.setUserAgentOverride",
        { userAgent: await browser.userAgent(), acceptLanguage: "en-US,en" });
      const fetched = [];
      page.on("request", (request) => fetched.push(path.basename(new URL(request.url()).pathname)));
      await page.goto(`${copy.server.url}index.html`);
      await waitForFirstGameFrame(page);
      await tap(page, "FirstStartPage/Panel/Image/Language 01");
      await tap(page, "PrivacyPolicyPage/Panel/Image/Accept");
      await waitUntilOfflineReady(page);
      assert.ok(!fetched.some((name) => name.startsWith("worksheet-")), "the worksheet's module came unasked");
      await printTheFirstBoard(page);
      await checkTheCards(await downloaded(1));
      assert.ok(fetched.some((name) => /^worksheet-.*\.wasm$/.test(name)), "the worksheet's module was not fetched");
      assert.equal((await waitForControl(page, "PrintNotice/Panel/Image/Text")).text,
        "The worksheet is in your downloads.");
      await tap(page, "PrintNotice/Panel/Image/Ok");
      await waitUntilEverySaveIsKept(page);

      // No network at all: the module comes from what the service worker kept at the first print.
      copy.server.child.kill();
      await new Promise((resolve) => copy.server.child.once("exit", resolve));
      await page.reload();
      await waitForFirstGameFrame(page);
      await printTheFirstBoard(page);
      await checkTheCards(await downloaded(2));
    } finally {
      await context.close();
      copy.server.child.kill();
      fs.rmSync(copy.folder, { recursive: true, force: true });
      fs.rmSync(downloads, { recursive: true, force: true });
    }
  });
});

describe("the game's own pictures", () => {
  for (const device of ["desktop", "pixel-notch"]) {
    test(`drawn in the page match the native build's on ${device}`, async () => {
      const { status: pageStatus, files: inPage } = await pageShots(device);
      const { folder: nativeFolder, status: nativeStatus } = nativeShots(device);
      // The layout check runs in both; the page's must come to the native build's verdict.
      assert.equal(pageStatus, nativeStatus, "the page's --shots run ended otherwise than the native one");
      const nativeNames = fs.readdirSync(nativeFolder).filter((name) => name.endsWith(".png")).sort();
      assert.ok(nativeNames.length > 0, "the native run wrote no picture");
      assert.deepEqual(Object.keys(inPage).sort(), nativeNames);
      let worst = { name: "", share: 0 };
      for (const name of nativeNames) {
        const native = readPng(fs.readFileSync(path.join(nativeFolder, name)));
        const web = readPng(inPage[name]);
        assert.deepEqual([web.width, web.height], [native.width, native.height], `${name}: another size`);
        const share = differingShare(web, native);
        if (share > worst.share) worst = { name, share };
        if (share > maxDifferingShare) fs.writeFileSync(path.join(outFolder, `differs-${name}`), inPage[name]);
        assert.ok(share <= maxDifferingShare, `${name}: ${(share * 100).toFixed(2)} % of the pixels differ`);
      }
      console.log(`# ${nativeNames.length} pictures on ${device}; the most different: ` +
        `${worst.name || "none"} (${(worst.share * 100).toFixed(3)} % of its pixels)`);
      fs.rmSync(path.dirname(nativeFolder), { recursive: true, force: true });
    });
  }
});

// The voice of a page is the browser's speech synthesis. These stand-ins take its place before the game
// loads, so the test knows which voices there are and hears every utterance; an utterance "ends" after a
// fifth of a second.
function speechStandIn(voices) {
  return `(() => {
    window.spoken = [];
    window.SpeechSynthesisUtterance = class {
      constructor(text) { this.text = text; this.lang = ""; this.voice = null; this.volume = 1; }
    };
    const synthesis = {
      getVoices: () => ${JSON.stringify(voices)},
      speak(utterance) {
        window.spoken.push({ text: utterance.text, lang: utterance.lang, volume: utterance.volume });
        setTimeout(() => utterance.onend && utterance.onend(), 200);
      },
      cancel() { window.spoken.push({ cancel: true }); },
    };
    Object.defineProperty(window, "speechSynthesis", { value: synthesis, configurable: true });
  })();`;
}

// From the first launch (in English, the notice accepted) to the first dictation's board.
async function openTheFirstBoard(voices) {
  const { page, context } = await openGame({ beforeLoad: speechStandIn(voices) });
  await waitForFirstGameFrame(page);
  await tap(page, "FirstStartPage/Panel/Image/Language 01");
  await tap(page, "PrivacyPolicyPage/Panel/Image/Accept");
  await tap(page, "Page_0/Dictations");
  await tap(page, "Page_1/DictationsList/0/B_S");
  return { page, context };
}

describe("the voice in a page", () => {
  test("says on the board that the browser has no voice for the language", async () => {
    const { page, context } = await openTheFirstBoard([{ lang: "de-DE", name: "Deutsch" }]);
    await waitForControl(page, "Page_2/VoiceBar/NoVoice");
    assert.equal(await controlRect(page, "Page_2/VoiceBar/Play"), null, "a read-aloud control with no voice");
    await context.close();
  });

  test("reads the board through the browser's speech synthesis, move after move", async () => {
    const { page, context } = await openTheFirstBoard([{ lang: "en-US", name: "English" }]);
    await tap(page, "Page_2/VoiceBar/Play");
    // The start, and after its pause the first move.
    await waitUntilWithin(30_000, page, () => window.spoken.filter((entry) => entry.text).length >= 2);
    const said = (await read(page, () => window.spoken)).filter((entry) => entry.text);
    assert.match(said[0].text, /^Put a dot [a-z-]+ cells? from the left and [a-z-]+ cells? from the top\.$/);
    assert.match(said[1].text, /^[a-z-]+ cells? [a-z ]+\.$/);
    assert.equal(said[0].lang, "en-US");
    await tap(page, "Page_2/VoiceBar/Play");
    // A loaded machine may take the tap a frame or two late; then nothing more is said once it silenced.
    await waitUntilWithin(10_000, page, () => window.spoken.at(-1).cancel)
      .catch(() => assert.fail("pausing did not silence the page's voice"));
    const silencedAt = (await read(page, () => window.spoken.length)) - 1;
    // Longer than the stand-in's 200 ms utterance and the pause after it: a voice still running speaks here.
    await new Promise((resolve) => setTimeout(resolve, 2_000));
    const after = (await read(page, () => window.spoken)).slice(silencedAt + 1).filter((entry) => entry.text);
    assert.deepEqual(after, [], "the voice went on after the pause");
    await context.close();
  });
});
