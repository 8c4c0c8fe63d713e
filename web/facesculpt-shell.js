// The page's side of the web build: the canvas, the loading bar, and what the game prints.
// window.facesculpt is what a test (tests/web) reads: the lines printed to stdout (the built-in
// player's level lines), when the first frame was drawn, and the exit code of a finished run.
window.facesculpt = { lines: [], firstFrameMs: null, exitCode: null };

var Module = {
  canvas: document.getElementById('canvas'),
  print: function (text) {
    window.facesculpt.lines.push(text);
    console.log(text);
  },
  printErr: function (text) {
    console.warn(text);
  },
  // The data packager reports "Downloading data... (loaded/total)".
  setStatus: function (text) {
    var progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
    if (progress) {
      document.getElementById('fill').style.width =
          (100 * Number(progress[1]) / Math.max(1, Number(progress[2]))) + '%';
    }
    document.getElementById('status').textContent = text ? 'Loading…' : '';
  },
  facesculptFirstFrame: function () {
    window.facesculpt.firstFrameMs = performance.now();
    document.getElementById('loading').style.display = 'none';
  },
  facesculptRunEnded: function (code) {
    window.facesculpt.exitCode = code;
  },
};
window.addEventListener('error', function (event) {
  document.getElementById('status').textContent = 'The game could not start: ' + event.message;
});
