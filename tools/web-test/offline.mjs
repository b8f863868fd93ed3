// Offline play: `node offline.mjs visit URL PROFILE` opens the page once, as a first visit, until
// its service worker has every file; then, with the server stopped, `node offline.mjs again URL
// PROFILE` opens it in the same browser profile, and the game must start and reach its main menu.
import { openBrowser } from "./browser.mjs";

const [step, base, profile] = process.argv.slice(2);
const browser = await openBrowser({ width: 640, height: 360 }, profile);
try {
  const page = await browser.newPage();
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  await page.goto(base + "/", { timeout: 60000 });
  if (step === "visit") {
    await page.waitForFunction("navigator.serviceWorker.controller !== null", { timeout: 60000, polling: 100 });
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith("sitework-")));
      return (await cache.keys()).length;
    });
    console.log(`first visit: ${cached} files in the offline cache`);
  } else {
    // The main menu asks for the promotion icon (and, with no server named, is told there is none).
    const deadline = Date.now() + 120000;
    while (!lines.includes("Quenzo icon ERROR: there is no network in this run")) {
      if (Date.now() > deadline) throw new Error("the game did not reach its main menu with no server");
      await new Promise((r) => setTimeout(r, 200));
    }
    console.log("the game started with no server");
  }
} finally {
  await browser.close();
}
