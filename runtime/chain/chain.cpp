// chain_resume_check: the start-up check for a run that another program chained to.
#include <string_view>

#include "runtime/start/command_line.h"
#include "screen/program.h"

namespace {

constexpr std::string_view kChainTag = "(unique-tag:=/@*$+-)chain";
constexpr std::string_view kChainEnd = ".tmp";
constexpr size_t kTailLength = 32;

bool chained(std::string_view line) {
  if (line.size() < kTailLength) return false;
  return line.substr(line.size() - kChainEnd.size()) == kChainEnd &&
         line.substr(line.size() - kTailLength, kChainTag.size()) == kChainTag;
}

}  // namespace

void chain_resume_check() {
  if (!chained(rt::CommandLine)) return;
  // Reading the chain file comes with the file layer.
}
