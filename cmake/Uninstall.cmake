# Removes an installed game (cmake -P, from the uninstall target): lists what an install from BUILD_DIR
# writes by installing into a scratch folder of the build tree, then deletes the same files below
# $DESTDIR/PREFIX, and the assets folder ASSETS_DIR once it is empty. Files it did not install are left.
#   -DBUILD_DIR= -DPREFIX= -DASSETS_DIR=
set(scratch "${BUILD_DIR}/uninstall-listing")
file(REMOVE_RECURSE "${scratch}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR ${CMAKE_COMMAND} --install "${BUILD_DIR}"
                        --prefix "${scratch}"
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "uninstall: could not list the installed files (build the project first)")
endif()
file(GLOB_RECURSE installed RELATIVE "${scratch}" "${scratch}/*")
file(REMOVE_RECURSE "${scratch}")

set(root "$ENV{DESTDIR}${PREFIX}")
set(removed 0)
foreach(file IN LISTS installed)
  if(EXISTS "${root}/${file}" OR IS_SYMLINK "${root}/${file}")
    file(REMOVE "${root}/${file}")
    math(EXPR removed "${removed} + 1")
  endif()
endforeach()
# The assets folder is the game's own: its emptied subfolders go with it.
if(IS_DIRECTORY "${root}/${ASSETS_DIR}")
  file(GLOB_RECURSE left LIST_DIRECTORIES false "${root}/${ASSETS_DIR}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${root}/${ASSETS_DIR}")
  endif()
endif()
message(STATUS "uninstall: removed ${removed} files from ${root}")
