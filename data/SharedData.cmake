# Fills OUT with the read-only data a new application folder is seeded from: the help pages,
# pic/ and mmsynonyms.cfg as the demo generator writes them, and the abbreviation list and the
# default key file (the word-list password; a new per-user folder's mmkeys.cfg) from SRC.
# cmake -DDEMO=<lexora-demo> -DSRC=<data folder> -DOUT=<folder> -P SharedData.cmake
set(WORK ${OUT}.work)
# Only what this script writes is replaced: OUT/translations comes from the catalogues' build.
file(REMOVE_RECURSE ${WORK} ${OUT}/Help ${OUT}/pic ${OUT}/mmsynonyms.cfg ${OUT}/abbrlist.txt ${OUT}/mmkeys.default)
execute_process(COMMAND ${DEMO} ${WORK} --size small RESULT_VARIABLE RC OUTPUT_QUIET)
if(NOT RC EQUAL 0)
  file(REMOVE_RECURSE ${WORK})
  message(FATAL_ERROR "lexora-demo failed (${RC})")
endif()
file(MAKE_DIRECTORY ${OUT})
file(COPY ${WORK}/Help ${WORK}/pic ${WORK}/mmsynonyms.cfg ${SRC}/abbrlist.txt ${SRC}/mmkeys.default DESTINATION ${OUT})
file(REMOVE_RECURSE ${WORK})
