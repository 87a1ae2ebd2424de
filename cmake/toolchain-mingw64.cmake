# Cross build for 64-bit Windows with mingw-w64 (posix thread model: the Windows tests use
# std::thread, which the win32 model of this compiler lacks). Its thread library calls
# GetTickCount64 and slim reader/writer locks, so the images need Windows Vista.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(SUITE_MINGW_TRIPLE x86_64-w64-mingw32)
# The oldest Windows the images run on (Windows Vista), written into their headers.
set(SUITE_WINDOWS_FLOOR 6.0)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
