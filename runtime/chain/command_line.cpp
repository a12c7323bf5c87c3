/*
 * Rebuilds the shared command line, whose tail the chain check later reads and cuts.
 */
#include "runtime/chain/command_line.h"

namespace rt {

std::string CommandLine;

void keep_command_line(int argc, char** argv) {
  CommandLine.clear();
  for (int i = 1; i < argc; ++i) {
    if (i > 1) CommandLine += ' ';
    CommandLine += argv[i];
  }
}

}  // namespace rt
