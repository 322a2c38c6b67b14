# The build stamp: major = year, minor = MMDD, revision = HHMM, in UTC, taken from the
# time of the last commit of the source tree, so that a build of the same sources always
# carries the same stamp and a build with nothing changed does nothing. Outside a git
# checkout the stamp is a fixed one.
#
# Included from the top CMakeLists, this file defines the target vl_version_stamp, which
# writes ${CMAKE_BINARY_DIR}/generated/vl_build_stamp.h when the checkout's HEAD moves.
# Run with cmake -P (-DOUT=<header> -DSRC=<source dir>), it writes the header, and only
# when its text changes.

set(VL_STAMP_FALLBACK_EPOCH 946684800) # 2000-01-01 00:00 UTC

if(CMAKE_SCRIPT_MODE_FILE)
  set(epoch "")
  find_program(VL_GIT git)
  if(VL_GIT AND SRC)
    execute_process(COMMAND ${VL_GIT} -C "${SRC}" log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE rc ERROR_QUIET)
    if(NOT rc EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
      set(epoch "")
    endif()
  endif()
  if(epoch STREQUAL "")
    set(epoch ${VL_STAMP_FALLBACK_EPOCH})
  endif()
  # string(TIMESTAMP) formats SOURCE_DATE_EPOCH instead of the current time.
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP VL_Y "%Y" UTC)
  string(TIMESTAMP VL_MD "%m%d" UTC)
  string(TIMESTAMP VL_HM "%H%M" UTC)
  math(EXPR VL_MINOR "1${VL_MD} - 10000")
  math(EXPR VL_REV "1${VL_HM} - 10000")
  string(CONCAT content "#pragma once\n"
                        "#define VL_VERSION_MAJOR ${VL_Y}\n"
                        "#define VL_VERSION_MINOR ${VL_MINOR}\n"
                        "#define VL_VERSION_REVISION ${VL_REV}\n"
                        "#define VL_VERSION_TEXT \"${VL_Y}.${VL_MD}.${VL_HM}\"\n")
  if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
  else()
    set(old "")
  endif()
  if(NOT old STREQUAL content)
    file(WRITE "${OUT}" "${content}")
  endif()
  return()
endif()

# Configure time: the files git rewrites when HEAD moves (a commit, a checkout, a reset),
# found through git itself so that worktrees and submodules work too.
set(vl_stamp_deps ${CMAKE_CURRENT_LIST_FILE})
find_program(VL_GIT git)
if(VL_GIT)
  execute_process(COMMAND ${VL_GIT} -C "${CMAKE_SOURCE_DIR}" rev-parse --path-format=absolute
                          --git-path HEAD --git-path logs/HEAD --git-path packed-refs
                  OUTPUT_VARIABLE vl_git_paths OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE vl_git_rc ERROR_QUIET)
  execute_process(COMMAND ${VL_GIT} -C "${CMAKE_SOURCE_DIR}" symbolic-ref -q HEAD
                  OUTPUT_VARIABLE vl_git_ref OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(vl_git_rc EQUAL 0)
    string(REPLACE "\n" ";" vl_git_paths "${vl_git_paths}")
    if(vl_git_ref)
      execute_process(COMMAND ${VL_GIT} -C "${CMAKE_SOURCE_DIR}" rev-parse --path-format=absolute
                              --git-path ${vl_git_ref}
                      OUTPUT_VARIABLE vl_git_ref_file OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      list(APPEND vl_git_paths ${vl_git_ref_file})
    endif()
    list(GET vl_git_paths 0 vl_git_head)
    foreach(p ${vl_git_paths})
      if(EXISTS "${p}")
        list(APPEND vl_stamp_deps "${p}")
      endif()
    endforeach()
    # A checkout of another branch changes which ref file to watch.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${vl_git_head}")
  endif()
endif()

set(vl_stamp_header ${CMAKE_BINARY_DIR}/generated/vl_build_stamp.h)
# The stamp file is touched every time the command runs; the header only when its text
# changes, so that nothing recompiles for a HEAD move that keeps the same minute.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/generated/vl_build_stamp.done
  BYPRODUCTS ${vl_stamp_header}
  COMMAND ${CMAKE_COMMAND} -DOUT=${vl_stamp_header} -DSRC=${CMAKE_SOURCE_DIR}
          -P ${CMAKE_CURRENT_LIST_FILE}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/generated/vl_build_stamp.done
  DEPENDS ${vl_stamp_deps}
  COMMENT "Stamping the build with the last commit's time"
  VERBATIM)
add_custom_target(vl_version_stamp DEPENDS ${CMAKE_BINARY_DIR}/generated/vl_build_stamp.done)
