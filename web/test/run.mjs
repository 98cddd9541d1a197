// The browser build in Debian's Chromium, headless, with touch: boot, taps through the first launch, the
// data kept across a reload, no quit in a tab, an idle page, the notch's safe area in both orientations,
// and the game's own --shots run inside the page against the native build's pictures.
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
// A hung run is stopped after this; nothing waits for it to pass.
const hangLimitMs = 60_000;
const shotsHangLimitMs = 600_000;
// A pixel differs when a channel is more than this many levels off; a picture matches while at most
// maxDifferingShare of its pixels differ.
const channelTolerance = 2;
const maxDifferingShare = 0.01;
// The quit question has no "quit" in a page, so its picture is the one that must differ.
const showsTheQuitQuestion = (name) => name.endsWith("-quit.png");
// The page has no QR library: its share dialog shows the code and the copy control without the QR code.
const showsAQrCode = (name) => name.endsWith("-share.png");

let server;
let browser;

function startServer(folder) {
  return new Promise((resolve, reject) => {
    const child = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder], {
      stdio: ["ignore", "pipe", "pipe"],
    });
    let output = "";
    child.stdout.on("data", (chunk) => {
      output += chunk;
      const found = /port (\d+)/.exec(output);
      if (found) resolve({ child, url: `http://127.0.0.1:${found[1]}/` });
    });
    child.on("exit", (code) => reject(new Error(`http.server ended (${code}): ${output}`)));
  });
}

function chromiumArguments() {
  const args = [
    "--enable-unsafe-swiftshader",
    "--autoplay-policy=no-user-gesture-required",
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

// A page of the game in a fresh profile (no saved data), at the given viewport and safe-area insets.
async function openGame({ viewport = phone, insets, query = "", context } = {}) {
  const owner = context ?? (await browser.createBrowserContext());
  const page = await owner.newPage();
  page.setDefaultTimeout(hangLimitMs);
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
  await page.waitForFunction(
    () => window.dictation.error || window.dictation.firstGameFrameMs !== undefined,
  );
  const state = await page.evaluate(() => window.dictation);
  assert.equal(state.error, undefined, `the page failed: ${state.error}`);
  return state;
}

function controlRect(page, control) {
  return page.evaluate(
    (name) => JSON.parse(Module.ccall("dictation_control_rect", "string", ["string"], [name])),
    control,
  );
}

async function waitForControl(page, control) {
  await page
    .waitForFunction(
      (name) => Module.ccall("dictation_control_rect", "string", ["string"], [name]) !== "null",
      {},
      control,
    )
    .catch(async () => {
      const picture = path.join(outFolder, `missing-${control.replaceAll("/", "_")}.png`);
      await page.screenshot({ path: picture }).catch(() => {});
      assert.fail(`no control ${control} on the page (the page as it was: ${picture})`);
    });
  return controlRect(page, control);
}

// A finger on the centre of the control, in CSS pixels: the canvas's pixels scaled to its box.
async function tap(page, control) {
  // A player taps what stands still: a page sliding in, or gliding down for the banner, would take the
  // finger somewhere else.
  await waitForControl(page, control);
  await waitForSettledPage(page);
  const rect = await waitForControl(page, control);
  const box = await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const bounds = canvas.getBoundingClientRect();
    return { left: bounds.left, top: bounds.top, scale: bounds.width / canvas.width };
  });
  // A finger rests a few frames, as a real one does, and the game takes each touch in a frame of its own.
  await page.touchscreen.touchStart(
    box.left + (rect.x + rect.width / 2) * box.scale,
    box.top + (rect.y + rect.height / 2) * box.scale,
  );
  await waitForFrames(page, 2);
  await page.touchscreen.touchEnd();
  await waitForFrames(page, 2);
}

async function waitForFrames(page, count) {
  const frame = await page.evaluate(() => window.dictation.frames);
  await page.waitForFunction((start, frames) => window.dictation.frames >= start + frames, {}, frame, count);
}

// Drags the scroll view up with a finger until the control lies inside its viewport.
async function scrollIntoView(page, control, viewport) {
  const area = await waitForControl(page, viewport);
  const scale = await page.evaluate(() => {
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
      const frame = await page.evaluate(() => window.dictation.frames);
      await page.touchscreen.touchMove(x, from + ((to - from) * step) / 10);
      await page.waitForFunction((start) => window.dictation.frames > start, {}, frame);
    }
    await page.touchscreen.touchEnd();
    await waitForStillFrames(page, 5);
  }
  assert.ok(inside(await controlRect(page, control)), `${control} never came into view`);
}

// The game's settings and progress as it stored them.
function preferences(page) {
  return page.evaluate(() => JSON.parse(FS.readFile("/data/dictation/preferences.json", { encoding: "utf8" })));
}

async function waitUntilEverySaveIsKept(page) {
  await page.waitForFunction(
    () => !window.dictation.persistPending && window.dictation.persisted === window.dictation.persistRequested,
  );
  assert.equal(await page.evaluate(() => window.dictation.persistError), undefined);
}

// Three frames without a picture and no news from the ad network on its way: nothing moves the page, nor
// is about to, until the player does.
function waitForSettledPage(page) {
  return page.waitForFunction(
    () => window.dictation.frames - window.dictation.lastDrawFrame >= 3 && !window.dictation.adNewsPending,
  );
}

// Frames after the last picture, counted by the game itself.
function waitForStillFrames(page, count) {
  return page.waitForFunction(
    (frames) => window.dictation.frames - window.dictation.lastDrawFrame >= frames,
    {},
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
  const { page, context } = await openGame({ query: `?${query}` });
  await page.waitForFunction(
    () => window.dictation.error || window.dictation.exitCode !== undefined,
    { timeout: shotsHangLimitMs },
  );
  const state = await page.evaluate(() => window.dictation);
  assert.equal(state.error, undefined, `the page failed: ${state.error}`);
  const files = await page.evaluate(() => {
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
  for (const name of ["index.html", "dictation.js", "dictation.wasm", "dictation.data"]) {
    const bytes = fs.readFileSync(path.join(pageFolder, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    lines.push(`${name}: ${bytes.length} bytes, ${packed} gzipped`);
  }
  lines.push(`a first visit: ${raw} bytes, ${gzipped} gzipped`);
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
    const scroll = await game.page.evaluate(() => ({
      x: document.documentElement.scrollWidth > window.innerWidth,
      y: document.documentElement.scrollHeight > window.innerHeight,
    }));
    assert.deepEqual(scroll, { x: false, y: false }, "the page scrolls");
    await waitForControl(game.page, "FirstStartPage/Panel/Image/Language 01");
  });

  test("taps from the first-launch page to the dictation list", async () => {
    await tap(game.page, "FirstStartPage/Panel/Image/Language 01");
    // The notice's page opens in a tab of its own, at the address of the game's settings.
    const settings = JSON.parse(fs.readFileSync(path.join(assetsFolder, "settings.json"), "utf8"));
    const opened = browser.waitForTarget((target) => target.url() === settings.privacyPolicyPage);
    // The new tab puts the game's in the background, where it draws no frames, until the player is back.
    const tapping = tap(game.page, "PrivacyPolicyPage/Panel/Image/ReadPolicy");
    const tab = await opened.catch(() => assert.fail(`no tab opened ${settings.privacyPolicyPage}`));
    await (await tab.page())?.close();
    await game.page.bringToFront();
    await tapping;
    await tap(game.page, "PrivacyPolicyPage/Panel/Image/Accept");
    await tap(game.page, "Page_0/Dictations");
    await waitForControl(game.page, "Page_1/Bottom Panel/Right");
    // The taps' clicks go to Web Audio through SDL's audio device.
    await game.page
      .waitForFunction(() => Module.SDL2?.audioContext?.state === "running")
      .catch(() => assert.fail("the page's sound never started"));
  });

  test("plays the first dictation's board and reports it right: the list marks it", async () => {
    const mark = "Page_1/DictationsList/0/B_S";
    assert.equal((await waitForControl(game.page, mark)).sprite, "round");
    await tap(game.page, mark);
    const report = "Page_2/Scroll/Viewport/InstructionsPanel/Button/Button";
    await scrollIntoView(game.page, report, "Page_2/Scroll/Viewport");
    await tap(game.page, report);
    // A right report may be followed by an interstitial; the player closes it.
    await game.page.waitForFunction(
      (close, list) => [close, list].some(
        (name) => Module.ccall("dictation_control_rect", "string", ["string"], [name]) !== "null"),
      {}, "TestAd/SafeArea/Close", mark,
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

  test("is offered no quit in a tab", async () => {
    await waitForControl(game.page, "Page_0/Dictations");
    await game.page.keyboard.press("Escape");
    await waitForControl(game.page, "Page_8/Panel/Image/No");
    assert.equal(await controlRect(game.page, "Page_8/Panel/Image/Yes"), null);
    await tap(game.page, "Page_8/Panel/Image/No");
    await game.page.waitForFunction(
      () => Module.ccall("dictation_control_rect", "string", ["string"], ["Page_8/Panel/Image/No"]) === "null",
    );
  });

  test("leaves the page's main thread idle while nothing changes", async () => {
    // The picture settles; a game that painted every frame would never get here.
    await waitForStillFrames(game.page, 120);
    const session = await game.page.createCDPSession();
    await session.send("Performance.enable");
    const metric = (metrics, name) => metrics.metrics.find((entry) => entry.name === name).value;
    const before = await session.send("Performance.getMetrics");
    const startFrame = await game.page.evaluate(() => window.dictation.frames);
    await game.page.waitForFunction((start) => window.dictation.frames >= start + 120, {}, startFrame);
    const afterwards = await session.send("Performance.getMetrics");
    const state = await game.page.evaluate(() => window.dictation);
    assert.ok(state.lastDrawFrame <= startFrame, "the game painted while nothing changed");
    const busy =
      (metric(afterwards, "TaskDuration") - metric(before, "TaskDuration")) /
      (metric(afterwards, "Timestamp") - metric(before, "Timestamp"));
    console.log(`# the main thread was busy ${(busy * 100).toFixed(1)} % of 120 still frames`);
    assert.ok(busy < 0.25, `the main thread was busy ${(busy * 100).toFixed(1)} % of the time`);
  });
});

// A picture of the page with the hardware drawn in, for people to look at: the unsafe edges tinted and a
// notch in the widest one. The marks sit over the canvas only while the picture is taken.
async function screenshotWithTheNotch(page, insets, name) {
  await page.evaluate((edges) => {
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
  await page.evaluate(() => document.getElementById("notch-marks").remove());
}

// The outbox file as the page keeps it in its data folder.
function outboxPosts(page) {
  return page.evaluate(() => {
    const file = "/data/dictation/Outbox.json";
    return FS.analyzePath(file).exists ? JSON.parse(FS.readFile(file, { encoding: "utf8" })).posts : [];
  });
}

// The shipped settings name no web form, so the page is given settings of its own: written into its data
// folder (kept in IndexedDB) and named by --settings in the address from then on.
async function openWithOwnSettings(settings) {
  const { page, context } = await openGame();
  await waitForFirstGameFrame(page);
  const file = "/data/web-test-settings.json";
  await page.evaluate((where, text) => {
    FS.writeFile(where, text);
    Module.persistFiles();
  }, file, JSON.stringify(settings));
  await waitUntilEverySaveIsKept(page);
  await page.goto(pageUrl(`?arg=--settings&arg=${encodeURIComponent(file)}`));
  return { page, context };
}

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
      posts.push({ method: request.method(), body: request.postData() });
      firstPostArrived();
      if (posts.length === 1) return request.abort("internetdisconnected");
      return request.respond({ status: 200, contentType: "text/html", body: "thanks" });
    });
    await waitForFirstGameFrame(page);
    await tap(page, "FirstStartPage/Panel/Image/Language 01");
    await tap(page, "PrivacyPolicyPage/Panel/Image/Accept");
    await tap(page, "Page_0/Create");
    await tap(page, "Page_9/Pad/UndoDone");
    for (const [move, side] of [..."1111333355557777"].entries()) {
      await tap(page, `Page_9/Pad/Side ${side}`);
      await page
        .waitForFunction(
          (count) => JSON.parse(Module.ccall("dictation_control_rect", "string", ["string"], ["Page_9/Finish/Count"]))
            .text.startsWith(`${count}/`),
          {}, move + 1,
        )
        .catch(async () => {
          await page.screenshot({ path: path.join(outFolder, "missed-move.png") });
          assert.fail(`move ${move + 1} was not taken: ${(await controlRect(page, "Page_9/Finish/Count")).text}`);
        });
    }
    await tap(page, "Page_9/Finish/DoneButton");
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
    await page
      .waitForFunction(() => !FS.readFile("/data/dictation/Outbox.json", { encoding: "utf8" }).includes("Cat"))
      .catch(() => assert.fail("the post stayed in the outbox"));
    assert.equal(posts.length, 2, "the post went more than once after its delivery");
    assert.deepEqual([...new URLSearchParams(posts[1].body)], [[wanted[0].key, wanted[0].value]]);
    await waitUntilEverySaveIsKept(page);
    await context.close();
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
      await page
        .waitForFunction(
          (area, wanted) => JSON.stringify(window.dictation.safeArea) === JSON.stringify(area) &&
            window.dictation.screenSize.width === wanted.width && window.dictation.screenSize.height === wanted.height,
          {},
          expected,
          size,
        )
        .catch(async () => {
          const state = await page.evaluate(() => window.dictation);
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
        if (showsAQrCode(name)) continue;
        if (showsTheQuitQuestion(name)) {
          assert.ok(share > maxDifferingShare, `${name}: the page's quit question still offers quit`);
          continue;
        }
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
