// JavaScript functions the web build links in place of Emscripten's own (--js-library).
mergeInto(LibraryManager.library, {
  // The drawing buffer a phone can afford: SDL sizes the canvas's drawing buffer as its CSS
  // size times this ratio, and scales pointer positions by it too. At most 2 pixels per CSS
  // pixel (a ratio-3 phone's 1170 x 2532 would be drawn at 780 x 1688) and at most about 2.5
  // million pixels (a tablet), so a phone's GPU keeps its frame rate; the game's UI is laid out
  // for the drawing size, so it stays crisp.
  emscripten_get_device_pixel_ratio: function () {
    var ratio = Math.min(window.devicePixelRatio || 1, 2);
    var canvas = Module['canvas'];
    var box = canvas && canvas.getBoundingClientRect();
    var area = box ? box.width * box.height : window.innerWidth * window.innerHeight;
    return area > 0 ? Math.min(ratio, Math.sqrt(2.5e6 / area)) : ratio;
  },
});
