# The Windows program's packages, from the mingw build folder:
#   cpack -G NSIS   a setup program for the user alone (no administrator
#                   rights): the program in the user's own programs folder,
#                   a Start-menu entry 加固设计程序 and an uninstaller
#                   registered under the user's Apps.
#   cpack -G ZIP    the program alone, to run from any folder.
set(CPACK_PACKAGE_NAME "jiagu")
set(CPACK_PACKAGE_VENDOR "桐岚特种结构工作室")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "加固设计程序")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "jiagu")
set(CPACK_PACKAGE_FILE_NAME "jiagu-${PROJECT_VERSION}-win64")
set(CPACK_GENERATOR "NSIS;ZIP")
# The program is the only thing installed: no tests, no libraries.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};jiagu;Runtime;/")
set(CPACK_COMPONENTS_ALL Runtime)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_PACKAGE_NAME "加固设计程序")
set(CPACK_NSIS_DISPLAY_NAME "加固设计程序")
set(CPACK_NSIS_MUI_ICON "${CMAKE_BINARY_DIR}/win32/raster/jiagu.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_BINARY_DIR}/win32/raster/jiagu.ico")
# The per-user template in cmake/ stands in for CPack's own, which asks for
# administrator rights.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
include(CPack)
