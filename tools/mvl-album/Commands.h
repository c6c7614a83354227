#pragma once
// The commands of mvl-album, each given its parsed command line. Each
// returns the exit code (ExitCodes.h).
#include "ArgParser.h"
#include "Output.h"

int RunInfo(const ParsedArgs& args, Output& out);
int RunCheck(const ParsedArgs& args, Output& out);
int RunMake(const ParsedArgs& args, Output& out);
int RunFix(const ParsedArgs& args, Output& out);
