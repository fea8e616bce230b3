// The browser builds start: the loading screen, stored progress that is unreadable
// or blocked, an archive that does not arrive, and the portal client that connects
// or is refused.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ORIGIN, useBrowser, openGame } from "./harness.mjs";

const chromium = useBrowser();

test("the web build goes from the loading screen to the first screen", async () => {
  const game = await openGame(chromium.browser, "/test-web/");
  assert.ok(await game.clickPlay(), "PLAY never started the game");
  await game.waitFrames(30);
  assert.ok(!game.requests.some((url) => url.includes("clients/")), "the web build asked for a portal client");
  assert.deepEqual(game.errors(), [], game.lines.join("\n"));
  await game.screenshot("first-screen");
  await game.close();
});

test("an unreadable record in localStorage is set aside, not written over", async () => {
  const game = await openGame(chromium.browser, "/test-web/", {
    beforeLoad: (page) => page.addInitScript(() => {
      if (!sessionStorage.getItem("seeded")) {
        sessionStorage.setItem("seeded", "1");
        localStorage.setItem("vornholms", "{not json");
      }
    }),
  });
  assert.ok(await game.clickPlay());
  const keys = await game.page.evaluate(() => Object.keys(localStorage));
  assert.ok(!keys.includes("vornholms"), keys.join(","));
  const aside = keys.find((k) => k.startsWith("vornholms.unreadable-"));
  assert.ok(aside, keys.join(","));
  assert.equal(await game.page.evaluate((k) => localStorage.getItem(k), aside), "{not json");
  await game.page.reload();
  assert.ok(await game.clickPlay());
  const unreadable = (await game.page.evaluate(() => Object.keys(localStorage))).filter((k) => k.includes("unreadable"));
  assert.equal(unreadable.length, 1);
  await game.close();
});

test("blocked storage is logged and the game goes on", async () => {
  const game = await openGame(chromium.browser, "/test-web/", {
    beforeLoad: (page) => page.addInitScript(() => {
      Object.defineProperty(window, "localStorage", { get() { throw new DOMException("blocked", "SecurityError"); } });
    }),
  });
  assert.ok(await game.clickPlay());
  assert.ok(await game.waitForLine("storage cannot be read"), game.lines.join("\n"));
  await game.close();
});

test("an archive that fails to arrive is said on the page", async () => {
  const game = await openGame(chromium.browser, "/test-web/", {
    beforeLoad: (page) => page.route("**/vornholm-assets.tar", (route) => route.fulfill({ status: 404 })),
  });
  await game.page.waitForSelector("#problem", { state: "visible", timeout: 15000 });
  assert.match(await game.page.textContent("#problem"), /could not be loaded/);
  await game.close();
});

test("the portal build connects the client that the page names", async () => {
  const client = `${ORIGIN}/clients/good.js`;
  const game = await openGame(chromium.browser, `/test-portal/?ostravelle_api_path=${encodeURIComponent(client)}`);
  assert.ok(await game.clickPlay());
  await game.page.waitForFunction(() => window.connected === true, null, { timeout: 10000 });
  assert.ok(!game.lines.some((l) => l.includes("Error initializing the API")), game.lines.join("\n"));
  // The banner is on an address that does not answer here: one line, and PLAY still worked.
  assert.equal(game.lines.filter((l) => l.startsWith("error: ")).length, 1, game.lines.join("\n"));
  await game.close();
});

test("the portal build refuses or survives every bad client", async () => {
  const cases = [
    { what: "an untrusted address", client: "https://evil.example/client.js", line: "Security error loading ostravelle" },
    { what: "plain HTTP elsewhere", client: "http://portal.example/client.js", line: "Security error loading ostravelle" },
    { what: "a missing client", client: `${ORIGIN}/clients/missing.js`, line: "ioErrorHandler loading ostravelle" },
    { what: "connect() throws", client: `${ORIGIN}/clients/throws.js`, line: "Error initializing the API" },
    { what: "connect() never answers", client: `${ORIGIN}/clients/silent.js`, line: "Error initializing the API" },
  ];
  for (const c of cases) {
    const game = await openGame(chromium.browser, `/test-portal/?ostravelle_api_path=${encodeURIComponent(c.client)}`);
    assert.ok(await game.clickPlay(), c.what);
    assert.ok(await game.waitForLine(c.line, { timeout: 12000 }), `${c.what}: ${game.lines.join("\n")}`);
    assert.ok(await game.waitForLine("GAME STARTED", { timeout: 12000 }), c.what);
    if (!c.client.startsWith(ORIGIN)) {
      assert.ok(!game.requests.some((url) => url.startsWith(new URL(c.client).origin)), `${c.what}: a request was sent`);
    }
    await game.close();
  }
});
