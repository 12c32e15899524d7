# `cmake --install` and `cpack` lay the game out as the build folder does: bin/ beside share/hearthside/.
install(TARGETS hearthside DESTINATION bin)
install(DIRECTORY ${HEARTHSIDE_CONTENT_DIR} DESTINATION share)
install(FILES packaging/hearthside.desktop DESTINATION share/applications)
install(FILES ${HEARTHSIDE_CONTENT_DIR}/Resources/start/icon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME hearthside.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hearthside)
set(CPACK_PACKAGE_CONTACT "The Hearthside team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-3 and home-decoration game")
set(CPACK_PACKAGE_DESCRIPTION "Win levels by matching pieces, and furnish one room after another.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# What is opened while the game runs, which no scan of the program finds; the libraries that it links
# against are added when the package is made.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ca-certificates, fonts-noto-cjk, fonts-quicksand, libegl1, libgl1")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/PackageDepends.cmake INPUT cmake/PackageDepends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/PackageDepends.cmake)
include(CPack)
