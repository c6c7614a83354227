# The product tree (MVL_PRODUCT_ONLY): gen_MvlList.dll and mvl-album.exe as
# they ship, nothing for the tests. Built small: size-optimised, unused
# functions and data dropped by the linker, stripped. The PE header claims
# Windows XP (5.1), the oldest system the imports allow.
if(NOT WIN32)
  message(FATAL_ERROR "MVL_PRODUCT_ONLY is for the Windows tree")
endif()

string(REPLACE "-O3" "-Os" CMAKE_C_FLAGS_RELEASE "${CMAKE_C_FLAGS_RELEASE}")
string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
# Nothing here throws or catches: no exception code, no unwind tables.
add_compile_options(-ffunction-sections -fdata-sections -fno-exceptions
  -fno-asynchronous-unwind-tables)
add_link_options(-Wl,--gc-sections -s
  -Wl,--major-os-version,5 -Wl,--minor-os-version,1
  -Wl,--major-subsystem-version,5 -Wl,--minor-subsystem-version,1)

add_subdirectory(common)
add_subdirectory(album)
add_subdirectory(tools/mvl-album)
include(cmake/Plugin.cmake)
