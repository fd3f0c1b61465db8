#pragma once
// A nearly full disk for write tests: a tmpfs of a few kilobytes mounted in a mount namespace
// of the calling process alone, so it goes away with the process. Meant for a child process
// (TChildProcess): making the namespace needs a process with one thread and the right to
// mount (root); where that is missing, MountTinyDisk says why and the test is skipped.
#include <QString>

// Mounts a tmpfs of ABytes on the empty folder AFolder and returns it; empty with AReason set
// when this process cannot do it. The folder is the caller's: made by the parent (a temporary
// folder), it is removed there once the child and with it the mount are gone.
QString MountTinyDisk(const QString& AFolder, qint64 ABytes, QString& AReason);
// Copies the files of AFrom (no subfolders) into ATo.
void CopyFolderFiles(const QString& AFrom, const QString& ATo);
// Fills the file system of AFolder with a filler file so that AFreeBytes stay free.
void FillDisk(const QString& AFolder, qint64 AFreeBytes);
// Mounts the file system of AFolder read-only (in place).
void RemountReadOnly(const QString& AFolder);
