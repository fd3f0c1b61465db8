# Writes the lexora-cli man page from the program's own help: the program's --help, then
# every command's --help.
# cmake -DCLI=<lexora-cli> -DOUT=<file> -DVERSION=<version> -P ManPage.cmake

function(help_text out_var)
  execute_process(COMMAND ${CLI} ${ARGN} --help OUTPUT_VARIABLE TEXT RESULT_VARIABLE RC)
  if(NOT RC EQUAL 0)
    message(FATAL_ERROR "lexora-cli ${ARGN} --help failed (${RC})")
  endif()
  # troff: backslashes, then hyphens, and lines that would start with a control character.
  string(REPLACE "\\" "\\e" TEXT "${TEXT}")
  string(REPLACE "-" "\\-" TEXT "${TEXT}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" TEXT "${TEXT}")
  set(${out_var} "${TEXT}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE PLAIN RESULT_VARIABLE RC)
if(NOT RC EQUAL 0)
  message(FATAL_ERROR "lexora-cli --help failed (${RC})")
endif()
string(REGEX REPLACE ".*\nCommands:\n" "" COMMAND_PART "${PLAIN}")
string(REGEX MATCHALL "(^|\n)  [a-z][a-z-]*" COMMAND_LINES "${COMMAND_PART}")

help_text(MAIN)
set(PAGE ".TH LEXORA-CLI 1 \"\" \"lexora-cli ${VERSION}\" \"User Commands\"\n")
string(APPEND PAGE ".SH NAME\nlexora-cli \\- the Lexora engine from a shell\n")
string(APPEND PAGE ".SH SYNOPSIS\n.B lexora-cli\n[\\fB\\-\\-home\\fR \\fIDIR\\fR] [\\fB\\-\\-yes\\fR | \\fB\\-\\-no\\fR] \\fICOMMAND\\fR [\\fIARGS\\fR...]\n")
string(APPEND PAGE ".SH DESCRIPTION\nRuns the engine of the Lexora window for scripting and checks. ")
string(APPEND PAGE "Messages go to standard error as \\fBerror:\\fR or \\fBinfo:\\fR lines. ")
string(APPEND PAGE "Exit status: 0 done, 1 an error was shown, 2 wrong usage.\n")
string(APPEND PAGE ".PP\n.nf\n${MAIN}.fi\n.SH COMMANDS\n")
foreach(line ${COMMAND_LINES})
  string(STRIP "${line}" NAME)
  help_text(COMMAND_HELP ${NAME})
  string(APPEND PAGE ".SS ${NAME}\n.nf\n${COMMAND_HELP}.fi\n")
endforeach()
string(APPEND PAGE ".SH ENVIRONMENT\n.TP\n.B LEXORA_HOME\nThe application folder when \\fB\\-\\-home\\fR is not given.\n")
string(APPEND PAGE ".TP\n.B XDG_DATA_HOME\nThe per-user folder is \\fI$XDG_DATA_HOME/lexora\\fR (\\fI~/.local/share/lexora\\fR).\n")
file(WRITE ${OUT} "${PAGE}")
