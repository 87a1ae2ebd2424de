# Shared build helpers of the suite. Every program's CMakeLists.txt uses these.

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(SUITE_WINDOWS TRUE)
else()
  set(SUITE_WINDOWS FALSE)
endif()

# Where programs, DLLs and Windows tests land: build/<arch>/bin.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# All texts the programs show or store are Windows-1252 bytes; sources stay UTF-8.
# GCC converts narrow literals (native and mingw). Clang cannot, and builds only the fuzz
# targets, where the bytes of a literal do not matter.
set(SUITE_CHARSET_FLAGS "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(SUITE_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=CP1252)
endif()

if(SUITE_WINDOWS)
  # Statically linked against the compiler's run time: no extra DLL beside the programs.
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -static")
  set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS} -static")
  # No link time in the image headers: the same sources give the same bytes.
  add_link_options(-Wl,--no-insert-timestamp)
  # The oldest Windows the toolchain file names, as the image's OS and subsystem version: a
  # Windows older than the subsystem version refuses to start the program.
  string(REPLACE "." ";" floor "${SUITE_WINDOWS_FLOOR}")
  list(GET floor 0 floor_major)
  list(GET floor 1 floor_minor)
  add_link_options(-Wl,--major-os-version,${floor_major},--minor-os-version,${floor_minor}
                   -Wl,--major-subsystem-version,${floor_major},--minor-subsystem-version,${floor_minor})
  # .rc scripts are UTF-8 (each starts with #pragma code_page(65001)).
  set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")
  # The headers offer only what the floor has, so a call a newer Windows brought in fails to
  # compile rather than to start (the import check finds it only after linking).
  math(EXPR floor_version "(${floor_major} << 8) | ${floor_minor}" OUTPUT_FORMAT HEXADECIMAL)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=${floor_version}
                          WINVER=${floor_version})
endif()

if(SUITE_SANITIZE)
  add_compile_options(-fsanitize=${SUITE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${SUITE_SANITIZE})
endif()

if(SUITE_TESTS AND NOT SUITE_FUZZ)
  if(SUITE_WINDOWS)
    if(SUITE_WINDOWS_TESTS)
      set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
      set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
      add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    endif()
  else()
    find_package(GTest REQUIRED)
    include(GoogleTest)
  endif()
endif()
if(SUITE_BENCHMARKS AND NOT SUITE_WINDOWS AND NOT SUITE_FUZZ AND NOT SUITE_SANITIZE)
  find_package(benchmark REQUIRED)
  set(SUITE_BUILD_BENCHMARKS TRUE)
else()
  set(SUITE_BUILD_BENCHMARKS FALSE)
endif()
enable_testing()

# Warnings are errors in every build, so a warning is fixed where it appears, not found later.
set(SUITE_WARNING_FLAGS -Wall -Wextra -Werror)
if(SUITE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Under the sanitizers GCC's flow analysis reports uninitialised reads inside the standard
  # library's own templates (std::regex's std::function members) that cannot happen; the plain
  # native build keeps the check.
  list(APPEND SUITE_WARNING_FLAGS -Wno-maybe-uninitialized)
endif()

# Warnings on, and the charset, for every target of our own.
function(suite_defaults target)
  target_compile_options(${target} PRIVATE ${SUITE_WARNING_FLAGS} ${SUITE_CHARSET_FLAGS})
  # Sources include each other by their path from the source root (provio/engine/lumbra.h).
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# A portable library (no Windows header), built for every platform.
#   suite_core_library(NAME SOURCES... [INCLUDE dirs...] [LIBS libs...])
# INCLUDE is for folders outside the tree (generated headers): a library's own folder is no
# include root, so that two programs' settings.h can never stand in for each other.
function(suite_core_library name)
  cmake_parse_arguments(A "" "" "SOURCES;INCLUDE;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  suite_defaults(${name})
  if(A_INCLUDE)
    target_include_directories(${name} PUBLIC ${A_INCLUDE})
  endif()
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
endfunction()

# The program a target belongs to: the first directory under the source root (provio for
# provio/engine). Test names start with it, so that `ctest -R provio` selects provio's tests.
function(suite_program_of out)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" program "${rel}")
  set(${out} ${program} PARENT_SCOPE)
endfunction()

# A native GoogleTest executable; each case becomes a CTest test named <program>.<suite>.<case>.
# Parameterised cases carry their own names (a name generator); the printed parameter would
# only be raw bytes for the case structs, so it stays out of the name.
#   suite_native_test(NAME SOURCES... LIBS libs...)
function(suite_native_test name)
  if(SUITE_WINDOWS OR NOT SUITE_TESTS OR SUITE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  suite_defaults(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE SUITE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             SUITE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  suite_program_of(program)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX ${program}. NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES LABELS native TIMEOUT 600)
endfunction()

# A tool the build runs on the build machine (help-contexts for the help files, provio-table
# for the shipped table). The native build runs the tool's own target; a Windows build cannot
# run its programs, so it compiles the tool's sources once more with the build machine's
# compiler, with the native build's flags.
#   suite_build_machine_tool(TARGET SOURCES... [INCLUDE dirs...] [DEPENDS files...])
# SOURCES are every source the tool is made of, the headers beside them are its dependencies
# with DEPENDS (generated headers). Sets <TARGET>_COMMAND, the program to run, and
# <TARGET>_DEPENDS, what a rule running it depends on, in the caller's scope.
function(suite_build_machine_tool target)
  if(NOT SUITE_WINDOWS)
    set(${target}_COMMAND $<TARGET_FILE:${target}> PARENT_SCOPE)
    set(${target}_DEPENDS ${target} PARENT_SCOPE)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;INCLUDE;DEPENDS" ${ARGN})
  find_program(SUITE_HOST_CXX NAMES c++ g++ REQUIRED)
  list(TRANSFORM A_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  set(headers)
  foreach(source ${A_SOURCES})
    get_filename_component(folder ${source} DIRECTORY)
    file(GLOB beside CONFIGURE_DEPENDS ${folder}/*.h)
    list(APPEND headers ${beside})
  endforeach()
  list(REMOVE_DUPLICATES headers)
  list(TRANSFORM A_INCLUDE PREPEND -I)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/host)
  set(tool ${folder}/${target})
  add_custom_command(OUTPUT ${tool}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${SUITE_HOST_CXX} -std=c++17 -O2 ${SUITE_WARNING_FLAGS}
            -finput-charset=UTF-8 -fexec-charset=CP1252
            -I${CMAKE_SOURCE_DIR} ${A_INCLUDE} ${A_SOURCES} -o ${tool}
    DEPENDS ${A_SOURCES} ${headers} ${A_DEPENDS}
    COMMENT "Building ${target} for the build machine"
    VERBATIM)
  add_custom_target(${target}_host DEPENDS ${tool})
  set(${target}_COMMAND ${tool} PARENT_SCOPE)
  set(${target}_DEPENDS ${target}_host ${tool} PARENT_SCOPE)
endfunction()

# A native command-line tool or helper (also usable by tests).
function(suite_native_tool name)
  if(SUITE_WINDOWS OR SUITE_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARGN})
  suite_defaults(${name})
endfunction()

# A Google Benchmark executable (native, unsanitized build only).
#   suite_benchmark(NAME SOURCES... LIBS libs...)
function(suite_benchmark name)
  if(NOT SUITE_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  suite_defaults(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
endfunction()

# A libFuzzer target (clang fuzz build only). The suite runs each for a bounded time.
#   suite_fuzz_target(NAME SOURCES... LIBS libs... [CORPUS dir])
# CORPUS is the seed folder kept in the tree (relative to the calling directory): it appears as
# seeds/NAME of the build tree, which the suite hands to the target beside its growing corpus.
function(suite_fuzz_target name)
  if(NOT SUITE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(A_CORPUS)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/seeds)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${A_CORPUS} ${CMAKE_BINARY_DIR}/seeds/${name} SYMBOLIC)
  endif()
  add_executable(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${SUITE_WARNING_FLAGS} -fsanitize=fuzzer,address,undefined -g)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  foreach(lib ${A_LIBS})
    if(TARGET ${lib})
      target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -g)
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SUITE_FUZZ_TARGETS ${name})
endfunction()

# A program or DLL of the suite leaves its debug information in <file>.debug beside it: Wine
# reads a whole image into memory at every start, and the debug sections are four fifths of a
# program. The image keeps no link to that file: the link's check sum covers the debug
# information, which names the build tree's folders, and the same sources built in another
# folder would give another image. A debugger takes the file with `symbol-file <file>.debug`.
# objcopy stamps the image it rewrites with the current time unless SOURCE_DATE_EPOCH says
# otherwise: 0, as the linker leaves it.
function(suite_split_debug_info target)
  set(objcopy ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${CMAKE_OBJCOPY})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${objcopy} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
    COMMAND ${objcopy} --strip-debug $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()

# What a resource script is made of. The resource compiler reports none of it to the build, so
# without this an edited icon, bitmap or resource.h would leave the old .res in place.
#   suite_resource_dependencies(SCRIPT [INCLUDE dirs...])
# The .res depends on the files the script includes by a quoted name, followed through their
# own includes (looked for beside the including file, from the tree's root, then in INCLUDE, as
# the preprocessor does), and on every file in and below the folder of the script and of each
# script it includes, where its pictures are named from (CONFIGURE_DEPENDS sees a new one).
function(suite_resource_dependencies script)
  cmake_parse_arguments(A "" "" "INCLUDE" ${ARGN})
  get_filename_component(script ${script} ABSOLUTE)
  set(pending ${script})
  set(read)
  set(depends)
  while(pending)
    list(POP_FRONT pending file)
    if(file IN_LIST read)
      continue()
    endif()
    list(APPEND read ${file})
    get_filename_component(folder ${file} DIRECTORY)
    if(file MATCHES "\\.rc$")
      file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${folder}/*)
      list(APPEND depends ${pictures})
    endif()
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      set(found)
      foreach(root ${folder} ${CMAKE_SOURCE_DIR} ${A_INCLUDE})
        if(EXISTS ${root}/${included})
          set(found ${root}/${included})
          break()
        endif()
      endforeach()
      if(NOT found)
        message(FATAL_ERROR "${file} includes \"${included}\", found neither beside it, "
                            "from the tree's root nor in ${A_INCLUDE}")
      endif()
      list(APPEND pending ${found})
      list(APPEND depends ${found})
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES depends)
  list(REMOVE_ITEM depends ${script})
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${depends}")
endfunction()

# The resource scripts among a Windows target's sources, with their dependencies; RESOURCE_INCLUDE
# are folders the scripts include from besides their own and the tree's root.
function(suite_resource_scripts target)
  cmake_parse_arguments(A "" "" "RESOURCE_INCLUDE" ${ARGN})
  foreach(source ${A_UNPARSED_ARGUMENTS})
    if(source MATCHES "\\.rc$")
      suite_resource_dependencies(${source} INCLUDE ${A_RESOURCE_INCLUDE})
    endif()
  endforeach()
  if(A_RESOURCE_INCLUDE)
    target_include_directories(${target} PRIVATE ${A_RESOURCE_INCLUDE})
  endif()
endfunction()

# A Windows program (GUI subsystem) with its resource script.
#   suite_windows_program(NAME SOURCES... [LIBS libs...] [RESOURCE_INCLUDE dirs...] [CONSOLE])
function(suite_windows_program name)
  if(NOT SUITE_WINDOWS OR SUITE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "CONSOLE" "" "SOURCES;LIBS;RESOURCE_INCLUDE" ${ARGN})
  if(A_CONSOLE)
    add_executable(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  else()
    add_executable(${name} WIN32 ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  endif()
  suite_defaults(${name})
  suite_resource_scripts(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS}
                         RESOURCE_INCLUDE ${A_RESOURCE_INCLUDE})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  # A callback a program exports keeps its plain name in a 32-bit image too, not name@size.
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(${name} PRIVATE -Wl,--kill-at)
  endif()
  suite_split_debug_info(${name})
endfunction()

# A static library of Win32 code: a core library built only for Windows, not in the fuzz build.
#   suite_windows_library(NAME SOURCES... [LIBS libs...] [INCLUDE dirs...])
# LIBS and INCLUDE are public.
function(suite_windows_library name)
  if(NOT SUITE_WINDOWS OR SUITE_FUZZ)
    return()
  endif()
  suite_core_library(${name} ${ARGN})
endfunction()

# A Windows DLL of our own (no "lib" prefix, the name as the programs load it).
#   suite_windows_dll(NAME OUTPUT_NAME SOURCES... [DEF file.def] [LIBS ...])
function(suite_windows_dll name)
  if(NOT SUITE_WINDOWS OR SUITE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "OUTPUT_NAME;DEF" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES} ${A_UNPARSED_ARGUMENTS} ${A_DEF})
  suite_defaults(${name})
  set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
  # Marked for the GUI subsystem like the programs that load it (the loader ignores it in a DLL).
  target_link_options(${name} PRIVATE -Wl,--subsystem,windows)
  if(A_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${A_OUTPUT_NAME})
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  suite_split_debug_info(${name})
endfunction()

# A DLL whose exports keep plain names on both architectures, as the programs load them.
#   suite_stdcall_dll(NAME OUTPUT_NAME file DEF64 file.def DEF32 file32.def [DLL_NAME name]
#                     SOURCES... [LIBS ...])
# 32-bit stdcall functions carry an @size suffix: DEF32 lists the decorated names, the DLL
# drops the suffix (--kill-at), and the import library is written by dlltool from the same
# .def, because ld's own would lose the decorated symbols the callers reference. DLL_NAME is
# the name the import library records (default OUTPUT_NAME.dll).
function(suite_stdcall_dll name)
  cmake_parse_arguments(A "" "OUTPUT_NAME;DEF64;DEF32;DLL_NAME" "" ${ARGN})
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(def ${A_DEF32})
  else()
    set(def ${A_DEF64})
  endif()
  suite_windows_dll(${name} OUTPUT_NAME ${A_OUTPUT_NAME} DEF ${def} ${A_UNPARSED_ARGUMENTS})
  if(NOT TARGET ${name})
    return()
  endif()
  if(NOT A_DLL_NAME)
    set(A_DLL_NAME ${A_OUTPUT_NAME}.dll)
  endif()
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(${name} PRIVATE -Wl,--kill-at)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${def} --dllname ${A_DLL_NAME}
              --output-lib $<TARGET_LINKER_FILE:${name}>
      VERBATIM)
  endif()
endfunction()

# A Windows test: GoogleTest + the harness, run under Wine by CTest.
#   suite_windows_test(NAME SOURCES... [LIBS ...] [DEPENDS programs...])
function(suite_windows_test name)
  if(NOT SUITE_WINDOWS OR NOT SUITE_TESTS OR NOT SUITE_WINDOWS_TESTS OR SUITE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  suite_defaults(${name})
  suite_resource_scripts(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} win_harness)
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  suite_program_of(program)
  if(program IN_LIST SUITE_PROGRAMS AND NOT name MATCHES "^${program}")
    message(FATAL_ERROR "Windows test ${name} must start with its program's name, ${program}")
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS windows TIMEOUT 900)
endfunction()
