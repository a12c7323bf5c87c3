// chain_resume_check: the start-up check for a run that another program chained to. Such a
// command line ends in the chain tag and the name of a chain file in Quorlin's own folder;
// the file gives the directory and the screen state to take over, and is deleted.
#include <string_view>

#include "runtime/chain/chain_file.h"
#include "runtime/chain/chain_folder.h"
#include "runtime/chain/command_line.h"
#include "runtime/errors/errors.h"
#include "runtime/files/files.h"
#include "screen/program.h"

namespace rt {

std::atomic<bool> InOwnFolder{false};

namespace {

constexpr std::string_view kChainTag = "(unique-tag:=/@*$+-)chain";
constexpr std::string_view kChainEnd = ".tmp";
constexpr size_t kTailLength = 32;  // the 20-character tag and the 12-character file name
constexpr size_t kNameLength = 12;  // "chain", three characters, ".tmp"
constexpr size_t kFreeAt = 5;  // the three characters after "chain"
constexpr size_t kFreeCharacters = 3;

// Whether the line ends in the tag and a name of the form "chain???.tmp".
bool chained(std::string_view line) {
  if (line.size() < kTailLength) return false;
  return line.substr(line.size() - kChainEnd.size()) == kChainEnd &&
         line.substr(line.size() - kTailLength, kChainTag.size()) == kChainTag;
}

// The name is opened and deleted, so its three free characters must keep it a plain name in
// the current directory: no separator (of either kind) and no zero byte.
bool plain_name(std::string_view name) {
  constexpr std::string_view kLeavesDirectory("/\\\0", 3);
  return name.substr(kFreeAt, kFreeCharacters).find_first_of(kLeavesDirectory) ==
         std::string_view::npos;
}

// The chain file read through the file layer under its file number.
class ChainFileSource : public ByteSource {
 public:
  explicit ChainFileSource(int32_t number) : number_(number) {}
  bool read(std::span<uint8_t> out) override { return files_read(number_, out); }
  uint64_t bytes_left() const override { return files_bytes_left(number_); }

 private:
  int32_t number_;
};

// Opens, reads and closes the chain file under the next free file number.
std::optional<ChainRecord> read_named_chain_file(const std::string& name) {
  const int32_t number = files_next_free();
  if (!files_open_raw(number, name)) return std::nullopt;
  ChainFileSource source(number);
  std::optional<ChainRecord> record = read_chain_file(source);
  if (!files_close(number)) return std::nullopt;
  return record;
}

// Drops the tag and the name, and the blank in front of them when anything is left.
void cut_chain_tail(std::string& line) {
  line.resize(line.size() - kTailLength);
  if (!line.empty()) line.pop_back();
}

// Takes over the chain file's screen state and directory, and deletes it. Outside Quorlin's
// own folder it does neither and raises "Path not found". The first failure raises its error
// and ends the check there; the screen changes only once the whole file has been read and
// checked.
void resume_chained_start() {
  if (!InOwnFolder.load()) {
    raise_error(kErrPathNotFound);
    return;
  }
  const std::string name = CommandLine.substr(CommandLine.size() - kNameLength);
  if (!plain_name(name)) {
    raise_error(kErrBadFileName);
    return;
  }
  std::optional<ChainRecord> record = read_named_chain_file(name);
  if (!record) return;
  restore_screen_state(std::move(record->screen));
  if (!files_delete(name) || !files_change_directory(record->directory)) return;
  cut_chain_tail(CommandLine);
}

}  // namespace

}  // namespace rt

void chain_resume_check() {
  if (rt::chained(rt::CommandLine)) rt::resume_chained_start();
}
