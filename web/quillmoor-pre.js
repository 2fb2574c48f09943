// Runs before the game's main(): the command line, and the persistent data folder.
//
// The data folder (preferences, the save file, caches) is an IndexedDB file system mounted at
// /quillmoor. It is read back before main() starts, so the game finds last session's files as on the
// desktop; after each write the engine calls Module.quillmoorPersist(), which copies the folder back to
// IndexedDB (one copy at a time: writes during a copy are picked up by one more copy after it).
Module.arguments = (Module.arguments || []).concat(['--assets-dir', '/assets', '--data-dir', '/quillmoor']);
Module.preRun = (Module.preRun || []).concat([function () {
  FS.mkdir('/quillmoor');
  FS.mount(IDBFS, {}, '/quillmoor');
  addRunDependency('quillmoor-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Quillmoor: the saved data could not be read back: ' + error);
    removeRunDependency('quillmoor-data');
  });
}]);
(function () {
  var copying = false;
  var again = false;
  Module.quillmoorPersist = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('Quillmoor: the data could not be saved in the browser: ' + error);
      copying = false;
      if (again) {
        again = false;
        Module.quillmoorPersist();
      }
    });
  };
})();
// A tab going out of sight (switched away from, or closing) pauses the game at once, which saves it; the
// loop itself stops getting animation frames while the tab is hidden.
(function () {
  var ready = false;  // the game's code can be called once the runtime is up
  var initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    ready = true;
    if (initialized) initialized();
  };
  function report(visible) {
    if (ready) Module._quillmoor_page_visible(visible ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () { report(document.visibilityState === 'visible'); });
  window.addEventListener('pagehide', function () { report(false); });
})();
