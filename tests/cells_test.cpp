// The static cell pool and the guarded-scope records.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "screen/program.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

using testing_support::Exited;
using testing_support::shown_boxes;

using CellsTest = testing_support::RuntimeTest;

// The pool never frees a block and keeps no pointer to one it has left behind: what the
// tests get stays reachable here, so that the leak checker sees it as in use for the run.
void* kept(void* allocation) {
  static auto* allocations = new std::vector<void*>;
  allocations->push_back(allocation);
  return allocation;
}
void* cell(int32_t size) { return kept(static_cell_alloc(size)); }

// Slots follow each other in their block, each as long as its size rounded up to 8; a block
// is replaced when a slot would reach its end, by one of the rounded size plus twice the old
// block's size. So 4-byte cells fill blocks of 8, 24, 56, 120 and 248 bytes with 1, 2, 6, 14
// and 30 slots.
TEST_F(CellsTest, SlotsComeInOrderAndBlocksGrowByTwiceTheirSize) {
  std::vector<int> runs{1};
  const uint8_t* previous = static_cast<uint8_t*>(cell(4));
  for (int i = 1; i < 1 + 2 + 6 + 14 + 30; ++i) {
    const auto* slot = static_cast<uint8_t*>(cell(4));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(slot) % 8, 0u);
    if (slot == previous + 8) {
      ++runs.back();
    } else {
      runs.push_back(1);
    }
    previous = slot;
  }
  EXPECT_EQ(runs, (std::vector<int>{1, 2, 6, 14, 30}));
}

TEST_F(CellsTest, SizesRoundUpToMultiplesOfEight) {
  cell(64);  // a block of 64: its single slot fills it
  const auto* a = static_cast<uint8_t*>(cell(1));  // a new block of 136
  const auto* b = static_cast<uint8_t*>(cell(9));
  const auto* c = static_cast<uint8_t*>(cell(16));
  const auto* d = static_cast<uint8_t*>(cell(8));
  EXPECT_EQ(b - a, 8);
  EXPECT_EQ(c - b, 16);
  EXPECT_EQ(d - c, 16);
}

// A size the pool cannot hold ends the run as out of memory; it never overflows the sums.
TEST_F(CellsTest, SizeBeyondThePoolIsCriticalErrorFour) {
  cell(4);
  try {
    static_cell_alloc(std::numeric_limits<int32_t>::max());
    ADD_FAILURE() << "returned";
  } catch (const Exited& e) {
    EXPECT_EQ(e.status, 0);
  }
  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(shown_boxes[0].caption, "Critical Error #4");
  EXPECT_EQ(shown_boxes[0].text, "Out of memory");
}

TEST_F(CellsTest, NegativeSizeIsAnIllegalFunctionCall) {
  EXPECT_EQ(static_cell_alloc(-8), nullptr);
  EXPECT_EQ(PendingError.load(), 5u);
}

TEST_F(CellsTest, RecordsGetRisingIdsAndComeFromNewBlocksPastTenThousand) {
  std::set<MemoryLockRecord*> records;
  for (uint64_t id = 1; id <= 10001; ++id) {
    EXPECT_EQ(memory_lock_new(), id);
    ASSERT_NE(NewMemoryLock, nullptr);
    EXPECT_EQ(NewMemoryLock->id, id);
    records.insert(static_cast<MemoryLockRecord*>(kept(NewMemoryLock)));
  }
  EXPECT_EQ(records.size(), 10001u);
}

}  // namespace
