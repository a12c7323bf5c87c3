// The command line that the runtime keeps: the arguments after the program's name,
// joined by single blanks.
#pragma once

#include <string>

namespace rt {

extern std::string CommandLine;

void keep_command_line(int argc, char** argv);

}  // namespace rt
