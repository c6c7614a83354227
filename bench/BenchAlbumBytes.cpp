/*
 * Builds a ZIP archive of synthetic MP3 members in memory: each is joined from an ID3v2 tag, audio
 * and an ID3v1 block, then added to the ZIP writer in track order.
 */
#include "BenchAlbumBytes.h"

#include <cstdio>
#include <string>

namespace {

// UTF-16LE with a byte-order mark, as encoding 1 frames hold it.
Bytes Utf16Text(const std::u16string& text) {
    Bytes out{0xFF, 0xFE};
    for (char16_t u : text) {
        // Low byte first: U+66F2 becomes F2 66.
        out.push_back(static_cast<unsigned char>(u & 0xFF));
        out.push_back(static_cast<unsigned char>(u >> 8));
    }
    return out;
}

Bytes Member(int i) {
    std::u16string number = u"";
    for (char c : std::to_string(i + 1)) {
        number += static_cast<char16_t>(c);
    }
    // The length 14 is passed because the literal holds NULs; without it the string would end at
    // its first byte and be empty.
    Bytes picture = Concat({ToBytes(std::string("\0image/jpeg\0\x03\0", 14)), Bytes(60000, 0xD8)});
    Bytes tag = Id3v2Builder(3)
                    .Text("TIT2", 1, Utf16Text(u"\u66F2\u306E\u540D\u524D " + number)) // 曲の名前 N
                    .Text("TPE1", 1, Utf16Text(u"\u6B4C\u624B The Band"))    // 歌手 The Band
                    .Text("TALB", 1, Utf16Text(u"\u30A2\u30EB\u30D0\u30E0")) // アルバム
                    .Text("TRCK", 0, ToBytes(std::to_string(i + 1) + "/256"))
                    .Frame("APIC", picture)
                    .Padding(2048)
                    .Build();
    return Concat({tag, MpegAudio({3, 1, 11, 0, false}, 96000),
                   Id3v1("Title " + std::to_string(i + 1), "The Band")});
}

Bytes BuildAlbum() {
    ZipWriter zip;
    for (int i = 0; i < kBenchTracks; ++i) {
        char name[32];
        // Numbers start at 1, so i = 0 gives album\001.mp3.
        std::snprintf(name, sizeof name, "album\\%03d.mp3", i + 1);
        zip.Add(name, Member(i));
    }
    return zip.Build();
}

} // namespace

const Bytes& BenchAlbumBytes() {
    // Built on the first call; later calls return the same object.
    static const Bytes album = BuildAlbum();
    return album;
}
