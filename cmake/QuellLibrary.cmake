# A static library made of every .cpp in the given folders (each searched
# recursively) and, with TOP, the .cpp files directly in a folder. Folders
# that hold no sources yet (or do not exist yet) make an interface library
# with the same include path and links, so targets above can link on it now;
# the first source added turns it into a static library at the next build.
function(quell_library name)
  cmake_parse_arguments(arg "" "" "DIRS;TOP;LINK" ${ARGN})
  set(sources)
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS arg_TOP)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE quell_flags ${arg_LINK})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC quell_flags ${arg_LINK})
endfunction()

# The tests of one folder: *_test.cpp files build the unit executable,
# *_render_test.cpp files the render executable (real back end, headless) and
# *_flow_test.cpp files the flow executable (whole-program runs). Each CTest
# test carries its executable's label.
function(quell_tests name folder)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER support EXCLUDE REGEX "/tests/support/")
  list(FILTER support EXCLUDE REGEX "_test\\.cpp$")
  set(render ${all})
  list(FILTER render INCLUDE REGEX "_render_test\\.cpp$")
  set(flow ${all})
  list(FILTER flow INCLUDE REGEX "_flow_test\\.cpp$")
  set(unit ${all})
  list(FILTER unit EXCLUDE REGEX "_(render|flow)_test\\.cpp$")
  foreach(label unit render flow)
    if(NOT ${label})
      continue()
    endif()
    set(target ${name}_${label}_tests)
    add_executable(${target} ${${label}} ${support})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main quell_flags)
    if(label STREQUAL "render")
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/render_environment.cpp)
    endif()
    target_compile_definitions(${target} PRIVATE
      QUELL_DATA_DIR="${QUELL_DATA_DIR}" QUELL_DATA_MANIFEST="${QUELL_DATA_MANIFEST}"
      QUELL_ARTIFACT_DIR="${QUELL_ARTIFACT_DIR}")
    gtest_discover_tests(${target}
      TEST_PREFIX "${name}."
      PROPERTIES LABELS ${label}
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
