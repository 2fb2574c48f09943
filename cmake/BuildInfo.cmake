# Run at every build (cmake -P): describes the checkout with git (tag, commits since it, short hash,
# "-dirty" when it has uncommitted changes) and writes OUTPUT from TEMPLATE, and the browser page's
# WEB_OUTPUT when given. A file is rewritten only when its text changes, so an unchanged checkout
# rebuilds nothing. Outside a git checkout (a source tarball) the description is FALLBACK_VERSION.
#   -DSOURCE_DIR= -DTEMPLATE= -DOUTPUT= -DBUILD_TYPE= -DFALLBACK_VERSION= [-DWEB_TEMPLATE= -DWEB_OUTPUT=]
set(QUILLMOOR_DESCRIPTION "${FALLBACK_VERSION}")
if(EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND git -C "${SOURCE_DIR}" describe --tags --dirty --always
                  OUTPUT_VARIABLE description RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(result EQUAL 0 AND NOT description STREQUAL "")
    set(QUILLMOOR_DESCRIPTION "${description}")
  endif()
endif()
set(QUILLMOOR_BUILD_TYPE "${BUILD_TYPE}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
if(WEB_OUTPUT)
  configure_file("${WEB_TEMPLATE}" "${WEB_OUTPUT}" @ONLY)
endif()
