# The Windows build of the declension library: NuvarW.dll with its version information, the
# import library for MinGW callers and the list of exports (NuvarW.def) beside it.

set(NUVAR_DLL_VERSION 1.0.0.0)
string(REPLACE "." "," NUVAR_DLL_VERSION_COMMAS ${NUVAR_DLL_VERSION})
configure_file(${CMAKE_CURRENT_LIST_DIR}/NuvarW.rc.in ${CMAKE_CURRENT_BINARY_DIR}/NuvarW.rc @ONLY)
target_sources(NuvarW PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/NuvarW.rc)

# Windows callers load "NuvarW.dll"; MinGW callers link with "libNuvarW.dll.a".
set_target_properties(NuvarW PROPERTIES OUTPUT_NAME NuvarW PREFIX "" IMPORT_PREFIX "lib")
# The Windows system library for the registry (the settings of the library).
target_link_libraries(NuvarW PRIVATE advapi32)
target_link_libraries(nuvar_static PUBLIC advapi32)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # The compiler names a 32-bit stdcall function after its argument bytes ("GetSex@4"); the DLL
  # exports the plain names ("GetSex"). The linker's own import library would then offer only the
  # plain names, which a stdcall caller does not look for: make it again from the exports marked
  # in the objects, decorated names that import the plain ones.
  target_link_options(NuvarW PRIVATE -Wl,--kill-at)
  add_custom_command(TARGET NuvarW POST_BUILD
    COMMAND ${CMAKE_DLLTOOL} --kill-at --dllname NuvarW.dll
            --output-lib $<TARGET_LINKER_FILE_NAME:NuvarW> $<TARGET_OBJECTS:nuvar_objects>
    WORKING_DIRECTORY $<TARGET_LINKER_FILE_DIR:NuvarW>
    COMMAND_EXPAND_LISTS VERBATIM)
endif()

# The tool takes its arguments from the UTF-16 command line.
if(TARGET nuvar)
  target_link_libraries(nuvar PRIVATE shell32)
endif()

# Callers in other languages find the exports by their plain names and call them as stdcall.
add_executable(nuvar_windows_exports_check ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows_exports_check.c)
set_target_properties(nuvar_windows_exports_check PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON)
add_dependencies(nuvar_windows_exports_check NuvarW)
project_warnings(nuvar_windows_exports_check)
add_test(NAME NuvarWindows.ExportsCalledByPlainName COMMAND nuvar_windows_exports_check)
set_tests_properties(NuvarWindows.ExportsCalledByPlainName PROPERTIES LABELS nuvar)

configure_file(${CMAKE_CURRENT_LIST_DIR}/NuvarW.def ${CMAKE_CURRENT_BINARY_DIR}/NuvarW.def COPYONLY)
