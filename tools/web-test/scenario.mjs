// Runs one scenario in the browser build and writes the game's log lines (the page's console.log
// lines) to a file:  node scenario.mjs URL NAME.scn LOGFILE
// Exit status: the run's own (0, 1 or 2), 3 when the page did not finish.
import { writeFileSync } from "node:fs";
import { openBrowser } from "./browser.mjs";

const [base, scenario, logFile] = process.argv.slice(2);
const browser = await openBrowser();
let status = 3;
try {
  const page = await browser.newPage();
  const lines = [];
  page.on("console", (m) => {
    if (m.type() === "log") lines.push(m.text());
    else console.error(m.text());
  });
  page.on("pageerror", (e) => console.error("page error: " + e.message));
  await page.goto(`${base}/?scenario=${encodeURIComponent(scenario)}`);
  await page.waitForFunction("window.swExitStatus !== undefined", { timeout: 600000, polling: 500 });
  status = await page.evaluate("window.swExitStatus");
  writeFileSync(logFile, lines.map((l) => l + "\n").join(""));
} finally {
  await browser.close();
}
process.exit(status);
