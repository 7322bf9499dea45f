# 64-bit Windows, cross-compiled with Debian's mingw-w64.
set(NUVAR_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
