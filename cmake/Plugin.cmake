# The plug-in: every source of its four folders (with the shared Win32
# helpers of common/), linked into gen_MvlList.dll
# in the product tree, and into a static library that the Windows tests link
# to drive the plug-in's classes directly in the test tree.
file(GLOB MVL_PLUGIN_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/host/*.cpp
  ${CMAKE_SOURCE_DIR}/mainwnd/*.cpp
  ${CMAKE_SOURCE_DIR}/panels/*.cpp
  ${CMAKE_SOURCE_DIR}/settings/*.cpp)

# The runtime stand-ins of the shipped DLL (host/LeanRuntime.cpp) are not
# for the tests, which keep the runtime's exceptions.
set(MVL_PLUGIN_LEAN_RUNTIME ${CMAKE_SOURCE_DIR}/host/LeanRuntime.cpp)
list(REMOVE_ITEM MVL_PLUGIN_SOURCES ${MVL_PLUGIN_LEAN_RUNTIME})

# windres reports no dependencies, so the resource script is rebuilt whenever
# anything it includes changes: the scripts, the resource numbers, the art.
file(GLOB MVL_PLUGIN_RESOURCE_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
list(REMOVE_ITEM MVL_PLUGIN_RESOURCE_INPUTS ${CMAKE_SOURCE_DIR}/resources/gen_MvlList.rc)
set_source_files_properties(${CMAKE_SOURCE_DIR}/resources/gen_MvlList.rc PROPERTIES
  OBJECT_DEPENDS "${MVL_PLUGIN_RESOURCE_INPUTS}")

# The system libraries the plug-in calls into; the DLL imports nothing else.
set(MVL_PLUGIN_SYSTEM_LIBS comctl32 gdi32 user32 shell32)

if(MVL_PLUGIN_SOURCES AND TARGET mvl_album)
  add_library(mvl_plugin_objs OBJECT ${MVL_PLUGIN_SOURCES})
  target_include_directories(mvl_plugin_objs PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/resources)
  target_link_libraries(mvl_plugin_objs PUBLIC mvl_album mvl_common mvl_warnings)

  if(MVL_PRODUCT_ONLY)
    # The DLL that ships (cmake/Product.cmake), with a link map beside the
    # objects: the size and thread-callback checks read it.
    add_library(gen_MvlList SHARED
      $<TARGET_OBJECTS:mvl_plugin_objs>
      ${MVL_PLUGIN_LEAN_RUNTIME}
      ${CMAKE_SOURCE_DIR}/resources/gen_MvlList.rc
      ${CMAKE_SOURCE_DIR}/host/gen_MvlList.def)
    set_target_properties(gen_MvlList PROPERTIES PREFIX "" OUTPUT_NAME gen_MvlList)
    target_link_libraries(gen_MvlList PRIVATE mvl_album mvl_common ${MVL_PLUGIN_SYSTEM_LIBS})
    target_link_options(gen_MvlList PRIVATE -Wl,-Map,${CMAKE_BINARY_DIR}/gen_MvlList.map)
  else()
    # The tests' view: the same sources as a static library (the DLL itself
    # comes from the product tree, cmake/ProductTree.cmake).
    add_library(mvl_plugin STATIC $<TARGET_OBJECTS:mvl_plugin_objs>)
    target_include_directories(mvl_plugin PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/resources)
    target_link_libraries(mvl_plugin PUBLIC mvl_album mvl_common ${MVL_PLUGIN_SYSTEM_LIBS})

    # The plug-in's resources as objects of their own, so a test executable
    # that links mvl_plugin can carry them in its own module.
    add_library(mvl_plugin_res OBJECT ${CMAKE_SOURCE_DIR}/resources/gen_MvlList.rc)
  endif()
endif()
