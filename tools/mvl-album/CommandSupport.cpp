/*
 * Settles which code page an album uses and what its tracks are called in it. CodePageOption comes
 * first, because its result decides how TrackMemberName encodes and measures a name.
 * UniqueMemberName then works on the encoded names, with a set the caller keeps for the whole
 * archive.
 */
#include "CommandSupport.h"

#include <cstdlib>

#include "NameEncoding.h"
#include "album/CodePage.h"
#include "album/TrackList.h"

std::string CodePageName(int codePage) {
    return "code page " + std::to_string(codePage);
}

bool CodePageOption(const ParsedArgs& args, int& codePage, Output& out) {
    // Set before anything can fail, so codePage holds a usable value on every return.
    codePage = kDefaultCodePage;
    if (!args.Has("codepage")) {
        return true;
    }
    std::string text = args.Value("codepage");
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // The end test rejects "932x". The range is checked before the cast to int, and strtol clamps
    // huge numbers to a value that fails it.
    if (text.empty() || *end != '\0' || value <= 0 || value > 65535 ||
        !IsUsableCodePage(static_cast<int>(value))) {
        out.Err("mvl-album: --codepage " + text + ": no code page this system converts\n");
        return false;
    }
    codePage = static_cast<int>(value);
    return true;
}

bool TrackMemberName(const std::string& utf8Name, const std::string& label,
                     const std::string& cp932Title, int number, int codePage, bool rename,
                     std::string& stored, Output& out) {
    EncodedName encoded = EncodeName(utf8Name, codePage);
    std::string problem;
    if (!encoded.ok) {
        problem = CodePageName(codePage) + " has no " + DescribeCharacter(encoded.missing) +
                  " for its name";
    } else if (codePage == kDefaultCodePage &&
               !IsMp3MemberName(encoded.bytes.c_str(), CodePage932())) {
        problem = "read in " + CodePageName(codePage) + ", its name does not end in \".mp3\"";
    } else if (encoded.bytes.size() > kMaxMemberNameBytes) {
        problem = "its name takes " + std::to_string(encoded.bytes.size()) + " bytes in " +
                  CodePageName(codePage) + "; the plug-in reads names of at most " +
                  std::to_string(kMaxMemberNameBytes);
    } else {
        // A name that passes is used even when rename is given; the title is only a fallback.
        stored = encoded.bytes;
        return true;
    }
    if (!rename) {
        out.Err("mvl-album: " + label + ": " + problem +
                ": rename it, or give --rename to name it after its title\n");
        return false;
    }
    stored = NameFromTitle(cp932Title, number, codePage);
    out.Out("note: " + label + ": " + problem + "; stored as \"" + DecodeName(stored, codePage) +
            "\"\n");
    return true;
}

namespace {

std::string AsciiUpper(std::string s) {
    for (char& c : s) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return s;
}

} // namespace

std::string UniqueMemberName(const std::string& name, std::set<std::string>& used) {
    std::string candidate = name;
    // In code page 932 the second byte of a character is never '.', so this search cannot cut one
    // in half.
    size_t dot = name.rfind('.');
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    // The set holds upper-case keys. With "01.MP3" in use, "01.mp3" becomes "01 (2).mp3", then "01
    // (3).mp3"; each try starts from the original stem, so suffixes do not pile up.
    for (int n = 2; !used.insert(AsciiUpper(candidate)).second; ++n) {
        candidate = stem + " (" + std::to_string(n) + ")" + extension;
    }
    return candidate;
}
