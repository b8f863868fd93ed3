// The game in the browser played by touch, as a child plays level 1 (the same moments as
// tests/scenarios/level-1.scn, whose keys are fingers here): the front end into level 1, the talk
// watched, the crane worked with the round stick (one finger, kept down all along) and the hook
// buttons (a second finger meanwhile), "Level Complete" in the game's log; then the page loaded
// again, and level 2, unlocked by the saved progress, opens.
//   node play.mjs URL SCREENSHOT_DIR
import { openGame } from "./page.mjs";

const [base, shots] = process.argv.slice(2);
const fail = (why) => { throw new Error(why); };
// The screen at 640x360 (the positions are where the controls are drawn at that size).
const stick = { x: 100, y: 265 };
const reach = 90; // past the stick's edge: a full turn, as a key gives
const at = {
  play: [320, 150], level1: [100, 135], level2: [210, 135], go: [320, 275],
  hookUp: [575, 185], hookDown: [575, 290],
};
const stickTo = { Left: [-reach, 0], Right: [reach, 0], Up: [0, -reach], Down: [0, reach] };

const game = await openGame(base, { width: 640, height: 360, log: (type, text) => type === "error" && console.error(text) });
try {
  await play();
} catch (e) {
  // What the game said, for the report.
  console.error(game.lines.join("\n"));
  await game.page.screenshot({ path: `${shots}/web-failed.png` }).catch(() => {});
  throw e;
} finally {
  await game.browser.close();
}

async function play() {
  await game.load();
  await game.runTo(4);
  await game.tap(...at.play);
  await game.runTo(5);
  await game.tap(...at.level1);
  await game.runTo(26);
  if (!game.logged("level 1")) fail("level 1 did not start");
  await game.runTo(63);
  await game.tap(...at.go);

  // The stick finger goes down at the stick's centre (no turn) and stays down to the end.
  await game.finger(1, stick.x, stick.y);
  const steps = [
    [64.0, "Left"], [67.1, null], [68.6, "S"], [72.6, "-S"], [72.7, "picked"], [72.9, "W"], [75.4, "-W"],
    [75.6, "Right"], [81.91, "Down"], [82.7, null], [85.1, "S"], [88.4, "-S"], [88.9, "W"], [92.9, "-W"],
    [93.1, "Left"], [100.43, "Up"], [101.09, null], [102.6, "S"], [106.6, "-S"], [106.9, "W"], [109.4, "-W"],
    [109.6, "Right"], [118.86, "Down"], [119.52, null], [121.0, "S"], [124.3, "-S"],
  ];
  for (const [time, what] of steps) {
    await game.runTo(time);
    if (what === "picked") {
      if (!game.logged("It is Picked")) fail("the hook did not take the first load");
    } else if (what === "S" || what === "W") {
      await game.finger(2, ...(what === "S" ? at.hookDown : at.hookUp));
    } else if (what === "-S" || what === "-W") {
      await game.lift(2);
    } else {
      const [dx, dy] = what ? stickTo[what] : [0, 0];
      await game.finger(1, stick.x + dx, stick.y + dy);
    }
  }
  await game.lift(1);
  await game.runTo(125);
  await game.page.screenshot({ path: `${shots}/web-level-1.png` });
  await game.runTo(133);
  if (!game.logged("Level Complete")) fail("level 1 did not complete");
  console.log("Level Complete");
  await game.page.waitForFunction("!Module.swStoring()", { timeout: 60000, polling: 100 });

  // The progress is in IndexedDB: a new visit finds level 2 open.
  game.lines.length = 0;
  await game.load();
  await game.runTo(4);
  await game.tap(...at.play);
  await game.runTo(5);
  await game.tap(...at.level2);
  await game.runTo(30);
  if (!game.logged("level 2")) fail("level 2 did not open after the page was loaded again");
  console.log("level 2 opened after a reload");
}
