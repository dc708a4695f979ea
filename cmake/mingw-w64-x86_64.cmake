# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix thread model).
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NOCTURO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NOCTURO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NOCTURO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${NOCTURO_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${NOCTURO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Test programs run under Wine, each in a throw-away prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
