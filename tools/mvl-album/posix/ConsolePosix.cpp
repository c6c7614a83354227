// Linux terminals take UTF-8 as it stands.
#include "../Output.h"

#include <cstdio>

ConsoleOutput::ConsoleOutput() = default;

void ConsoleOutput::Out(const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}
void ConsoleOutput::Json(const std::string& utf8) {
    Out(utf8);
}
void ConsoleOutput::Err(const std::string& utf8) {
    // Buffered output goes first, so a message appears after the text that led up to it when both
    // share a terminal.
    std::fflush(stdout);
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
}
