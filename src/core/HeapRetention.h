#pragma once
// A search builds its result tree and scratch lists in blocks of hundreds of kilobytes and
// drops them with the page. With the C library's default heap settings those blocks go back
// to the system and the next search takes them again page by page (a fault per 4 KB); kept
// in the heap (up to a bound) they are reused at once.
//
// Sets the process's heap to keep freed memory up to 64 MB and to serve blocks up to 32 MB
// from the heap. Once per process; a no-op where the C library has no such settings.
void KeepFreedHeapMemory();
