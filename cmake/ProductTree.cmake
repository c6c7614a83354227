# What ships is built in a tree of its own, build/win32/product, with the
# win32 thread model compilers (cmake/mingw-i686-win32.cmake), and lands in
# this tree's root: gen_MvlList.dll and mvl-album.exe beside the tests, which
# load and run exactly these files. CMake cannot mix two compilers in one
# tree, so the product tree is an external project of this one; building
# this tree builds it first. Here the two files are imported targets under
# their usual names, so $<TARGET_FILE:gen_MvlList> and add_dependencies work
# as before.
include(ExternalProject)

set(MVL_PRODUCT_DLL ${CMAKE_BINARY_DIR}/gen_MvlList.dll)
set(MVL_PRODUCT_TOOL ${CMAKE_BINARY_DIR}/mvl-album.exe)
set(MVL_PRODUCT_MAP ${CMAKE_BINARY_DIR}/product/gen_MvlList.map)

ExternalProject_Add(mvl_product
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/product
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-i686-win32.cmake
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DMVL_WERROR=${MVL_WERROR}
    -DMVL_PRODUCT_ONLY=ON
    -DMVL_PRODUCT_OUTPUT_DIR=${CMAKE_BINARY_DIR}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${MVL_PRODUCT_DLL} ${MVL_PRODUCT_TOOL} ${MVL_PRODUCT_MAP}
  USES_TERMINAL_BUILD ON)

add_library(gen_MvlList SHARED IMPORTED GLOBAL)
set_target_properties(gen_MvlList PROPERTIES IMPORTED_LOCATION ${MVL_PRODUCT_DLL})
add_dependencies(gen_MvlList mvl_product)

add_executable(mvl-album IMPORTED GLOBAL)
set_target_properties(mvl-album PROPERTIES IMPORTED_LOCATION ${MVL_PRODUCT_TOOL})
add_dependencies(mvl-album mvl_product)
