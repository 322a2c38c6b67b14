# Link every program with lld when it is installed: the test programs link several
# times faster than with the default linker.
option(VL_USE_LLD "Link with lld when ld.lld is installed" ON)
find_program(VL_LD_LLD ld.lld)
if(VL_USE_LLD AND VL_LD_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld VL_LINKER_LLD_WORKS)
  if(VL_LINKER_LLD_WORKS)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# The project's static libraries are thin archives: they name their object files instead
# of holding copies, so a changed source rewrites a small index, not the whole library.
# They are only linked in this build tree, never installed.
option(VL_THIN_ARCHIVES "Make the project's static libraries thin archives" ON)
if(VL_THIN_ARCHIVES AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

function(vl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(vl_use_pch target)
  target_precompile_headers(${target} REUSE_FROM vl_pch)
endfunction()

# vl_platform_module(<name> [DEPS <other platform modules>] [LIBS <libraries>])
# Builds src/platform/<name>/*.cpp into vl_platform_<name>.
function(vl_platform_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB cpps CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT cpps)
    # A module of headers only: its users get its folder and its dependencies.
    add_library(vl_platform_${name} INTERFACE)
    target_include_directories(vl_platform_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    foreach(d ${ARG_DEPS})
      target_link_libraries(vl_platform_${name} INTERFACE vl_platform_${d})
    endforeach()
    target_link_libraries(vl_platform INTERFACE vl_platform_${name})
    return()
  endif()
  add_library(vl_platform_${name} STATIC ${srcs})
  target_include_directories(vl_platform_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set(deps "")
  foreach(d ${ARG_DEPS})
    list(APPEND deps vl_platform_${d})
  endforeach()
  target_link_libraries(vl_platform_${name} PUBLIC ${deps} ${ARG_LIBS} Qt6::Widgets Qt6::Network Qt6::Xml)
  vl_warnings(vl_platform_${name})
  vl_use_pch(vl_platform_${name})
  target_link_libraries(vl_platform INTERFACE vl_platform_${name})
endfunction()

# vl_test(<name> <dir> LIBS ... [LABELS ...] [EXCLUDE <regex>]): one GoogleTest executable per
# test folder; EXCLUDE leaves out the sources under it that another executable takes.
function(vl_test name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE" "LIBS;LABELS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE vl_test_support ${ARG_LIBS})
  vl_warnings(${name})
  vl_use_pch(${name})
  # The tests' own sources compile faster at -Og and still run fast enough; the code they
  # test keeps the build type's flags. (-Og after -O2 wins; the shared precompiled header
  # stays valid, both define __OPTIMIZE__.)
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
  # The tools the tests start as processes are built before the tests.
  foreach(tool vl_create_base vl_engine_driver vl_audio_driver vl_make_library)
    if(TARGET ${tool})
      add_dependencies(${name} ${tool})
    endif()
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VL_SOURCE_DIR=${CMAKE_SOURCE_DIR};VL_BINARY_DIR=${CMAKE_BINARY_DIR}"
               TIMEOUT 300 LABELS "${ARG_LABELS}")
endfunction()
