#pragma once
// Shell completion of lexora-cli, answered by the program itself so that the bash, zsh and
// fish scripts of data/completion stay a few lines and never go out of date:
//
//     lexora-cli --complete WORD... CURRENT
//
// The words are the command line after the program's name up to the word being completed
// (CURRENT, maybe empty). Prints one candidate a line: global options, command names, a
// command's options, the values of an option ("--scope" or "--scope=": sentence, paragraph,
// text; after "--scope=" only the value is printed), a command's fixed arguments ("tree":
// remedy, title; "libraries --move 1:3": top, up, down, bottom), package numbers where an MMID
// goes and MMID:LIBID pairs where a library goes (read from the installation when it exists;
// nothing is created). A line ":files" or ":dirs" asks the shell for file or folder names.
#include <QStringList>
#include <QTextStream>

void CompleteCommandLine(const QStringList& AWords, QTextStream& AOut);
