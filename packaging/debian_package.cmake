# The Debian package: `cpack -G DEB` in the build folder makes glyphwrangler_VERSION_ARCH.deb
# from the install rules, with the files Debian's policy asks of every package (the
# copyright, the changelog, stripped programs, dependencies read from the libraries the
# programs load). tests/package/ builds one and has lintian check it.
find_program(GLYPH_GZIP gzip REQUIRED)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphwrangler)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "16x16 DOS mouse pointer editor, demos and converter")
set(CPACK_PACKAGE_CONTACT "GLYPHWRANGLER authors <glyphwrangler@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description; CPack puts the summary above it and indents it for the control
# file, an empty line becoming the paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "GLYPHWRANGLER is a pointer editor from 1993 rebuilt for Linux: draw a 16x16
graphics-mode mouse pointer as its screen and cursor masks, mark its hot spot,
try it as the live pointer, and save it as a data file, BASIC DATA lines, a C
array or Pascal assignments, on an emulated PC shown in an SDL window.

Three small demonstration programs (tessaly, varnimo, orbanet) show the arrow
pointer in those forms, and glyphtool converts shapes to and from Windows .cur,
X11 Xcursor, XBM and PNG and makes whole cursor themes. Sample pointers are in
/usr/share/glyphwrangler/samples.")

# Debian's copyright file is the licence itself, under a line naming the package.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE glyph_licence)
set(glyph_doc_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)
file(WRITE ${glyph_doc_dir}/copyright
     "GLYPHWRANGLER: the editor, its demonstration programs and glyphtool.\n\n"
     "License: MIT (Expat)\n\n${glyph_licence}")

# The changelog is compressed as policy asks (gzip -9, no name or time stamp in it, so
# the package is the same from every build).
set(glyph_changelog ${glyph_doc_dir}/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${glyph_changelog}
  COMMAND ${GLYPH_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > ${glyph_changelog}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(package_changelog ALL DEPENDS ${glyph_changelog})
install(FILES ${glyph_doc_dir}/copyright ${glyph_changelog}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})

include(CPack)
