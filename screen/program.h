// Set-up, events, keys and the end of the program.
#pragma once

#include <cstdint>

#include "screen/text.h"

// A guarded-scope record handed out by memory_lock_new.
struct MemoryLockRecord {
  uint64_t id;
  int32_t type;
  void* guarded;
};

// The record that the last memory_lock_new handed out.
extern MemoryLockRecord* NewMemoryLock;

// Hands out 8-byte-aligned slots for the routine's variables; blocks are never freed.
struct StaticCellPool {
  uint8_t* block;
  int32_t block_size;
  int32_t used;
};

void* static_cell_alloc(int32_t size);
uint64_t memory_lock_new();
void chain_resume_check();
void statement_event_check(int32_t line, int32_t include_line, const char* include_file);
void on_float_exception(int signal_number);
TextValue* keyboard_read_key();
[[noreturn]] void program_end();

// The main routine, which the runtime starts on the program thread; it never returns.
[[noreturn]] void main_routine();
