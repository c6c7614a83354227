#!/usr/bin/env bash
# Configures and builds both trees:
#   build/native  portable code with clang, ASan + UBSan, the fuzzer and mvl-album
#   build/win32   everything for 32-bit Windows with MinGW-w64 (the DLL, the
#                 stand-in host, mvl-album.exe and the Windows tests); the DLL
#                 and mvl-album.exe come from its product tree, build/win32/product,
#                 built with the win32 thread model (cmake/ProductTree.cmake)
# Warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build/native -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DMVL_WERROR=ON -DMVL_SANITIZE=ON -DMVL_FUZZ=ON >/dev/null
cmake --build build/native -j "$jobs"

cmake -S . -B build/win32 -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" \
  -DMVL_WERROR=ON >/dev/null
cmake --build build/win32 -j "$jobs"

# One CTest run covers both trees.
printf 'subdirs("native")\nsubdirs("win32")\n' > build/CTestTestfile.cmake
