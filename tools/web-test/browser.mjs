// Debian's Chromium, headless, with WebGL 2 on its software renderer.
import puppeteer from "puppeteer-core";

// A profile folder keeps what the page stored (its service worker and cache) from one launch to
// the next; without one each launch starts afresh.
export function openBrowser(viewport = { width: 1280, height: 720 }, profile = undefined) {
  return puppeteer.launch({
    userDataDir: profile,
    executablePath: "/usr/bin/chromium",
    headless: true,
    defaultViewport: viewport,
    protocolTimeout: 900000,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
           "--autoplay-policy=no-user-gesture-required", `--window-size=${viewport.width},${viewport.height}`],
  });
}
