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
  # 32-bit stdcall functions are named "GetSex@4" by the compiler: export them as "GetSex". The
  # import library keeps the decorated names, so that stdcall callers link against it.
  target_link_options(NuvarW PRIVATE -Wl,--kill-at)
endif()

# The tool takes its arguments from the UTF-16 command line.
if(TARGET nuvar)
  target_link_libraries(nuvar PRIVATE shell32)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/NuvarW.def ${CMAKE_CURRENT_BINARY_DIR}/NuvarW.def COPYONLY)
