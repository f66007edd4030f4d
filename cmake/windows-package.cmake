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
set(jiagu_package_file "jiagu-${PROJECT_VERSION}-win64")  # CPack changes its own variable
set(CPACK_PACKAGE_FILE_NAME ${jiagu_package_file})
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

# The setup program tested as a user meets it: made by cpack, installed
# silently into a fresh Wine prefix, the program started from its Start-menu
# entry, uninstalled silently (cmake/wine-setup-test.sh).
if(JIAGU_BUILD_TESTS AND TARGET jiagu)
  add_executable(win32_setup_test ${PROJECT_SOURCE_DIR}/tests/win32_setup_test.cpp
                                  ${PROJECT_SOURCE_DIR}/win32/wide.cpp)
  target_link_libraries(win32_setup_test PRIVATE menu_core shell32 ole32 uuid advapi32)
  target_compile_definitions(win32_setup_test PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                                      _WIN32_WINNT=0x0A00)
  target_include_directories(win32_setup_test PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_options(win32_setup_test PRIVATE -municode)
  if(JIAGU_WINE AND JIAGU_WINESERVER AND JIAGU_XVFB AND CMAKE_HOST_UNIX)
    add_test(NAME Win32Setup.Packages COMMAND ${CMAKE_CPACK_COMMAND} -G "NSIS;ZIP"
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(Win32Setup.Packages PROPERTIES FIXTURES_SETUP win32-packages TIMEOUT 600)
    add_test(NAME Win32Setup.SilentInstall
             COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/wine-setup-test.sh ${JIAGU_WINE} ${JIAGU_WINESERVER}
                     ${CMAKE_BINARY_DIR}/wine-setup ${CMAKE_BINARY_DIR}/${jiagu_package_file}.exe
                     ${CMAKE_BINARY_DIR}/${jiagu_package_file}.zip ${PROJECT_VERSION}
                     $<TARGET_FILE:win32_setup_test>)
    set_tests_properties(Win32Setup.SilentInstall PROPERTIES FIXTURES_REQUIRED win32-packages TIMEOUT 300)
  endif()
endif()
