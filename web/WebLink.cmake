# How the facesculpt executable links for the browser: facesculpt.js and .wasm, the game's data
# as web/stage_assets.py staged it (FACESCULPT_WEB_ASSETS, make web: what the first level needs)
# and the default font packed into facesculpt.data (at the paths the game reads them from), the
# page's start-up code (facesculpt-pre.js: the store's persistent folder, the query as the
# command line), the functions that stand in for Emscripten's (facesculpt-library.js: the
# drawing buffer's pixel ratio) and IndexedDB for that folder.
set(FACESCULPT_WEB_ASSETS ${PROJECT_SOURCE_DIR}/assets CACHE PATH
    "The game's data for the web package (make web stages it with web/stage_assets.py)")
set(FACESCULPT_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(FACESCULPT_WEB_FONT_FILE ${FACESCULPT_WEB_FONT} CACHE FILEPATH
    "The file packed as the default font (make web packs a subset of it)")
set(FACESCULPT_WEB_PRE ${PROJECT_SOURCE_DIR}/web/facesculpt-pre.js)
set(FACESCULPT_WEB_LIBRARY ${PROJECT_SOURCE_DIR}/web/facesculpt-library.js)
target_link_options(facesculpt PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    -sEXIT_RUNTIME=0
    -lidbfs.js
    "SHELL:--pre-js ${FACESCULPT_WEB_PRE}"
    "SHELL:--js-library ${FACESCULPT_WEB_LIBRARY}"
    "SHELL:--preload-file ${FACESCULPT_WEB_ASSETS}@/assets"
    "SHELL:--preload-file ${FACESCULPT_WEB_FONT_FILE}@${FACESCULPT_WEB_FONT}")
# The packed data changes with any file of the game's data.
file(GLOB_RECURSE web_asset_files CONFIGURE_DEPENDS ${FACESCULPT_WEB_ASSETS}/*)
set_property(TARGET facesculpt APPEND PROPERTY LINK_DEPENDS
    ${FACESCULPT_WEB_PRE} ${FACESCULPT_WEB_LIBRARY} ${FACESCULPT_WEB_FONT_FILE} ${web_asset_files})
# Sound: what SDL's Web Audio driver needs of Emscripten's library (web/facesculpt-audio.js).
set(FACESCULPT_WEB_AUDIO ${PROJECT_SOURCE_DIR}/web/facesculpt-audio.js)
target_link_options(facesculpt PRIVATE "SHELL:--js-library ${FACESCULPT_WEB_AUDIO}")
set_property(TARGET facesculpt APPEND PROPERTY LINK_DEPENDS ${FACESCULPT_WEB_AUDIO})
