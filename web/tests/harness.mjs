// What the browser tests share: a server for the built pages and for clients of
// our own on loopback, a headless Chromium driven by Playwright, and a player's
// hand on the game: clicks at stage coordinates, waits counted in game frames.
import { before, after } from "node:test";
import { createRequire } from "node:module";
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const require = createRequire(path.join(process.env.NODE_PATH ?? "", "/"));
const { chromium } = require("playwright-core");

export const PORT = Number(process.env.VORNHOLM_TEST_PORT ?? 18431);
export const ORIGIN = `http://127.0.0.1:${PORT}`;
const SITE = process.env.VORNHOLM_SITE;
const STAGE = { width: 800, height: 480 };

// Portal clients the tests bring: each sets window.ostravelle as the portal's does.
const CLIENTS = {
  "good.js": `window.ostravelle = { services: { connect() { window.connected = true; } },
                stats: { submit(key, value) { (window.submitted ??= []).push([key, value]); } } };`,
  "submit-throws.js": `window.ostravelle = { services: { connect() { window.connected = true; } },
                stats: { submit(key, value) { (window.submitted ??= []).push([key, value]);
                                              throw new Error("the statistics are down"); } } };`,
  "throws.js": `window.ostravelle = { services: { connect() { throw new Error("no portal here"); } } };`,
  "silent.js": `window.ostravelle = { services: { connect() { return new Promise(() => {}); } } };`,
};
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".tar": "application/x-tar" };

function startServer() {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, ORIGIN);
    if (url.pathname.startsWith("/clients/")) {
      const body = CLIENTS[path.basename(url.pathname)];
      response.writeHead(body ? 200 : 404, { "content-type": "text/javascript" });
      response.end(body ?? "");
      return;
    }
    let file = path.join(SITE, path.normalize(url.pathname).replace(/^(\.\.[/\\])+/, ""));
    if (file.endsWith("/")) file = path.join(file, "index.html");
    if (!file.startsWith(SITE) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "content-type": TYPES[path.extname(file)] ?? "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once("error", (error) => reject(new Error(`cannot serve the pages on ${ORIGIN}: ${error.message}`)));
    server.listen(PORT, "127.0.0.1", () => resolve(server));
  });
}

// Serves the pages and starts Chromium before a file's tests, and stops both after them.
export function useBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await startServer();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

async function launch() {
  // The game's users are not root; Chromium refuses to start as root without this.
  const root = process.getuid?.() === 0;
  return chromium.launch({
    executablePath: process.env.CHROMIUM || "chromium",
    args: ["--enable-unsafe-swiftshader", "--disable-background-networking", "--disable-component-update",
           "--no-first-run", "--disable-sync", ...(root ? ["--no-sandbox"] : [])],
  });
}

// Runs in the page before the game: the page's frames come one after another as
// fast as the machine allows, each `frameMs` later on a clock of the page's own
// (a test may change window.virtualFrameMs), so the game runs faster than real
// time and a rate can be measured exactly.
function virtualFrames(frameMs) {
  window.virtualFrameMs = frameMs;
  let now = 0;
  let waiting = [];
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    const due = waiting;
    waiting = [];
    now += window.virtualFrameMs;
    window.pageFrames = (window.pageFrames ?? 0) + 1;
    for (const callback of due) callback(now);
  };
  performance.now = () => now;
  window.requestAnimationFrame = (callback) => {
    waiting.push(callback);
    if (waiting.length === 1) channel.port2.postMessage(null);
    return waiting.length;
  };
}

// Runs in the page before the game: links are recorded, not opened, since
// nothing outside this machine may be asked for.
function recordLinks() {
  window.opened = [];
  window.open = (url, target, features) => {
    window.opened.push({ url: String(url), target, features });
    return null;
  };
}

// A page of the game with its console lines and its requests recorded. With
// `frameHz` the page's frames come on a clock of their own at that rate.
export async function openGame(browser, address, { beforeLoad, frameHz } = {}) {
  const context = await browser.newContext({ viewport: STAGE });
  // Only loopback answers; any other address fails at once and never leaves the machine.
  await context.route((url) => url.origin !== ORIGIN, (route) => route.abort("addressunreachable"));
  const page = await context.newPage();
  const game = new Game(page, context);
  await page.addInitScript(recordLinks);
  if (frameHz) await page.addInitScript(virtualFrames, 1000 / frameHz);
  if (beforeLoad) await beforeLoad(page);
  await page.goto(`${ORIGIN}${address}`);
  return game;
}

class Game {
  constructor(page, context) {
    this.page = page;
    this.context = context;
    this.lines = [];
    this.requests = [];
    this.waiters = [];
    page.on("console", (message) => this.addLine(message.text()));
    page.on("pageerror", (error) => this.addLine("pageerror: " + error.message));
    page.on("request", (request) => this.requests.push(request.url()));
  }

  addLine(line) {
    this.lines.push(line);
    for (const waiter of this.waiters.slice()) waiter();
  }

  // Resolves once a console line from index `from` on holds `text`; false after `timeout` ms.
  waitForLine(text, { from = 0, timeout = 20000 } = {}) {
    const found = () => this.lines.slice(from).some((line) => line.includes(text));
    if (found()) return Promise.resolve(true);
    return new Promise((resolve) => {
      const waiter = () => {
        if (!found()) return;
        clearTimeout(timer);
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
        resolve(true);
      };
      const timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
        resolve(false);
      }, timeout);
      this.waiters.push(waiter);
    });
  }

  errors() {
    return this.lines.filter((line) => line.startsWith("pageerror"));
  }

  // Game frames run so far, as a test build tells.
  frames() {
    return this.page.evaluate(() => (window.Module?._vornholm_test_frames ? Module._vornholm_test_frames() : 0));
  }

  async waitFrames(count) {
    const until = (await this.frames()) + count;
    await this.page.waitForFunction((n) => Module._vornholm_test_frames() >= n, until, { polling: 16, timeout: 60000 });
  }

  // The page point of a stage point, wherever the canvas sits and however it is scaled.
  async point(x, y) {
    const box = await this.page.locator("#canvas").boundingBox();
    return [box.x + (x * box.width) / STAGE.width, box.y + (y * box.height) / STAGE.height];
  }

  async click(x, y) {
    await this.page.mouse.click(...(await this.point(x, y)));
  }

  // Clicks at (x, y) every `every` game frames until `done()` holds; false after `limit` clicks.
  async clickUntil(x, y, done, { every = 20, limit = 200 } = {}) {
    for (let i = 0; i < limit; ++i) {
      if (await done()) return true;
      await this.click(x, y);
      await this.waitFrames(every);
    }
    return done();
  }

  // Clicks the loading screen's PLAY button like a player until the game starts.
  async clickPlay() {
    const from = this.lines.length;
    for (let i = 0; i < 100; ++i) {
      await this.click(400, 414);
      if (await this.waitForLine("GAME STARTED", { from, timeout: 300 })) return true;
    }
    return false;
  }

  // The tab goes to the background or comes back, as the page's visibility tells the game.
  async setHidden(hidden) {
    await this.page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (value ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }

  record() {
    return this.page.evaluate(() => JSON.parse(localStorage.getItem("vornholms")));
  }

  opened() {
    return this.page.evaluate(() => window.opened);
  }

  screenshot(name) {
    return this.page.screenshot(name ? { path: path.join(SITE, "..", `web-${name}.png`) } : {});
  }

  close() {
    return this.context.close();
  }
}
