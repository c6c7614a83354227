# Small helpers shared by the test folders.

# mvl_add_gtest(NAME sources... [LIBS libs...] [SERIAL])
# One GoogleTest executable registered as one CTest test. In the Windows tree
# CTest runs it through the Wine wrapper of the toolchain file. SERIAL marks
# tests that use global input (cursor, foreground window, SendInput).
function(mvl_add_gtest name)
  cmake_parse_arguments(ARG "SERIAL" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main mvl_warnings)
  # One CTest run covers both trees: the native build of a test built in
  # both carries a suffix, so a failure names the tree it came from.
  set(test_name ${name})
  if(NOT WIN32)
    set(test_name ${name}_native)
  endif()
  add_test(NAME ${test_name} COMMAND ${name})
  set_tests_properties(${test_name} PROPERTIES TIMEOUT 300)
  if(ARG_SERIAL)
    set_tests_properties(${test_name} PROPERTIES RUN_SERIAL TRUE LABELS serial)
  endif()
endfunction()
