# Installing the game like a desktop game: the program, its data, a menu entry, icons in
# the sizes desktops ask for, and the AppStream description software centres show.
# Installed, the program finds its data in ../share/mergefront/data (see game/content/DataFolder.h).
include(GNUInstallDirs)
set(MERGEFRONT_APP_ID io.github.mergefront.Mergefront)

install(TARGETS mergefront RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mergefront/data)
install(FILES packaging/${MERGEFRONT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${MERGEFRONT_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${MERGEFRONT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${MERGEFRONT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn from the game's creature art at build time, once per size.
add_executable(mergefront_icon packaging/MakeIcon.cpp)
target_link_libraries(mergefront_icon PRIVATE mergefront_app)
set(icon_files)
foreach(size 48 64 128 256 512)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${MERGEFRONT_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy $<TARGET_FILE:mergefront_icon> ${size} ${icon}
    DEPENDS mergefront_icon
    COMMENT "Drawing the ${size}x${size} icon")
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND icon_files ${icon})
endforeach()
add_custom_target(mergefront_icons ALL DEPENDS ${icon_files})

# `cpack -G DEB` in the build folder: a Debian package for /usr whose library dependencies
# dpkg-shlibdeps reads off the program; the font it draws text with is declared by hand.
set(CPACK_PACKAGE_NAME mergefront)
set(CPACK_PACKAGE_VENDOR "Mergefront developers")
set(CPACK_PACKAGE_CONTACT "Mergefront developers <maintainers@mergefront.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "A single-player merge-and-battle game played in portrait: buy creatures, merge two equal ones into the next level, and send your army against 150 levels.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)  # the package carries no debugging symbols
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
include(CPack)
