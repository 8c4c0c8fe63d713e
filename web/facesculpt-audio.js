// Emscripten library functions that SDL's Web Audio driver calls: Emscripten's own SDL2 port
// would bring them, the SDL2 built from Debian's source does not. The web host calls the no-op
// below, which pulls them into the page.
mergeInto(LibraryManager.library, {
  facesculpt_web_audio_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  facesculpt_web_audio_deps: function () {},
});
