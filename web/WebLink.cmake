# How the facesculpt executable links for the browser: facesculpt.js and .wasm, the game's data
# and the default font packed into facesculpt.data (at the paths the game reads them from), the
# page's start-up code (facesculpt-pre.js: the store's persistent folder, the query as the
# command line) and IndexedDB for that folder.
set(FACESCULPT_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(FACESCULPT_WEB_PRE ${PROJECT_SOURCE_DIR}/web/facesculpt-pre.js)
target_link_options(facesculpt PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    -sEXIT_RUNTIME=0
    -lidbfs.js
    "SHELL:--pre-js ${FACESCULPT_WEB_PRE}"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/README.md"
    "SHELL:--preload-file ${FACESCULPT_WEB_FONT}@${FACESCULPT_WEB_FONT}")
# The packed data changes with any file under assets/.
file(GLOB_RECURSE FACESCULPT_WEB_ASSETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET facesculpt APPEND PROPERTY LINK_DEPENDS
    ${FACESCULPT_WEB_PRE} ${FACESCULPT_WEB_ASSETS})
# Sound: what SDL's Web Audio driver needs of Emscripten's library (web/facesculpt-audio.js).
set(FACESCULPT_WEB_AUDIO ${PROJECT_SOURCE_DIR}/web/facesculpt-audio.js)
target_link_options(facesculpt PRIVATE "SHELL:--js-library ${FACESCULPT_WEB_AUDIO}")
set_property(TARGET facesculpt APPEND PROPERTY LINK_DEPENDS ${FACESCULPT_WEB_AUDIO})
