# What `cmake --install` puts on a Linux desktop, and the .deb CPack makes of it: the game in
# bin/, its menu entry, its icon in the hicolor theme and its AppStream metadata.

include(GNUInstallDirs)

# A release names its own address; the metadata's screenshots are looked up below it.
set(MARKSMAN_HOMEPAGE "https://marksman.example.org" CACHE STRING "The game's home page")
set(MARKSMAN_APP_ID "org.example.marksman" CACHE STRING "The AppStream id, the home page's domain reversed")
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
configure_file(data/marksman.metainfo.xml.in ${marksman_metainfo} @ONLY)

install(TARGETS marksman RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/marksman.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${marksman_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marksman)
set(CPACK_PACKAGE_VENDOR "The Marksman developers")
set(CPACK_PACKAGE_CONTACT "The Marksman developers <marksman@example.org>")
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
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MARKSMAN_HOMEPAGE})
# The libraries come from dpkg-shlibdeps; the font is opened by name through fontconfig at run
# time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
