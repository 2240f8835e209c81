// Runs before the game: keeps the settings folder in the browser's IndexedDB, and takes from
// the page address the one argument a link may set.

// SDL_GetPrefPath puts the user's data folder under /libsdl in the browser build; mounted on
// IndexedDB and read back before main, the star records are there for the first scene.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('tt-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Tally Town: stored records could not be read (' + error + '); playing without them');
    removeRunDependency('tt-storage');
  });
});

// After every save (Settings::Save): one write to IndexedDB at a time, and one more if a save
// came while it ran, so the last save always lands.
Module.ttPersist = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('Tally Town: records could not be stored (' + error + ')');
      running = false;
      if (again) {
        again = false;
        run();
      }
    });
  }
  var persist = function () {
    if (running) again = true;
    else run();
  };
  persist.idle = function () { return !running && !again; };
  return persist;
})();

// ?scene=NAME starts in another scene; nothing else from the address reaches the command line.
(function () {
  var scene = new URLSearchParams(window.location.search).get('scene');
  Module.ttArguments = scene && /^[a-z]{1,32}$/.test(scene) ? ['--scene', scene] : [];
})();
