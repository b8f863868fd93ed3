// The game's page in headless Chromium on the page's own clock (fixed frames of 1/60 s, run only as
// far as the driver allows), touched through the DevTools protocol as a finger would.
import { openBrowser } from "./browser.mjs";

export async function openGame(base, { width = 1280, height = 720, log = () => {} } = {}) {
  const browser = await openBrowser({ width, height });
  const page = await browser.newPage();
  const lines = [];
  page.on("console", (m) => {
    if (m.type() === "log") lines.push(m.text());
    log(m.type(), m.text());
  });
  page.on("pageerror", (e) => log("pageerror", e.message));
  const touch = await page.createCDPSession();
  const game = {
    browser, page, lines,
    async load(query = "") {
      await page.goto(`${base}/?clock=fixed${query}`);
      await page.waitForFunction("Module.swFrame !== undefined", { timeout: 120000, polling: 100 });
    },
    // Runs the game up to the given second of its own clock.
    async runTo(seconds) {
      const frame = Math.round(seconds * 60);
      await page.evaluate((f) => { Module.swRunUntil = f; }, frame);
      await page.waitForFunction((f) => Module.swFrame >= f, { timeout: 300000, polling: 20 }, frame);
    },
    async now() { return (await page.evaluate("Module.swFrame")) / 60; },
    // Fingers: each {id, x, y} in page pixels from the top left.
    async fingers(type, points) {
      await touch.send("Input.dispatchTouchEvent", { type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id })) });
    },
    async tap(x, y) {
      await game.fingers("touchStart", [{ id: 1, x, y }]);
      await game.runTo((await game.now()) + 0.1);
      await game.fingers("touchEnd", []);
      await game.runTo((await game.now()) + 0.1);
    },
    logged(text) { return lines.includes(text); },
  };
  return game;
}
