// Start-up of the web build, run inside the module before main (linked with --pre-js).
// The page's query becomes the command line: ?autoplay=1&levels=N&seed=S lets the built-in
// player play N levels with seed S; ?scene=NAME opens that scene (with autoplay=1, the
// showcase plays its tour). The preference store lives in /persist, a folder kept in
// the browser's IndexedDB: it is read from there before main, and the web host asks for a copy
// back (Module.facesculptPersist) after every save. IndexedDB writes a copy in one transaction,
// so a copy that fails keeps the store of the last copy that worked; the host then tells the
// player (Module.facesculptStoreCopyFailed) until a copy works again.
(function () {
  var query = new URLSearchParams(location.search);
  var args = ['--assets', '/assets', '--prefs', '/persist/facesculpt.prefs'];
  if (query.has('autoplay')) {
    args.push('--autoplay');
  }
  ['levels', 'seed', 'scene'].forEach(function (name) {
    if (query.has(name)) {
      args.push('--' + name, query.get(name));
    }
  });
  Module['arguments'] = args;

  // Emscripten's IDBFS answers a copy neither when its transaction aborts (a full disk aborts
  // it as it commits) nor with the error of a write that failed: the copy would never answer,
  // or answer as if it worked. So the copy's transaction is watched for both.
  function answerFailedCopies() {
    var reconcile = IDBFS.reconcile;
    IDBFS.reconcile = function (src, dst, callback) {
      var db = src.type === 'remote' ? src.db : dst.db;
      var answered = false;
      function answer(error) {
        if (!answered) {
          answered = true;
          callback(error);
        }
      }
      db.transaction = function () {
        var transaction = IDBDatabase.prototype.transaction.apply(db, arguments);
        transaction.addEventListener('error', function (event) {
          answer(event.target.error || new Error('a write into IndexedDB failed'));
        });
        transaction.addEventListener('abort', function () {
          answer(transaction.error || new Error('the IndexedDB transaction was aborted'));
        });
        return transaction;
      };
      try {
        reconcile(src, dst, answer);
      } finally {
        delete db.transaction;  // the prototype's again
      }
    };
  }

  // Whether the level the stored progress starts on shows a character of the data fetched
  // after the first frame (facesculpt-rest.data): a returning player past the first level.
  function startNeedsRest() {
    try {
      var read = function (path) { return FS.readFile(path, {encoding: 'utf8'}); };
      var current = /^i CurrentLevel=(\d+)$/m.exec(read('/persist/facesculpt.prefs'));
      var levels = JSON.parse(read('/assets/levels/levels.json')).levels;
      var level = JSON.parse(read('/assets/levels/' + levels[Number(current[1]) % levels.length]));
      // An empty file stands in for a character still on its way (web/stage_assets.py).
      return /\.gltf$/.test(level.character) &&
             FS.stat('/assets/characters/' + level.character).size === 0;
    } catch (error) {
      return false;  // no store yet, or no level to read: the first level it is
    }
  }

  Module['preRun'] = (Module['preRun'] || []).concat(function () {
    answerFailedCopies();
    FS.mkdir('/persist');
    FS.mount(IDBFS, {}, '/persist');
    addRunDependency('facesculpt-store');
    FS.syncfs(true, function (error) {
      if (error) {
        err('facesculpt: the stored progress could not be read from the browser (' + error + ')');
      }
      if (startNeedsRest() && Module.facesculptLoadRest) {
        addRunDependency('facesculpt-rest');
        Module.facesculptLoadRest(function () { removeRunDependency('facesculpt-rest'); });
      }
      removeRunDependency('facesculpt-store');
    });
  });

  // One copy at a time; a save during a copy is copied once that one is done.
  var copying = false;
  var again = false;
  var failed = false;
  Module['facesculptStoreIdle'] = function () { return !copying && !again; };
  Module['facesculptStoreCopyFailed'] = function () { return failed; };
  Module['facesculptPersist'] = function persist() {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      failed = !!error;
      if (error) {
        err('facesculpt: the store could not be kept in the browser (' + error + '); ' +
            'the last kept store stays');
      }
      if (again) {
        again = false;
        persist();
      }
    });
  };
})();
