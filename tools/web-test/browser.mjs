// Debian's Chromium, headless, with WebGL 2 on its software renderer.
import puppeteer from "puppeteer-core";

export function openBrowser(viewport = { width: 1280, height: 720 }) {
  return puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    defaultViewport: viewport,
    protocolTimeout: 900000,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
           "--autoplay-policy=no-user-gesture-required", `--window-size=${viewport.width},${viewport.height}`],
  });
}
