// The runtime's file layer: open files by file number, raw byte reads, closing, deleting
// and the current directory. Every failure becomes a pending error and the call returns
// false; the caller goes no further.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "runtime/errors/error_table.h"  // the numbers its failures raise

namespace rt {

// The lowest file number that no open file holds.
int32_t files_next_free();

// Opens a regular file, named from the current directory, for raw byte reads under the number.
bool files_open_raw(int32_t number, const std::string& name);

// Fills out from the file's current position; a file that ends first is a short read.
bool files_read(int32_t number, std::span<uint8_t> out);

// The bytes between the file's position and its end as it was opened (0 for no file).
uint64_t files_bytes_left(int32_t number);

bool files_close(int32_t number);

// Deletes a file by name.
bool files_delete(const std::string& name);

// Makes the directory the current one.
bool files_change_directory(const std::string& path);

// Closes every open file.
void files_close_all();

}  // namespace rt
