// The pool of variable cells and the guarded-scope records.
#include <cstdlib>
#include <limits>

#include "runtime/cells/cells.h"
#include "runtime/errors/errors.h"
#include "screen/program.h"

namespace {

constexpr int32_t kCellAlign = 8;
constexpr size_t kRecordBlock = 10000;

StaticCellPool cell_pool{nullptr, 0, 0};

// Records are handed out from blocks; nothing here ever releases one, so there is no
// stack of released records to take from first.
MemoryLockRecord* record_block = nullptr;
size_t record_block_used = kRecordBlock;
uint64_t record_ids = 0;

// Replaces the current block by one of the rounded size plus twice the old block's size.
// Earlier blocks stay allocated: cells handed out from them live for the whole run.
void start_block(int64_t rounded) {
  const int64_t block_size = rounded + 2 * int64_t{cell_pool.block_size};
  // The pool counts bytes in 32 bits, so a bigger block cannot be had.
  if (block_size > std::numeric_limits<int32_t>::max()) rt::critical_error(rt::kErrCellPool);
  auto* block = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(block_size)));
  if (block == nullptr) rt::critical_error(rt::kErrCellPool);
  cell_pool = {block, static_cast<int32_t>(block_size), 0};
}

}  // namespace

MemoryLockRecord* NewMemoryLock = nullptr;

void* static_cell_alloc(int32_t size) {
  if (size < 0) {
    // A negative size is bad input: no slot is handed out.
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return nullptr;
  }
  const int64_t rounded = (int64_t{size} + kCellAlign - 1) / kCellAlign * kCellAlign;
  if (cell_pool.block == nullptr || cell_pool.used + rounded >= cell_pool.block_size)
    start_block(rounded);
  void* slot = cell_pool.block + cell_pool.used;
  cell_pool.used += static_cast<int32_t>(rounded);
  return slot;
}

uint64_t memory_lock_new() {
  if (record_block_used == kRecordBlock) {
    record_block = static_cast<MemoryLockRecord*>(std::calloc(kRecordBlock, sizeof(MemoryLockRecord)));
    if (record_block == nullptr) rt::critical_error(rt::kErrCellPool);
    record_block_used = 0;
  }
  MemoryLockRecord* record = &record_block[record_block_used++];
  record->id = ++record_ids;
  NewMemoryLock = record;
  return record->id;
}

void rt::restart_cells() {
  cell_pool = {nullptr, 0, 0};
  record_block = nullptr;
  record_block_used = kRecordBlock;
  record_ids = 0;
  NewMemoryLock = nullptr;
}
