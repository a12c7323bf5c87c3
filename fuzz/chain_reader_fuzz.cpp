// libFuzzer target over the chain file reader. Any bytes either read as a whole, checked
// record that then restores as the screen, or raise an error and give nothing; never a
// crash, a read outside the input or an allocation sized by the input.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "runtime/chain/chain_file.h"
#include "screen/words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PendingError = 0;
  EventPending = 0;
  rt::MemorySource source({data, size});
  std::optional<rt::ChainRecord> record = rt::read_chain_file(source);
  // A refused file must say so, and an accepted one must have raised nothing.
  if (record.has_value() == (PendingError != 0)) std::abort();
  if (record) rt::restore_screen_state(std::move(record->screen));
  return 0;
}
