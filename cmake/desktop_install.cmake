# What `cmake --install` puts on a Linux desktop, and the .deb CPack makes of it: the game in
# bin/, its menu entry, its icon in the hicolor theme and its AppStream metadata.

include(GNUInstallDirs)

# Build folders configured by an earlier version still hold its made-up defaults.
if(MARKSMAN_HOMEPAGE STREQUAL "https://marksman.example.org")
  unset(MARKSMAN_HOMEPAGE CACHE)
endif()
if(MARKSMAN_APP_ID STREQUAL "org.example.marksman")
  unset(MARKSMAN_APP_ID CACHE)
endif()
# No address is made up: the home page, the screenshots' host and the package's contact are
# left out of what ships until whoever publishes the game names them here.
set(MARKSMAN_HOMEPAGE "" CACHE STRING "The game's home page, for software centres and the .deb; none when empty")
set(MARKSMAN_SCREENSHOTS_URL "" CACHE STRING
    "Where the files of data/screenshots are published, for software centres; none when empty")
set(MARKSMAN_PACKAGE_CONTACT "" CACHE STRING
    "The .deb's maintainer as \"Name <address>\"; the developers' name alone when empty")
set(MARKSMAN_APP_ID "io.github.marksman_game.marksman" CACHE STRING
    "The AppStream id: a reverse-DNS name of a domain or code host account the publisher holds")
set(MARKSMAN_RELEASE_DATE "2026-12-24")

# The icon is drawn by the game's own artwork at build time, so no picture is kept twice.
add_executable(marksman-icon tools/icon/main.cpp)
target_link_libraries(marksman-icon PRIVATE marksman_assets marksman_cairo)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_files)
# Draws one icon, a PNG of side kind pixels or the SVG when kind is svg, into the hicolor
# theme's folder theme_dir.
function(marksman_icon kind theme_dir file)
  set(out ${icon_dir}/${theme_dir}/${file})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${theme_dir}
    COMMAND marksman-icon ${kind} ${out}
    DEPENDS marksman-icon VERBATIM)
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${theme_dir}/apps)
  set(icon_files ${icon_files} ${out} PARENT_SCOPE)
endfunction()
foreach(size 48 64 128 256 512)
  marksman_icon(${size} ${size}x${size} marksman.png)
endforeach()
marksman_icon(svg scalable marksman.svg)
add_custom_target(marksman_icons ALL DEPENDS ${icon_files})

set(marksman_metainfo ${CMAKE_CURRENT_BINARY_DIR}/${MARKSMAN_APP_ID}.metainfo.xml)
set(metainfo_template ${CMAKE_CURRENT_SOURCE_DIR}/data/marksman.metainfo.xml.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo_template})
file(READ ${metainfo_template} metainfo)
# An element whose address is not set is left out whole, rather than pointing nowhere.
if(NOT MARKSMAN_HOMEPAGE)
  string(REGEX REPLACE "[ ]*<url type=\"homepage\">[^<]*</url>\n" "" metainfo "${metainfo}")
endif()
if(NOT MARKSMAN_SCREENSHOTS_URL)
  string(REGEX REPLACE "[ ]*<screenshots>.*</screenshots>\n" "" metainfo "${metainfo}")
endif()
file(CONFIGURE OUTPUT ${marksman_metainfo} CONTENT "${metainfo}" @ONLY)

install(TARGETS marksman RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/marksman.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${marksman_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marksman)
set(CPACK_PACKAGE_VENDOR "The Marksman developers")
if(MARKSMAN_PACKAGE_CONTACT)
  set(CPACK_PACKAGE_CONTACT "${MARKSMAN_PACKAGE_CONTACT}")
else()
  set(CPACK_PACKAGE_CONTACT "The Marksman developers")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shooting-range game: steer the aim, ride the recoil, hit the rings")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer the aim with a one-finger joystick, tap fire with another finger and put ten shots a
stage into the rings. Medals pay coins, and coins open the indoor range, the dusk range, the
long-range valley seen through a scope and the bonus range of cans and bottles.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY marksman)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A build with debug information packs the same game, without it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
if(MARKSMAN_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MARKSMAN_HOMEPAGE})
endif()
# The libraries come from dpkg-shlibdeps; the font is opened by name through fontconfig at run
# time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
