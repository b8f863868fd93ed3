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
  const down = new Map();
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
    // Fingers on the glass, by id: each event names the one finger that goes down, moves or
    // lifts (the protocol matches the others by their ids and leaves them where they are).
    async finger(id, x, y) {
      const type = down.has(id) ? "touchMove" : "touchStart";
      down.set(id, { id, x, y });
      await touch.send("Input.dispatchTouchEvent", { type, touchPoints: [{ id, x, y }] });
    },
    async lift(id) {
      const point = down.get(id);
      down.delete(id);
      await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [point] });
    },
    async tap(x, y) {
      await game.finger(9, x, y);
      await game.runTo((await game.now()) + 0.1);
      await game.lift(9);
      await game.runTo((await game.now()) + 0.1);
    },
    logged(text) { return lines.includes(text); },
  };
  return game;
}
