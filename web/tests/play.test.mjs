// The browser builds played as a player plays them: clicks at the stage's own
// coordinates from the loading screen on, through the menus into battles. The
// page's frames come on a clock of their own, so the game runs faster than real
// time and every wait is counted in game frames.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ORIGIN, useBrowser, openGame } from "./harness.mjs";

const FPS = 60;

// Where a player clicks, in stage coordinates.
const AT = {
  menuPlay: [391, 316], // the main menu's first button
  menuMoreGames: [391, 360],
  loadGame: [391, 316], // the play menu's first button
  newGame: [391, 360],
  mardoven: [63, 422], // the maker's emblem, bottom left
  storeButton: [74, 24], // "GET THE APP", top left
  portalLogo: [746, 422], // the portal's emblem, bottom right
  mapPlay: [746, 458],
  chooserCancel: [400, 384],
  battlefield: [400, 300], // clicks dialogue balloons away
  helpContinue: [616, 398], // the CONTINUE under a level's help picture
  resume: [391, 274], // the pause menu's second button
  neutral: [700, 200], // over nothing that reacts
};

const LINKS = {
  mardoven: "https://mardoven.example/",
  store: "https://store.example/apps/details?id=example.mardoven.vornholm",
  market: "https://games.adservice.example/more?link=vornholm",
  portal: "https://ostravelle.example/?haref=vornholm&src=vornholm",
};

// What the desktop stores once NEW GAME has wiped the progress: one entry per
// enemy hero id in both lists.
const NEW_GAME_RECORD =
  '{"chars":[null,null,-1,-1,-1,-1,-1,null,null,-1,-1,-1],"created":true,"currentCharacter":9999,' +
  '"currentLevel":0,"scores":[null,null,0.0,0.0,0.0,0.0,0.0,null,null,0.0,0.0,0.0],"tutorialFinished":false}';

const HELP_SCREEN = 1020; // the script command that shows a help picture, as the log names it
const BATTLE_HOLD = 11 * FPS; // past the ten seconds that a win must last to be submitted

const chromium = useBrowser();

// From the loading screen through the opening scenes to the main menu, its buttons slid in.
async function toMainMenu(game) {
  const from = game.lines.length;
  assert.ok(await game.clickPlay(), "PLAY never started the game");
  assert.ok(await game.waitForLine("finished", { from, timeout: 60000 }), "the logo scene never ended");
  await game.waitFrames(30);
}

// Clicks each of the main menu's link places once; returns the addresses opened.
async function clickMenuLinks(game, places) {
  const before = (await game.opened()).length;
  for (const place of places) await game.click(...AT[place]);
  await game.waitFrames(2);
  const opened = (await game.opened()).slice(before);
  assert.ok(opened.every((o) => o.target === "_blank" && o.features.includes("noopener")), JSON.stringify(opened));
  return opened.map((o) => o.url);
}

async function choose(game, place, frames = 40) {
  await game.click(...AT[place]);
  await game.waitFrames(frames);
}

// Clicks the battle's help picture and opening messages away until the computer's normal script runs.
async function untilTheBattleRuns(game, from) {
  const script = () => game.lines.slice(from).filter((line) => line.startsWith("IA: "));
  assert.ok(await game.waitForLine(`IA: 8 curr: ${HELP_SCREEN}`, { from }), "the battle never began");
  const helpDone = () => script().length > 1;
  assert.ok(await game.clickUntil(...AT.helpContinue, helpDone), script().join("\n"));
  const running = () => script().find((line) => line.startsWith("IA: 1 curr:"));
  assert.ok(await game.clickUntil(...AT.battlefield, running, { every: 10 }), script().join("\n"));
  return running();
}

// Holds the battle past the submit threshold, fells the computer's castle and
// clicks its closing words away until the win popup has submitted its score.
async function winAndSubmit(game) {
  await game.waitFrames(BATTLE_HOLD);
  assert.equal(await game.page.evaluate(() => Module._vornholm_test_fell_enemy_castle()), 1);
  const submitted = () => game.page.evaluate(() => window.submitted?.length > 0);
  assert.ok(await game.clickUntil(...AT.battlefield, submitted, { every: 10 }), game.lines.join("\n"));
  const [[key, value], ...more] = await game.page.evaluate(() => window.submitted);
  assert.deepEqual(more, []);
  assert.ok(Number.isInteger(value) && value > 9_900_000 && value < 10_000_000, `${key}: ${value}`);
  return [key, value];
}

// Reads the colour of stage points in a screenshot.
function pixels(game, png, points) {
  return game.page.evaluate(async ({ data, points }) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    return points.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3)));
  }, { data: png.toString("base64"), points });
}

test("the web build: from the loading screen into the tutorial battle, which leaving the tab pauses", async () => {
  const game = await openGame(chromium.browser, "/test-web/", { frameHz: FPS });
  await toMainMenu(game);
  const links = await clickMenuLinks(game, ["menuMoreGames", "mardoven", "storeButton"]);
  assert.deepEqual(links, [LINKS.mardoven, LINKS.mardoven, LINKS.store]);

  await choose(game, "menuPlay");
  await choose(game, "newGame");
  assert.equal(await game.page.evaluate(() => localStorage.getItem("vornholms")), NEW_GAME_RECORD);
  // The story intro runs sixteen times faster while the button is held.
  const from = game.lines.length;
  await game.page.mouse.move(...(await game.point(...AT.battlefield)));
  await game.page.mouse.down();
  assert.ok(await game.waitForLine("IA: ", { from, timeout: 60000 }), "the tutorial battle never began");
  await game.page.mouse.up();
  await game.page.mouse.move(...(await game.point(...AT.neutral)));
  await game.waitFrames(30);
  const battle = await game.screenshot("battle");
  const [blueRoof, redRoof] = await pixels(game, battle, [[50, 238], [745, 238]]);
  assert.ok(blueRoof[2] > 2 * blueRoof[0] && redRoof[0] > 2 * redRoof[2], `roofs ${blueRoof} and ${redRoof}`);

  // Back from another tab, the battle stands still under the pause menu: coming back does not resume it.
  await game.setHidden(true);
  await game.waitFrames(60);
  await game.setHidden(false);
  await game.waitFrames(2);
  const paused = await game.screenshot("paused");
  assert.ok(!paused.equals(battle), "the pause menu did not show");
  await game.waitFrames(60);
  assert.ok(paused.equals(await game.screenshot()), "the battle moved while paused");
  await choose(game, "resume", 2);
  await game.page.mouse.move(...(await game.point(...AT.neutral)));
  await game.waitFrames(2);
  assert.ok(!(await game.screenshot()).equals(paused), "RESUME left the pause menu up");
  // The battle goes on: its first message can be clicked away.
  const script = () => game.lines.slice(from).filter((line) => line.startsWith("IA: ")).length;
  const before = script();
  assert.ok(await game.clickUntil(...AT.battlefield, () => script() > before, { every: 10 }), "the battle stood still");
  assert.deepEqual(game.errors(), []);
  await game.close();
});

test("the portal build: a won level's score reaches the client, and the saved progress survives a reload", async () => {
  // The test's client takes the score and then throws, as a portal whose
  // statistics are down would: the game logs it and the popup goes on.
  const address = `/test-portal/?ostravelle_api_path=${encodeURIComponent(`${ORIGIN}/clients/submit-throws.js`)}`;
  // A player who has won the tutorial on this machine before.
  const seed = NEW_GAME_RECORD.replace('"tutorialFinished":false', '"tutorialFinished":true');
  const game = await openGame(chromium.browser, address, {
    frameHz: FPS,
    beforeLoad: (page) => page.addInitScript((record) => {
      if (!localStorage.getItem("vornholms")) localStorage.setItem("vornholms", record);
    }, seed),
  });
  await toMainMenu(game);
  assert.ok(await game.page.evaluate(() => window.connected));
  const links = await clickMenuLinks(game, ["menuMoreGames", "mardoven", "storeButton", "portalLogo"]);
  assert.deepEqual(links, [LINKS.portal, LINKS.mardoven, LINKS.store, LINKS.portal]);

  // LOAD GAME, and the map offers the first enemy.
  await choose(game, "menuPlay");
  await choose(game, "loadGame");
  let from = game.lines.length;
  await choose(game, "mapPlay");
  const firstOrders = await untilTheBattleRuns(game, from);
  const [key, value] = await winAndSubmit(game);
  assert.equal(key, "1magnus");
  assert.ok(await game.waitForLine("the score was not sent to the portal: Error: the statistics are down", { from }));
  const record = await game.record();
  assert.equal(record.currentLevel, 1);
  assert.equal(record.scores[2], value, "the popup stored the best after the failed submit");

  // After a reload LOAD GAME finds the won level: the map offers the second
  // enemy, whose castle gives other first orders.
  await game.page.reload();
  from = game.lines.length;
  await toMainMenu(game);
  assert.deepEqual(await game.record(), record);
  await choose(game, "menuPlay");
  await choose(game, "loadGame");
  await choose(game, "chooserCancel");
  await choose(game, "mapPlay");
  const secondOrders = await untilTheBattleRuns(game, from);
  assert.notEqual(secondOrders, firstOrders);
  assert.deepEqual(game.errors(), []);
  await game.close();
});

test("the Android mode's page reaches its menu with exactly that mode's buttons", async () => {
  const game = await openGame(chromium.browser, "/test-android/", { frameHz: FPS });
  await toMainMenu(game);
  await game.screenshot("android-menu");
  // MORE GAMES leads to the ad service's games; the emblem is no link and there is no store button.
  const links = await clickMenuLinks(game, ["menuMoreGames", "mardoven", "storeButton"]);
  assert.deepEqual(links, [LINKS.market]);
  assert.deepEqual(game.errors(), []);
  await game.close();
});

test("the game runs sixty frames a second whatever the display's rate", async () => {
  const game = await openGame(chromium.browser, "/test-web/", { frameHz: 60 });
  const count = () => game.page.evaluate(() => [window.pageFrames, Module._vornholm_test_frames()]);
  await game.page.waitForFunction(() => Module._vornholm_test_frames?.() > 0, null, { polling: 16 });
  for (const hz of [120, 144, 30]) {
    await game.page.evaluate((ms) => (window.virtualFrameMs = ms), 1000 / hz);
    const [pageStart, gameStart] = await count();
    const pageFrames = 2 * hz; // two seconds of the page's clock
    await game.page.waitForFunction((n) => window.pageFrames >= n, pageStart + pageFrames, { polling: 16 });
    const [pageEnd, gameEnd] = await count();
    const expected = (FPS * (pageEnd - pageStart)) / hz;
    assert.ok(Math.abs(gameEnd - gameStart - expected) <= 1, `${hz} Hz: ${gameEnd - gameStart} game frames, not ${expected}`);
  }
  await game.close();
});
