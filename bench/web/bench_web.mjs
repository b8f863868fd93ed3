// The browser build measured (a benchmark, not a test): every file's download size, raw and
// compressed (gzip and brotli, as a server would send them); the time from opening the page to
// the main menu; frames per second in level 1 on the real clock. In Debian's headless Chromium
// with WebGL 2 on its software renderer (SwiftShader).
//   node bench/web/bench_web.mjs URL BUILD_DIR [WIDTHxHEIGHT]
// (tools/web.sh builds BUILD_DIR, build/web, and serves it at URL.)
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync, brotliCompressSync, constants } from "node:zlib";
import { openBrowser } from "../../tools/web-test/browser.mjs";

const [url, dir, size = "1280x720"] = process.argv.slice(2);
const [width, height] = size.split("x").map(Number);

let raw = 0, gz = 0, br = 0;
console.log("file                      raw KiB   gzip KiB  brotli KiB");
for (const name of readdirSync(dir).sort()) {
  const bytes = readFileSync(join(dir, name));
  const g = gzipSync(bytes, { level: 9 }).length;
  const b = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  raw += bytes.length; gz += g; br += b;
  console.log(`${name.padEnd(24)} ${(bytes.length / 1024).toFixed(0).padStart(9)} ${(g / 1024).toFixed(0).padStart(10)} ${(b / 1024).toFixed(0).padStart(11)}`);
}
console.log(`${"all".padEnd(24)} ${(raw / 1024).toFixed(0).padStart(9)} ${(gz / 1024).toFixed(0).padStart(10)} ${(br / 1024).toFixed(0).padStart(11)}`);

const browser = await openBrowser({ width, height });
try {
  // To the main menu: the page opened with nothing cached, until the menu's first line ("2").
  const page = await browser.newPage();
  const client = await page.createCDPSession();
  await client.send("Network.setCacheDisabled", { cacheDisabled: true });
  let menu;
  const menuShown = new Promise((resolve) => page.on("console", (m) => { if (m.text() === "2") resolve(); }));
  const start = Date.now();
  await page.goto(url);
  await page.waitForFunction("Module.swFrame !== undefined", { timeout: 120000, polling: 10 });
  const started = Date.now() - start;
  await menuShown;
  menu = Date.now() - start;
  console.log(`page opened to the game's first frame: ${started} ms; to the main menu: ${menu} ms (the splash is 3.5 s of it)`);
  await page.close();

  // Level 1 on the real clock: the frames drawn in 10 s, after 5 s to settle.
  const level = await browser.newPage();
  await level.goto(`${url}/?level=1`);
  await level.waitForFunction("Module.swFrame !== undefined", { timeout: 120000, polling: 10 });
  await new Promise((r) => setTimeout(r, 5000));
  const f0 = await level.evaluate("Module.swFrame");
  await new Promise((r) => setTimeout(r, 10000));
  const f1 = await level.evaluate("Module.swFrame");
  console.log(`level 1 at ${width}x${height}: ${((f1 - f0) / 10).toFixed(1)} frames per second`);
} finally {
  await browser.close();
}
