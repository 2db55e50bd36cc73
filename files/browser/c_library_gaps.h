#pragma once
// What the browser build's C library lacks, declared for the file services; the browser
// build alone includes it into each of their files (files/CMakeLists.txt).

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#define RENAME_EXCHANGE (1 << 1)
#endif

extern "C" int renameat2(int old_folder, const char* old_name, int new_folder, const char* new_name,
                         unsigned flags);
