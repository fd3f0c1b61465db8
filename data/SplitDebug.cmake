# Install step of the "debug" component: copies the debug information of LEXORA_PROGRAM (in the
# build tree) to LEXORA_DEBUG_DIR/.build-id/<first two hex digits>/<rest>.debug, compressed.
# A program without a build ID is skipped with a message.
execute_process(COMMAND readelf -n "${LEXORA_PROGRAM}" OUTPUT_VARIABLE notes RESULT_VARIABLE rc)
string(REGEX MATCH "Build ID: ([0-9a-f]+)" found "${notes}")
if(NOT rc EQUAL 0 OR NOT found)
  message(STATUS "No build ID in ${LEXORA_PROGRAM}: its debug information is not installed")
  return()
endif()
string(SUBSTRING "${CMAKE_MATCH_1}" 0 2 head)
string(SUBSTRING "${CMAKE_MATCH_1}" 2 -1 rest)
set(target "${LEXORA_DEBUG_DIR}/.build-id/${head}/${rest}.debug")
file(MAKE_DIRECTORY "${LEXORA_DEBUG_DIR}/.build-id/${head}")
message(STATUS "Installing: ${target}")
execute_process(COMMAND "${LEXORA_OBJCOPY}" --only-keep-debug --compress-debug-sections "${LEXORA_PROGRAM}" "${target}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objcopy failed on ${LEXORA_PROGRAM}")
endif()
