#pragma once
// mvl-album's command line: the commands, their options and help texts.
#include <string>
#include <vector>

#include "Output.h"

// The version `--version` prints.
extern const char kToolVersion[];

// Runs the tool on its arguments (without the program name); returns the
// exit code.
int RunTool(const std::vector<std::string>& args, Output& out);
