# Cross build for 32-bit Windows with mingw-w64: the release build. The win32 thread model
# links no POSIX thread library, whose run time needs Windows Vista (GetTickCount64, slim
# reader/writer locks); the programs have one thread, so they run from Windows XP on.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(SUITE_MINGW_TRIPLE i686-w64-mingw32)
set(SUITE_MINGW_THREADS win32)
# The oldest Windows the images run on (Windows XP), written into their headers.
set(SUITE_WINDOWS_FLOOR 5.1)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
