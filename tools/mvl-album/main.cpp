// mvl-album: shows an album archive as the plug-in sees it, and checks
// whether it will play as an album.
//   mvl-album info FILE [--json]
//   mvl-album check FILE
#include <cstdio>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "AlbumCheck.h"
#include "AlbumReport.h"
#include "ReportOutput.h"

namespace {

constexpr int kUsageError = 64;
constexpr int kCannotRead = 2;

int Usage() {
    std::fputs("usage: mvl-album info FILE [--json]\n"
               "       mvl-album check FILE\n"
               "check exits 0 for an album without problems, 1 for an album with warnings,\n"
               "2 when the file will not play as an album.\n",
               stderr);
    return kUsageError;
}

void Write(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

int Info(IByteSource& file, const char* path, bool json) {
    AlbumReport report = BuildAlbumReport(file);
    if (!report.isZip) {
        std::fprintf(stderr, "mvl-album: %s is not a ZIP archive\n", path);
        return kCannotRead;
    }
    Write(json ? FormatJson(report) : FormatText(report, path));
    return 0;
}

int Check(IByteSource& file) {
    CheckResult result = CheckAlbum(file);
    for (const std::string& problem : result.problems) {
        Write("warning: " + problem + "\n");
    }
    Write(result.verdict + "\n");
    if (!result.album) {
        return 2;
    }
    return result.problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as the native tool: no CR before each line feed.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc < 3) {
        return Usage();
    }
    std::string command = argv[1];
    const char* path = argv[2];
    bool json = argc == 4 && std::strcmp(argv[3], "--json") == 0;
    if ((command != "info" && command != "check") || argc > 4 || (argc == 4 && !json) ||
        (command == "check" && argc != 3)) {
        return Usage();
    }
    std::unique_ptr<IByteSource> file = OpenFileForReading(path);
    if (!file) {
        std::fprintf(stderr, "mvl-album: cannot open %s\n", path);
        return kCannotRead;
    }
    return command == "info" ? Info(*file, path, json) : Check(*file);
}
