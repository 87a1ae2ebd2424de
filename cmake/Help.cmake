# Help files (.hlp) from halibut sources, with context numbers added by help-contexts
# (tools/help). The files land in bin/ beside the programs, in every build.

find_program(SUITE_HALIBUT halibut REQUIRED)

# suite_help_file(TARGET OUTPUT name.hlp SOURCES a.but... [CONTEXTS file [BUTTONS id=label...]]
#                 [CONTENTS_FILE] [TEST test.cpp])
# Builds bin/<name.hlp> with target TARGET; CONTENTS_FILE also puts halibut's contents file
# (<name>.cnt, read by the Windows 95 help program for its contents page) beside it.
# BUTTONS relabels the buttons halibut gives every file (btn_about, btn_up), for files in
# another language than English. TEST adds a native test <TARGET>_test that reads the written
# file (it is built after it). Sets <TARGET>_PATH in the caller's scope.
function(suite_help_file target)
  if(SUITE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "CONTENTS_FILE" "OUTPUT;CONTEXTS;TEST" "SOURCES;BUTTONS" ${ARGN})
  get_property(tool GLOBAL PROPERTY SUITE_HELP_CONTEXTS_TOOL)
  get_property(tool_dependency GLOBAL PROPERTY SUITE_HELP_CONTEXTS_DEPENDS)
  set(out ${CMAKE_BINARY_DIR}/bin/${A_OUTPUT})
  set(outputs ${out})
  set(extra)
  if(A_CONTENTS_FILE)
    get_filename_component(name ${A_OUTPUT} NAME_WE)
    set(cnt ${CMAKE_BINARY_DIR}/bin/${name}.cnt)
    list(APPEND outputs ${cnt})
    set(extra -DCONTENTS_FILE=${cnt})
  endif()
  list(TRANSFORM A_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  set(contexts)
  if(A_CONTEXTS)
    get_filename_component(contexts ${A_CONTEXTS} ABSOLUTE)
    list(APPEND extra -DCONTEXTS=${contexts})
  endif()
  if(A_BUTTONS)
    string(REPLACE ";" "\\;" buttons "${A_BUTTONS}")
    list(APPEND extra "-DBUTTONS=${buttons}")
  endif()
  string(REPLACE ";" "\\;" source_list "${A_SOURCES}")
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DHALIBUT=${SUITE_HALIBUT} -DTOOL=${tool}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${target} -DOUTPUT=${out}
            "-DSOURCES=${source_list}" ${extra} -P ${PROJECT_SOURCE_DIR}/cmake/make_help.cmake
    DEPENDS ${A_SOURCES} ${contexts} ${tool_dependency} ${PROJECT_SOURCE_DIR}/cmake/make_help.cmake
    COMMENT "Writing ${A_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${outputs})
  set(${target}_PATH ${out} PARENT_SCOPE)
  if(A_TEST)
    suite_native_test(${target}_test SOURCES ${A_TEST} LIBS winhelp_file)
    if(TARGET ${target}_test)
      add_dependencies(${target}_test ${target})
    endif()
  endif()
endfunction()
