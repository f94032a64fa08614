# The Debian package of both programs: `cpack` in the build folder writes
# letterstat_<version>_<arch>.deb. Library dependencies come from dpkg-shlibdeps; the others are
# what the window loads at run time: its fonts, Qt's German texts and the platform plugins, and
# xdg-open for the entry that opens the page in the browser.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME letterstat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "letterstat maintainers <maintainers@letterstat.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "letter statistics of German texts for cryptanalysis classes")
set(CPACK_PACKAGE_DESCRIPTION
    "letterstat counts and ranks the letters of German texts, for classes
in classical cryptanalysis. A window (in German) cleans a text down to
capital letters, counts the letters A to Z with their shares, ranks them,
regroups the text into blocks of five letters and finds the most frequent
bigrams. It opens text files in UTF-8 or Windows-1252.
.
The command-line companion letterstat-cli runs the same analysis in
scripts, with plain text or JSON output.
.
Every analysis is also one self-contained page for any browser, offline,
the same engine compiled to WebAssembly.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://letterstat.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, libqt6gui6, xdg-utils")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
