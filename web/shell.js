// The page's side of the game, run inside the program's module before main: the command line
// from the page's address, the saves folder on IndexedDB, and the end of a run told to whoever
// drives the page.
(() => {
  const query = new URLSearchParams(location.search);
  // A scenario is named by its file name only, so the address can reach nothing else.
  const scenario = query.get("scenario");
  const level = query.get("level");
  const args = [];
  if (scenario !== null) {
    if (!/^[A-Za-z0-9][A-Za-z0-9_.-]*\.scn$/.test(scenario)) {
      console.error("sitework: the scenario must be a file name such as level-1.scn: " + scenario);
    } else {
      // On the fixed clock with no window, as --headless does, in a data folder of its own.
      args.push("--headless", "--scenario", "/scenarios/" + scenario, "--data-dir", "/tmp/scenario");
    }
  } else {
    args.push("--data-dir", "/saves");
    if (level !== null && /^[0-9]{1,2}$/.test(level)) args.push("--level", level);
    // The game checks the address as it does --promo-server's on the desktop.
    const promo = query.get("promo-server");
    if (promo !== null) args.push("--promo-server", promo);
  }
  // A test that drives the page by touch sets the pace itself: fixed frames of 1/60 s, run up to
  // the frame it allows in Module.swRunUntil (Module.swFrame says how far the game is).
  if (query.get("clock") === "fixed") {
    Module.swFixedClock = 1 / 60;
    Module.swRunUntil = 0;
  }
  Module.arguments = args;
  Module.canvas = document.getElementById("canvas");
  Module.print = (line) => console.log(line);
  Module.printErr = (line) => console.error(line);

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir("/saves");
    FS.mount(IDBFS, {}, "/saves");
    addRunDependency("saves");
    FS.syncfs(true, (error) => {
      if (error) console.error("sitework: the saved progress could not be read: " + error);
      removeRunDependency("saves");
    });
  });

  // The game calls this after every save (the temporary file renamed into place). One copy to
  // IndexedDB at a time: IDBFS writes a copy in one transaction, so a tab closed meanwhile keeps
  // the whole of the last copy that ended; a save during a copy is sent when it ends.
  let copying = false;
  let again = false;
  // Whether a copy is on its way (a test waits for it before it reloads the page).
  Module.swStoring = () => copying || again;
  Module.swPersist = () => {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, (error) => {
      copying = false;
      if (error) console.error("sitework: the progress could not be stored: " + error);
      if (again) {
        again = false;
        Module.swPersist();
      }
    });
  };
})();
