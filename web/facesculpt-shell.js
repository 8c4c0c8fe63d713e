// The page's side of the web build: the canvas, the loading bar, and what the game prints.
// window.facesculpt is what a test (tests/web) reads: the lines printed to stdout (the built-in
// player's level lines), when the first frame was drawn, and the exit code of a finished run.
window.facesculpt = { lines: [], firstFrameMs: null, exitCode: null };

// Every file the first frame needs and its size (web/package.py writes them in).
var FACESCULPT_FILES = {};

// Says on the page, in words, why the game cannot run; the loading bar goes.
function facesculptCannotStart(text) {
  document.getElementById('status').textContent = text;
  document.getElementById('bar').style.display = 'none';
  document.getElementById('loading').classList.add('failed');
}

var NO_WEBGL2 = 'This game needs WebGL 2, which this browser does not offer (or has turned ' +
    'off). Try a current Chrome, Firefox, Safari or Edge, with hardware acceleration on.';

var Module = {
  canvas: document.getElementById('canvas'),
  print: function (text) {
    window.facesculpt.lines.push(text);
    console.log(text);
  },
  printErr: function (text) {
    console.warn(text);
  },
  // The bar counts the files (facesculptFetch); the runtime's own statuses say nothing more.
  setStatus: function () {},
  // Once the game shows, the rest of its data is fetched and the service worker caches the
  // build for offline starts (not before: the first frame has the network to itself).
  facesculptFirstFrame: function () {
    window.facesculpt.firstFrameMs = performance.now();
    document.getElementById('loading').style.display = 'none';
    Module.facesculptLoadRest();
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('facesculpt-sw.js').catch(function (error) {
        console.warn('facesculpt: no offline start (' + error + ')');
      });
    }
  },
  facesculptRunEnded: function (code) {
    window.facesculpt.exitCode = code;
  },
  facesculptNoWebGl: function (detail) {
    facesculptCannotStart(NO_WEBGL2 + ' (' + detail + ')');
  },
  // The characters of the later levels and the sounds (facesculpt-rest.data, with its loader
  // script), fetched once; Module.facesculptRestSettled() tells the game whether it is in (or
  // failed: the game then says which character is missing, and plays on without sound), and
  // `then` runs when it is.
  facesculptLoadRest: function (then) {
    var rest = facesculptLoadRest.promise = facesculptLoadRest.promise ||
        Promise.all([
          facesculptFetch('facesculpt-rest.data').then(function (r) { return r.arrayBuffer(); }),
          facesculptFetch('facesculpt-rest.js').then(function (r) { return r.blob(); }),
        ]).then(function (both) {
          // The first package's empty stand-ins give way to the characters and the sounds
          // (web/stage_assets.py).
          ['/assets/characters/', '/assets/sounds/'].forEach(function (folder) {
            FS.readdir(folder).forEach(function (name) {
              if (name[0] !== '.' && FS.stat(folder + name).size === 0) {
                FS.unlink(folder + name);
              }
            });
          });
          return new Promise(function (loaded, failed) {
            Module.getPreloadedPackage = function () {
              Module.getPreloadedPackage = null;
              return both[0];
            };
            var element = document.createElement('script');
            element.onload = loaded;
            element.onerror = failed;
            element.src = URL.createObjectURL(both[1]);
            document.body.appendChild(element);
          });
        }).then(function () {
          // Before main the loader leaves its work in preRun, which has run already.
          while (!Module.calledRun && Module.preRun && Module.preRun.length) {
            Module.preRun.shift()();
          }
        }).catch(function (error) {
          console.warn('facesculpt: the later levels\' characters did not load (' + error + ')');
        }).then(function () {
          facesculptLoadRest.settled = true;
        });
    if (then) {
      rest.then(then);
    }
  },
  facesculptRestSettled: function () {
    return !!facesculptLoadRest.settled;
  },
};
function facesculptLoadRest() {}  // holds the fetch of the rest: its promise, whether settled
window.addEventListener('error', function (event) {
  facesculptCannotStart('The game could not start: ' + event.message);
});

// The three files are fetched at once, each counted as its bytes arrive (decoded, so against
// its size in FACESCULPT_FILES whatever the Content-Encoding): the bar and its percentage show
// the sum. The game's script runs once it and the data are in; the WebAssembly compiles as it
// streams in.
var facesculptLoaded = {};
function facesculptShowProgress() {
  var loaded = 0;
  var total = 0;
  for (var name in FACESCULPT_FILES) {
    loaded += Math.min(facesculptLoaded[name] || 0, FACESCULPT_FILES[name]);
    total += FACESCULPT_FILES[name];
  }
  var percent = total ? Math.floor(100 * loaded / total) : 0;
  document.getElementById('fill').style.width = percent + '%';
  document.getElementById('status').textContent =
      percent < 100 ? 'Loading… ' + percent + ' %' : 'Starting…';
}

// A Response whose body counts into facesculptLoaded[name] as it is read.
function facesculptFetch(name) {
  return fetch(name).then(function (response) {
    if (!response.ok) {
      throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    }
    var reader = response.body.getReader();
    var counted = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            controller.close();
            return;
          }
          facesculptLoaded[name] = (facesculptLoaded[name] || 0) + chunk.value.byteLength;
          facesculptShowProgress();
          controller.enqueue(chunk.value);
        });
      },
    });
    return new Response(counted, {headers: {'Content-Type': response.headers.get('Content-Type')}});
  });
}

function facesculptLoad() {
  facesculptShowProgress();
  var failed = function (error) {
    facesculptCannotStart('The game could not be loaded: ' + error.message);
  };
  var wasm = facesculptFetch('facesculpt.wasm');
  Module.instantiateWasm = function (imports, receive) {
    wasm.then(function (response) {
      return WebAssembly.instantiateStreaming(response, imports);
    }).then(function (result) {
      receive(result.instance, result.module);
    }, failed);
    return {};
  };
  var data = facesculptFetch('facesculpt.data').then(function (r) { return r.arrayBuffer(); });
  var script = facesculptFetch('facesculpt.js').then(function (r) { return r.blob(); });
  Promise.all([data, script]).then(function (both) {
    Module.getPreloadedPackage = function () {
      Module.getPreloadedPackage = null;  // the data is handed over once
      return both[0];
    };
    var element = document.createElement('script');
    element.src = URL.createObjectURL(both[1]);
    document.body.appendChild(element);
  }, failed);
}

// Without WebGL 2 nothing is fetched: the page says what is missing at once.
function facesculptHasWebGl2() {
  var probe = document.createElement('canvas').getContext('webgl2');
  var loser = probe && probe.getExtension('WEBGL_lose_context');
  if (loser) {
    loser.loseContext();  // frees the probe's context now
  }
  return !!probe;
}
if (!facesculptHasWebGl2()) {
  facesculptCannotStart(NO_WEBGL2);
  window.facesculpt.exitCode = 1;
} else {
  facesculptLoad();
}
