# Writes the distribution disk: cmake -DDISK=dir -DSTAGING=dir -DMSCOMPRESS=tool -DSETUP=exe
#   "-DFILES=source|NAME;..." -P make_disk.cmake
# Each source is copied under its table name, compressed (the tool writes NAME_ beside it) and
# put on the disk under the table name again.
file(REMOVE_RECURSE ${DISK} ${STAGING})
file(MAKE_DIRECTORY ${DISK} ${STAGING})
file(COPY_FILE ${SETUP} ${DISK}/SETUP.EXE)
foreach(pair ${FILES})
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "disk file missing: ${source}")
  endif()
  file(COPY_FILE ${source} ${STAGING}/${name})
  execute_process(COMMAND ${MSCOMPRESS} ${name} WORKING_DIRECTORY ${STAGING} RESULT_VARIABLE failed)
  if(failed OR NOT EXISTS ${STAGING}/${name}_)
    message(FATAL_ERROR "could not compress ${name}")
  endif()
  file(RENAME ${STAGING}/${name}_ ${DISK}/${name})
endforeach()
file(REMOVE_RECURSE ${STAGING})
