# Cross toolchain for what ships (gen_MvlList.dll and mvl-album.exe): the
# win32 thread model. The posix model links winpthreads, which imports
# KERNEL32!GetTickCount64 and so keeps the DLL from loading on Windows XP.
# GoogleTest needs std::mutex, so the test tree keeps the posix model.
set(MVL_MINGW_THREAD_MODEL win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake)
