# The Debian package: cpack -G DEB in the build directory (see docs/installing.md).
# The program's libraries come from dpkg-shlibdeps; what it loads at run time
# without linking it is named by hand: Qt's platform plugins (the X11 one
# among them) and Liberation Sans, the face the window's layout is made for
# (DejaVu Sans, which any Qt desktop has, is wider).

# Debian's documentation of the package: its copyright and its changelog.
set(package_changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${package_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" gzip ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${package_changelog}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${package_changelog})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright ${package_changelog}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kondrela)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kondrela team")
set(CPACK_PACKAGE_CONTACT "The Kondrela team <team@kondrela.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animation of electrical conduction in a metal")
set(CPACK_PACKAGE_DESCRIPTION
  "A teaching animation for physics lessons: a piece of metal whose atoms
tremble on their lattice while free electrons hop about, repel each other,
bounce off the walls and scatter off the atoms. A voltage makes the electrons
drift towards the positive electrode, and a measurement counts the electrons
that pass and the electrons per second.

The window's texts are Czech, or English with --language en.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kondrela.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
