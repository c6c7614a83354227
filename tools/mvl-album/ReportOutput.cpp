/*
 * Turns a finished AlbumReport or CheckResult into one UTF-8 string and returns it; nothing is
 * printed here. Code page 932 bytes pass through Readable and UTF-16 texts through Utf8Of, and the
 * JSON forms then send both through JsonString for quoting and escapes. The helpers share no
 * state, so the Format functions can be called in any order. They trust the report as it stands
 * and recompute none of its times or offsets.
 */
#include "ReportOutput.h"

#include <cstdio>

#include "Utf8.h"
#include "album/CodePage.h"

namespace {

// Texts are code page 932 bytes; both forms show them as UTF-8.
std::string Readable(const std::string& cp932) {
    return Cp932ToUtf8(cp932.data(), cp932.size());
}

// Artists and titles in the UTF-16 form the plug-in draws, as UTF-8.
std::string Utf8Of(const std::u16string& text) {
    return Utf16ToUtf8(text);
}

// Two digits per byte, high half first: the byte 0x8A gives "8a". The loop variable must be
// unsigned, as a negative char would index before kDigits.
std::string Hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// Expects UTF-8 and adds the surrounding quotes itself. Bytes from 0x80 up pass unchanged, which
// keeps multi-byte characters whole; as signed chars they would count as below 0x20 and be
// escaped.
std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// "key": "readable", "keyHex": "raw bytes"
std::string JsonText(const char* key, const std::string& cp932) {
    // The hex twin keeps the exact bytes, so a script can still identify a name whose readable
    // form lost something in the conversion.
    return JsonString(key) + ": " + JsonString(Readable(cp932)) + ", " +
           JsonString(std::string(key) + "Hex") + ": " + JsonString(Hex(cp932));
}

// The value goes out unquoted, as a JSON number. long long takes both the signed times and the
// unsigned 32-bit offsets without changing them.
std::string Field(const char* key, long long value) {
    return JsonString(key) + ": " + std::to_string(value);
}

// 65000 gives "1:05 (65000 ms)"; the exact figure stays visible because the first part drops the
// fraction of a second.
std::string Time(int ms) {
    return MinutesSeconds(ms) + " (" + std::to_string(ms) + " ms)";
}

// Counts bytes, not characters, so it lines up ASCII text only. Text already at or over the width
// comes back uncut.
std::string Pad(std::string text, size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

// The member's name, or which track's tag holds the picture.
std::string PictureText(const AlbumReport& r) {
    // A picture stored as a member wins over one embedded in a tag. pictureTrack counts from 1,
    // and 0 means that no track holds one.
    if (r.hasPicture) {
        return Readable(r.picture);
    }
    if (r.pictureTrack) {
        return "embedded in track " + std::to_string(r.pictureTrack) + " (" +
               (r.pictureIsBmp ? "BMP" : "JPEG") + ", " + std::to_string(r.pictureSize) + " bytes)";
    }
    return "none";
}

// Any source other than the two known words is reported as no frame header.
std::string DurationSourceText(const std::string& source) {
    if (source == "frameCount") {
        return "frame count (exact)";
    }
    if (source == "estimate") {
        return "estimate (bytes / bit rate, exact only for CBR)";
    }
    return "nothing (no frame header)";
}

} // namespace

// Whole seconds, cut and not rounded: 59999 ms gives "0:59". There is no hours part, so 3723000 ms
// gives "62:03".
std::string MinutesSeconds(int ms) {
    int seconds = ms / 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
    return buf;
}

// Assembled by hand, so each piece must bring its own comma and line break. A new key has to keep
// that chain intact, since the last pair before the closing brace carries no comma.
std::string FormatJson(const AlbumReport& r, const std::string& path) {
    std::string out = "{\n";
    if (!path.empty()) {
        out += "  \"file\": " + JsonString(path) + ",\n";
    }
    out += "  \"albumLoaded\": ";
    out += r.albumLoaded ? "true" : "false";
    out += ",\n  \"entries\": [";
    for (size_t i = 0; i < r.entries.size(); ++i) {
        const EntryReport& e = r.entries[i];
        // The comma goes before each element but the first, so none is left dangling after the
        // last.
        out += i ? ",\n    {" : "\n    {";
        out += JsonText("name", e.name) + ", " + Field("offset", e.offset) + ", " +
               Field("size", e.size) + "}";
    }
    // An empty list closes on the same line as "[]"; otherwise the bracket gets its own line.
    out += r.entries.empty() ? "],\n" : "\n  ],\n";
    out += "  \"tracks\": [";
    for (size_t i = 0; i < r.tracks.size(); ++i) {
        const TrackReport& t = r.tracks[i];
        out += i ? ",\n    {" : "\n    {";
        // Artist and title appear twice: as the raw bytes with their hex, and under the "Text"
        // keys from the separate UTF-16 form. The two can differ, so neither replaces the other.
        out += JsonText("name", t.name) + ", " + JsonText("artist", t.artist) + ", " +
               JsonString("artistText") + ": " + JsonString(Utf8Of(t.artistText)) + ", " +
               JsonText("title", t.title) + ", " + JsonString("titleText") + ": " +
               JsonString(Utf8Of(t.titleText)) + ", " + Field("duration", t.duration) + ", " +
               Field("correctedDuration", t.correctedDuration) + ", " + Field("start", t.start) +
               ", " + Field("correctedStart", t.correctedStart) + ", " +
               Field("sampleRate", t.sampleRate) + ", " + Field("bitrate", t.bitrate) + ", " +
               JsonString("durationSource") + ": " + JsonString(t.durationSource) + "}";
    }
    out += r.tracks.empty() ? "],\n" : "\n  ],\n";
    out += std::string("  \"mixedArtists\": ") + (r.mixedArtists ? "true" : "false") + ",\n";
    out += "  " + Field("totalTime", r.totalTime) + ",\n";
    // The keys are present in either case, with null for no member picture, so scripts need not
    // test whether they exist. An embedded picture also leaves these null and shows up in
    // pictureTrack.
    if (r.hasPicture) {
        out += "  " + JsonText("picture", r.picture) + ",\n";
    } else {
        out += "  \"picture\": null, \"pictureHex\": null,\n";
    }
    if (r.pictureTrack) {
        out += "  " + Field("pictureTrack", r.pictureTrack);
    } else {
        out += "  \"pictureTrack\": null";
    }
    out += ", " + Field("pictureOffset", r.pictureOffset) + ", " +
           Field("pictureSize", r.pictureSize) + "\n";
    return out + "}\n";
}

// Without a loaded album the listing ends after one line, and the tracks and total time are not
// looked at.
std::string FormatListing(const AlbumReport& r, const std::string& path) {
    std::string out = path + ": ";
    if (!r.albumLoaded) {
        return out + "no album (no stored MP3 member)\n";
    }
    out += std::to_string(r.tracks.size()) + (r.tracks.size() == 1 ? " track, " : " tracks, ") +
           MinutesSeconds(r.totalTime);
    // The || binds before the ?:, so either kind of picture selects the first text.
    out += r.hasPicture || r.pictureTrack ? ", picture " + PictureText(r) + "\n" : ", no picture\n";
    for (size_t i = 0; i < r.tracks.size(); ++i) {
        const TrackReport& t = r.tracks[i];
        // Where the time comes from, in a word: the frame count, or an estimate.
        const char* source = t.durationSource == "frameCount" ? "count"
                             : t.durationSource == "estimate" ? "estimate"
                                                              : "none";
        // Only numbers and short fixed words go through this buffer. Artist and title have no
        // length limit and are appended as strings afterwards, where they cannot be cut.
        char line[112];
        std::snprintf(line, sizeof line, "%3u  %6s  %6s  %5d Hz  %3d kbit/s  %-8s  ",
                      static_cast<unsigned>(i + 1), MinutesSeconds(t.duration).c_str(),
                      MinutesSeconds(t.start).c_str(), t.sampleRate, t.bitrate, source);
        // The texts as the plug-in draws them (UTF-16 forms: ☕ stays ☕).
        std::string text = Utf8Of(t.artistText);
        // A track without an artist shows its title alone, with no leading " - ".
        text += text.empty() ? Utf8Of(t.titleText) : " - " + Utf8Of(t.titleText);
        out += line + text + "\n";
    }
    return out;
}

// The problems are listed under "warnings" whatever the verdict says. exitCode is only repeated
// here; the caller chooses it.
std::string FormatCheckJson(const CheckResult& c, const std::string& path, int exitCode) {
    std::string out = "{\n  \"file\": " + JsonString(path) + ",\n";
    out += std::string("  \"album\": ") + (c.album ? "true" : "false") + ",\n";
    out += "  \"verdict\": " + JsonString(c.verdict) + ",\n";
    out += "  \"warnings\": [";
    for (size_t i = 0; i < c.problems.size(); ++i) {
        out += (i ? ",\n    " : "\n    ") + JsonString(c.problems[i]);
    }
    out += c.problems.empty() ? "],\n" : "\n  ],\n";
    out += "  " + Field("exit", exitCode) + "\n}\n";
    return out;
}

// Entries are numbered from 0 and tracks from 1, so the same member can carry different numbers in
// the two lists.
std::string FormatText(const AlbumReport& r, const std::string& path) {
    std::string out = "Archive " + path + "\n\n";
    out += "Stored entries: " + std::to_string(r.entries.size()) + "\n";
    if (!r.entries.empty()) {
        out += "  #    offset      size  name\n";
    }
    for (size_t i = 0; i < r.entries.size(); ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "  %-3u %9u %9u  ", static_cast<unsigned>(i),
                      r.entries[i].offset, r.entries[i].size);
        out += line + Readable(r.entries[i].name) + "\n";
    }
    out += "\nTracks: " + std::to_string(r.tracks.size()) + "\n";
    for (size_t i = 0; i < r.tracks.size(); ++i) {
        const TrackReport& t = r.tracks[i];
        out += "  " + Pad(std::to_string(i + 1) + ".", 4) + Readable(t.name) + "\n";
        out += "      artist     " + Utf8Of(t.artistText) + "\n";
        out += "      title      " + Utf8Of(t.titleText) + "\n";
        // The padding to 22 columns puts "corrected" at the same place in the duration and start
        // lines: "3:05 (185000 ms)" is 16 long and gets 6 spaces.
        out += "      duration   " + Pad(Time(t.duration), 22) + "corrected " +
               Time(t.correctedDuration) + "\n";
        out += "      timed by   " + DurationSourceText(t.durationSource) + "\n";
        out += "      start      " + Pad(Time(t.start), 22) + "corrected " +
               Time(t.correctedStart) + "\n";
        out += "      format     " + std::to_string(t.sampleRate) + " Hz, " +
               std::to_string(t.bitrate) + " kbit/s\n";
    }
    out += "\nMixed artists: ";
    out += r.mixedArtists ? "yes" : "no";
    out += "\nTotal time:    " + Time(r.totalTime);
    out += "\nAlbum:         ";
    out += r.albumLoaded ? "yes" : "no";
    out += "\nPicture:       " + PictureText(r) + "\n";
    return out;
}
