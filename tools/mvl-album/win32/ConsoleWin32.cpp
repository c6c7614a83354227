// The Windows console shows text in its output code page: texts are
// converted from UTF-8 into it (characters it lacks become "?"). Line ends
// stay "\n", as the native tool writes them.
#include "../Output.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include "../Utf8.h"

namespace {

std::string ForConsole(const std::string& utf8) {
    UINT codePage = GetConsoleOutputCP();
    if (codePage == 0) {
        codePage = GetOEMCP(); // no console: the code page one would have
    }
    if (codePage == CP_UTF8 || utf8.empty()) {
        return utf8;
    }
    std::u16string units = Utf8ToUtf16(utf8);
    std::wstring wide(units.begin(), units.end());
    int n = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                nullptr, nullptr);
    if (n <= 0) {
        return utf8;
    }
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), &out[0], n,
                        nullptr, nullptr);
    return out;
}

void Put(FILE* stream, const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

} // namespace

ConsoleOutput::ConsoleOutput() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void ConsoleOutput::Out(const std::string& utf8) {
    Put(stdout, ForConsole(utf8));
}
void ConsoleOutput::Json(const std::string& utf8) {
    Put(stdout, utf8);
}
void ConsoleOutput::Err(const std::string& utf8) {
    std::fflush(stdout);
    Put(stderr, ForConsole(utf8));
}
