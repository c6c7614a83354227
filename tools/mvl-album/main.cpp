// mvl-album: makes, mends, lists and checks album archives.
// See README.md beside this file, or `mvl-album --help`.
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Output.h"

#ifdef _WIN32
#include "Utf8.h"

// The wide entry point: arguments arrive as UTF-16 whatever the ANSI code
// page, so file names outside it reach the tool intact.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::u16string units;
        for (const wchar_t* p = argv[i]; *p; ++p) {
            units += static_cast<char16_t>(*p);
        }
        args.push_back(Utf16ToUtf8(units));
    }
    ConsoleOutput out;
    return RunTool(args, out);
}
#else
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ConsoleOutput out;
    return RunTool(args, out);
}
#endif
