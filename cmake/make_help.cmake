# One help file: halibut writes it from the sources, then help-contexts puts its named topics in
# the order the help program searches and gives its topics their context numbers. Run by the
# build (cmake -P) and by the tests that feed it a bad source.
#   -DHALIBUT= -DTOOL= -DWORK= -DOUTPUT= -DSOURCES=a;b [-DCONTEXTS=file] [-DBUTTONS=id=label;...]
#   [-DCONTENTS_FILE=out.cnt]
foreach(var HALIBUT TOOL WORK OUTPUT SOURCES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_help.cmake: ${var} is not set")
  endif()
endforeach()

get_filename_component(name ${OUTPUT} NAME_WE)
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${WORK}/${name}.hlp ${WORK}/${name}.cnt ${OUTPUT})
# halibut names the file and line of a fault in the source itself.
execute_process(COMMAND ${HALIBUT} --winhelp=${WORK}/${name}.hlp ${SOURCES}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "halibut failed on ${SOURCES}")
endif()
set(options)
foreach(button IN LISTS BUTTONS)
  list(APPEND options --button ${button})
endforeach()
execute_process(COMMAND ${TOOL} ${options} ${WORK}/${name}.hlp ${CONTEXTS} ${OUTPUT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help-contexts failed on ${WORK}/${name}.hlp ${CONTEXTS}")
endif()
if(DEFINED CONTENTS_FILE)
  file(COPY_FILE ${WORK}/${name}.cnt ${CONTENTS_FILE})
endif()
