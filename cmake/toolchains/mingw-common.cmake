# Shared part of the Windows cross toolchains. The including file sets NUVAR_MINGW_TRIPLE
# (i686-w64-mingw32 or x86_64-w64-mingw32) first.
#
# The posix-thread variant of Debian's mingw-w64 compilers is used: it has std::thread and
# std::mutex. Everything the compiler brings (libgcc, libstdc++, winpthread) is linked statically,
# so the DLL and the programs need nothing beside them but Windows' own system DLLs.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${NUVAR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NUVAR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${NUVAR_MINGW_TRIPLE}-windres)
set(CMAKE_DLLTOOL ${NUVAR_MINGW_TRIPLE}-dlltool CACHE FILEPATH "")
set(CMAKE_AR ${NUVAR_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${NUVAR_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${NUVAR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Test programs run under wine; scripts/wine-run prepares a quiet prefix for them.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run)
