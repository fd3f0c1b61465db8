#pragma once
// A nearly full disk for write tests: a tmpfs of a few kilobytes mounted in a mount namespace
// of the calling process alone, so it goes away with the process. Meant for a child process
// (TChildProcess): making the namespace needs a process with one thread and the right to
// mount (root); where that is missing, MountTinyDisk says why and the test is skipped.
#include <QString>

// Mounts a tmpfs of ABytes on a new empty folder and returns the folder; empty with AReason
// set when this process cannot do it.
QString MountTinyDisk(qint64 ABytes, QString& AReason);
// Copies the files of AFrom (no subfolders) into ATo.
void CopyFolderFiles(const QString& AFrom, const QString& ATo);
// Fills the file system of AFolder with a filler file so that AFreeBytes stay free.
void FillDisk(const QString& AFolder, qint64 AFreeBytes);
// Mounts the file system of AFolder read-only (in place).
void RemountReadOnly(const QString& AFolder);
