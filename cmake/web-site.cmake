# The web edition as a static folder, KONDRELA_WEB_SITE_DIR (by default
# BUILD/web-site/kondrela, so that BUILD/web-site serves it under a sub-path):
# the model in WebAssembly with its loader (core/), the page's modules with
# the window's layout and texts (page/), the discs and the icons drawn by the
# desktop's own code, the fonts with their licence, the manifest and the
# service worker that keeps it all for offline use. Target kondrela_web_site;
# every step runs again only when what it reads has changed.
#
# The module is built by its own CMake project (web/core/) with the
# WebAssembly toolchain (cmake/wasm32-wasi.cmake: clang 19 and wasi-libc,
# which scripts/setup.sh installs); the page's tools run on node with the
# packages of package-lock.json.

set(KONDRELA_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/web-site/kondrela" CACHE PATH "Where the web edition's site is written")

find_program(KONDRELA_NODE node REQUIRED)
find_program(KONDRELA_NPM npm REQUIRED)
include(ExternalProject)

set(site "${KONDRELA_WEB_SITE_DIR}")
set(root "${PROJECT_SOURCE_DIR}")
set(site_files "")  # relative to the site, for the service worker

# ---- The module, by its own toolchain. Its build runs every time, as the
# inner build alone knows its sources; with nothing changed it does nothing
# and the module keeps its time stamp.
set(core_build "${CMAKE_BINARY_DIR}/wasm")
set(core_args -DCMAKE_TOOLCHAIN_FILE=${root}/cmake/wasm32-wasi.cmake)
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(APPEND core_args "-DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}")
endif()
ExternalProject_Add(kondrela_core_wasm
  SOURCE_DIR "${root}/web/core"
  BINARY_DIR "${core_build}"
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS ${core_args}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS "${core_build}/kondrela-core.wasm" "${core_build}/kondrela-core-test.wasm"
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

# ---- The page's tools' packages (an XML reader) and the QR code encoder, as
# the lockfile has them.
set(npm_stamp "${root}/node_modules/.package-lock.json")
add_custom_command(OUTPUT "${npm_stamp}"
  COMMAND "${KONDRELA_NPM}" ci --no-audit --no-fund
  DEPENDS "${root}/package.json" "${root}/package-lock.json"
  WORKING_DIRECTORY "${root}"
  COMMENT "npm ci: the web tools' packages"
  VERBATIM)

# ---- Files copied as they are: source → place in the site.
function(kondrela_site_copy source destination)
  get_filename_component(folder "${site}/${destination}" DIRECTORY)
  add_custom_command(OUTPUT "${site}/${destination}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${site}/${destination}"
    DEPENDS "${source}" ${ARGN}
    VERBATIM)
  set(site_files ${site_files} "${destination}" PARENT_SCOPE)
endfunction()

file(GLOB page_sources CONFIGURE_DEPENDS "${root}/web/page/*.js" "${root}/web/page/*.css")
foreach(source IN LISTS page_sources)
  get_filename_component(name "${source}" NAME)
  kondrela_site_copy("${source}" "page/${name}")
endforeach()
kondrela_site_copy("${root}/web/manifest.webmanifest" "manifest.webmanifest")
file(GLOB core_sources CONFIGURE_DEPENDS "${root}/web/core/*.js")
foreach(source IN LISTS core_sources)
  get_filename_component(name "${source}" NAME)
  kondrela_site_copy("${source}" "core/${name}")
endforeach()
kondrela_site_copy("${core_build}/kondrela-core.wasm" "core/kondrela-core.wasm" kondrela_core_wasm)
# The tests' build of the module, beside it but not in the service worker's
# list: only a page with the manual clock loads it, and no offline copy keeps it.
add_custom_command(OUTPUT "${site}/core/kondrela-core-test.wasm"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${site}/core"
  COMMAND ${CMAKE_COMMAND} -E copy "${core_build}/kondrela-core-test.wasm" "${site}/core/kondrela-core-test.wasm"
  DEPENDS "${core_build}/kondrela-core-test.wasm" kondrela_core_wasm
  VERBATIM)
# The module's bits, fields and block layouts for its loader, from its C
# interface (tools/page-constants).
add_custom_command(OUTPUT "${site}/core/core-constants.js"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${site}/core"
  COMMAND kondrela-page-constants "${site}/core/core-constants.js"
  DEPENDS kondrela-page-constants
  VERBATIM)
list(APPEND site_files core/core-constants.js)
set(fonts /usr/share/fonts/truetype/liberation)
foreach(face LiberationSans-Regular LiberationSans-Bold LiberationSerif-Bold)
  kondrela_site_copy("${fonts}/${face}.ttf" "fonts/${face}.ttf")
endforeach()
kondrela_site_copy(/usr/share/doc/fonts-liberation/copyright "fonts/LICENSE.txt")
set(icon "${root}/desktop/example.kondrela.Kondrela.svg")
kondrela_site_copy("${icon}" "icons/kondrela.svg")

# ---- Files made: the window's face and every text of the page, from the
# forms and translations/ (the build stops on a text without translation).
set(page_texts "${root}/translations/page_texts.js")
# Every language the window offers, in its order (translations/CMakeLists.txt).
set(translation_files ${KONDRELA_TS_FILES})
add_custom_command(OUTPUT "${site}/page/window.json" "${site}/index.html"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${site}/page"
  COMMAND "${KONDRELA_NODE}" "${root}/web/tools/window-json.mjs"
    --form "${root}/ui/main_window.ui" --measuring "${root}/ui/measuring_window.ui"
    --texts "${page_texts}" --out "${site}/page/window.json"
    --index "${root}/web/index.html" --index "${site}/index.html"
    ${translation_files}
  DEPENDS "${root}/web/tools/window-json.mjs" "${root}/web/tools/build-error.mjs" "${root}/web/tools/xml.mjs"
    "${root}/web/tools/forms.mjs" "${root}/web/tools/translations.mjs" "${root}/web/tools/page-texts.mjs"
    "${root}/ui/main_window.ui" "${root}/ui/measuring_window.ui"
    "${page_texts}" ${translation_files} "${root}/web/index.html" "${npm_stamp}"
  COMMENT "The page's face and texts"
  VERBATIM)
list(APPEND site_files page/window.json index.html)

# The QR code encoder of the npm package qrcode, as one ES module the page
# loads when it shows a link as a code (web/page/link.js).
add_custom_command(OUTPUT "${site}/vendor/qrcode.js"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${site}/vendor"
  COMMAND "${KONDRELA_NODE}" "${root}/web/tools/qrcode-module.mjs" "${site}/vendor/qrcode.js"
  DEPENDS "${root}/web/tools/qrcode-module.mjs" "${npm_stamp}"
  COMMENT "The QR code encoder"
  VERBATIM)
list(APPEND site_files vendor/qrcode.js)

add_custom_command(OUTPUT "${site}/page/disc-masks.json"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${site}/page"
  COMMAND kondrela-disc-masks "${site}/page/disc-masks.json"
  DEPENDS kondrela-disc-masks
  VERBATIM)
list(APPEND site_files page/disc-masks.json)

foreach(size 192 512)
  add_custom_command(OUTPUT "${site}/icons/kondrela-${size}.png"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${site}/icons"
    COMMAND render_icon "${icon}" ${size} "${site}/icons/kondrela-${size}.png"
    DEPENDS render_icon "${icon}"
    VERBATIM)
  list(APPEND site_files "icons/kondrela-${size}.png")
endforeach()

# ---- The service worker and version.json last: it lists every other file,
# and the build is named after their contents and the version.
set(made "")
foreach(file IN LISTS site_files)
  list(APPEND made "${site}/${file}")
endforeach()
add_custom_command(OUTPUT "${site}/sw.js" "${site}/version.json"
  COMMAND "${KONDRELA_NODE}" "${root}/web/tools/service-worker.mjs" "${root}/web/sw.js" "${site}" "${PROJECT_VERSION}" ${site_files}
  DEPENDS "${root}/web/tools/service-worker.mjs" "${root}/web/sw.js" ${made}
  COMMENT "The service worker"
  VERBATIM)

add_custom_target(kondrela_web_site ALL DEPENDS "${site}/sw.js" "${site}/core/kondrela-core-test.wasm")
