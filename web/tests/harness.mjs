// What the browser tests share: a server for the built pages and for clients of
// our own on loopback, and a headless Chromium driven by Playwright.
import { createRequire } from "node:module";
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const require = createRequire(path.join(process.env.NODE_PATH ?? "", "/"));
const { chromium } = require("playwright-core");

export const PORT = Number(process.env.VORNHOLM_TEST_PORT ?? 18431);
export const ORIGIN = `http://127.0.0.1:${PORT}`;
const SITE = process.env.VORNHOLM_SITE;

// Portal clients the tests bring: each sets window.ostravelle as the portal's does.
const CLIENTS = {
  "good.js": `window.ostravelle = { services: { connect() { window.connected = true; } },
                stats: { submit(key, value) { (window.submitted ??= []).push([key, value]); } } };`,
  "throws.js": `window.ostravelle = { services: { connect() { throw new Error("no portal here"); } } };`,
  "silent.js": `window.ostravelle = { services: { connect() { return new Promise(() => {}); } } };`,
};
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".tar": "application/x-tar" };

export function startServer() {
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

export async function launch() {
  // The game's users are not root; Chromium refuses to start as root without this.
  const root = process.getuid?.() === 0;
  return chromium.launch({
    executablePath: process.env.CHROMIUM || "chromium",
    args: ["--enable-unsafe-swiftshader", "--disable-background-networking", "--disable-component-update",
           "--no-first-run", "--disable-sync", ...(root ? ["--no-sandbox"] : [])],
  });
}

// A page of the game with its console lines and its requests recorded.
export async function openGame(browser, address, { beforeLoad } = {}) {
  const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
  const page = await context.newPage();
  const lines = [];
  const requests = [];
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push("pageerror: " + error.message));
  page.on("request", (request) => requests.push(request.url()));
  if (beforeLoad) await beforeLoad(page);
  await page.goto(`${ORIGIN}${address}`);
  return { page, context, lines, requests };
}

export async function waitForLine(lines, text, timeout = 20000) {
  const start = Date.now();
  while (Date.now() - start < timeout) {
    if (lines.some((line) => line.includes(text))) return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return false;
}

// Waits for the loading screen's PLAY button, then clicks it like a player.
export async function clickPlay(game) {
  const { page, lines } = game;
  for (let i = 0; i < 100 && !lines.some((l) => l.includes("GAME STARTED")); ++i) {
    await page.mouse.click(400, 414);
    await page.waitForTimeout(200);
  }
  return lines.some((l) => l.includes("GAME STARTED"));
}
