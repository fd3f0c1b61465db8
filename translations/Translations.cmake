# The window's catalogues: lexora_de.ts and lexora_fr.ts (ours, in this folder) are compiled by
# lrelease into share/lexora/translations, where the window loads them and from where they
# are installed. `cmake --build <dir> --target update_translations` brings the .ts files up
# to date with the sources (new texts come in unfinished, removed ones go).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(LEXORA_TS_FILES ${CMAKE_SOURCE_DIR}/translations/lexora_de.ts ${CMAKE_SOURCE_DIR}/translations/lexora_fr.ts)
set(LEXORA_CATALOGUE_DIR ${CMAKE_BINARY_DIR}/share/lexora/translations)
set_source_files_properties(${LEXORA_TS_FILES} PROPERTIES OUTPUT_LOCATION ${LEXORA_CATALOGUE_DIR})

# Every source the window's texts can come from: the engine's, the windows', the program's.
set(LEXORA_TRANSLATED_SOURCES)
foreach(dir ${LEXORA_SUBSYSTEMS} windows/* gui)
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/*.h
       ${CMAKE_SOURCE_DIR}/src/${dir}/*/*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/*/*.h)
  list(APPEND LEXORA_TRANSLATED_SOURCES ${dir_sources})
endforeach()
list(REMOVE_DUPLICATES LEXORA_TRANSLATED_SOURCES)
list(SORT LEXORA_TRANSLATED_SOURCES)

qt_add_translations(lexora TS_FILES ${LEXORA_TS_FILES} SOURCES ${LEXORA_TRANSLATED_SOURCES}
                    QM_FILES_OUTPUT_VARIABLE LEXORA_QM_FILES
                    LUPDATE_OPTIONS -locations none -no-obsolete -no-ui-lines)
install(FILES ${LEXORA_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/lexora/translations)

# The list the completeness test hands to lupdate (one source per line).
list(JOIN LEXORA_TRANSLATED_SOURCES "\n" LEXORA_SOURCE_LINES)
file(WRITE ${CMAKE_BINARY_DIR}/translations/sources.lst "${LEXORA_SOURCE_LINES}\n")

# Every build says when a catalogue has unfinished or obsolete entries.
add_custom_target(lexora_catalogue_check ALL
                  COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/translations/CatalogueCheck.cmake ${LEXORA_TS_FILES}
                  COMMENT "Checking the catalogues for unfinished and obsolete entries" VERBATIM)
