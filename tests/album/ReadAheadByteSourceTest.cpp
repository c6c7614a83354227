// The read-ahead cache under the album load: the same bytes as the source
// for every read, and few calls to the source for the load's read pattern.
#include <gtest/gtest.h>

#include <cstdio>

#include "CountingByteSource.h"
#include "Fixtures.h"
#include "album/AlbumLoader.h"
#include "album/ReadAheadByteSource.h"

namespace {

Bytes Pattern(size_t n) {
    Bytes out(n);
    for (size_t i = 0; i < n; ++i) {
        // i * 7 alone repeats every 256 bytes. The slow second term breaks that: byte 0 is 0 and
        // byte 256 is 1, so data served from a wrong block is noticed.
        out[i] = static_cast<unsigned char>(i * 7 + i / 251);
    }
    return out;
}

TEST(ReadAheadByteSourceTest, ReadsGiveTheSourcesBytesAndCountOnlyMisses) {
    const Bytes file = Pattern(1000);
    MemoryByteSource memory(file);
    CountingByteSource counted(memory);
    ReadAheadByteSource cache(counted, 64);
    struct Case {
        const char* what;
        uint32_t pos, len;
        // The count runs on through the table, so each row depends on those before it and the
        // order matters. The first miss keeps bytes 100 to 163; reading 160 to 164 overruns it and
        // loads 160 to 223. The read at 110 makes the first block the more recent one, so the read
        // at 500 drops the second, and 200 has to be fetched again.
        long long readsAfter; // calls that reached the source so far
    } cases[] = {
        {"a miss reads one block", 100, 10, 1},
        {"inside that block", 150, 14, 1},
        {"the block's last byte", 163, 1, 1},
        {"one byte past the block", 160, 5, 2},
        {"the first block is still kept", 110, 20, 2},
        {"a third block evicts the one used longer ago", 500, 4, 3},
        {"the one used last survives", 120, 2, 3},
        {"the evicted one is read again", 200, 4, 4},
        {"a block's size goes straight through", 10, 64, 5},
        {"larger than a block", 0, 300, 6},
        {"short at the end", 990, 30, 7},
        {"from the short block's bytes", 995, 5, 7},
        {"past the end of the short block", 999, 2, 8},
        {"past the end", 1000, 4, 9},
        {"far past the end", 0xFFFFFFF0u, 32, 10},
        {"nothing asked", 20, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The extra byte shows a write past the requested length. It also keeps the buffer
        // non-empty when nothing is asked, and equal filler lets the tails after short reads be
        // compared.
        Bytes got(c.len + 1, 0xEE), want(c.len + 1, 0xEE);
        uint32_t n = cache.ReadAt(c.pos, got.data(), c.len);
        // Goes to the memory source directly, past the counter, so the reference read does not
        // disturb the count.
        uint32_t expected = memory.ReadAt(c.pos, want.data(), c.len);
        EXPECT_EQ(n, expected);
        EXPECT_EQ(got, want);
        EXPECT_EQ(counted.reads, c.readsAfter);
    }
    EXPECT_EQ(cache.Size(), 1000u);
}

// Members as taggers write them: text frames, a cover picture frame larger
// than a block, padding, audio and an ID3v1 block.
Bytes TaggedMember(int i, uint32_t pictureBytes) {
    // The length 14 is given because the text starts with a zero byte and would otherwise end
    // there: encoding 1, MIME type 10, its terminator 1, picture type 1, empty description 1.
    Bytes picture =
        Concat({ToBytes(std::string("\0image/jpeg\0\x03\0", 14)), Bytes(pictureBytes, 0xD8)});
    Bytes tag = Id3v2Builder(3)
                    .Text("TIT2", 0, ToBytes("Title " + std::to_string(i)))
                    .Text("TPE1", 0, ToBytes(i % 2 ? "Odd" : "Even"))
                    .Frame("APIC", picture)
                    .Padding(1024)
                    .Build();
    return Concat({tag, MpegAudio({3, 1, 11, 0, false}, 40000),
                   Id3v1("v1 " + std::to_string(i), "v1 artist")});
}

struct Summary {
    std::vector<std::string> lines;
    long long reads;
};

// Writes everything the load produced into lines, so two loads compare as a whole. The first line
// is the load's own result; block size 0 serves as the uncached run.
Summary LoadAndDescribe(const Bytes& file, uint32_t blockSize) {
    MemoryByteSource memory(file);
    CountingByteSource counted(memory);
    CArchiveIndex index;
    CTrackList tracks;
    Summary out;
    out.lines.push_back(
        std::to_string(LoadAlbum(counted, index, tracks, CodePage932(), blockSize)));
    for (const ArchiveEntry* e = index.head; e; e = e->next) {
        out.lines.push_back(std::string(e->name) + " " + std::to_string(e->offset) + " " +
                            std::to_string(e->size));
    }
    for (const TrackEntry* t = tracks.head; t; t = t->next) {
        out.lines.push_back(std::string(t->title) + "|" + t->artist + "|" +
                            std::to_string(t->duration) + "|" + std::to_string(t->bitrate) + "|" +
                            std::to_string(t->sampleRate));
    }
    out.reads = counted.reads;
    return out;
}

TEST(ReadAheadByteSourceTest, AlbumLoadsAlikeInAtMostTwoReadsPerMember) {
    constexpr int kMembers = 24;
    ZipWriter zip;
    for (int i = 0; i < kMembers; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.mp3", i + 1);
        // The pictures grow from 20000 to 43000 bytes, so member starts and tag ends fall at
        // varying distances and no single block size fits them all.
        zip.Add(name, TaggedMember(i, 20000 + 1000 * i));
    }
    zip.Add("cover.jpg", Bytes(3000, 0xD8));
    const Bytes file = zip.Build();

    Summary direct = LoadAndDescribe(file, 0);
    // One line for the result, 25 for the members and 24 for the tracks make 50. This and the next
    // check keep two equally failed loads from passing as alike.
    ASSERT_EQ(direct.lines.size(), 1u + (kMembers + 1) + kMembers);
    ASSERT_EQ(direct.lines[0], "1");
    for (uint32_t block : {8u * 1024, ReadAheadByteSource::kDefaultBlockSize, 64u * 1024}) {
        SCOPED_TRACE(block);
        Summary cached = LoadAndDescribe(file, block);
        EXPECT_EQ(cached.lines, direct.lines);
        // With 24 tracks and the cover this allows 2 * 25 + 1 = 51 reads, the last one being for
        // the archive as a whole.
        EXPECT_LE(cached.reads, 2 * (kMembers + 1) + 1);
        // Shows that the cache is what saves the reads: the same load without it needs more than
        // five times as many.
        EXPECT_GT(direct.reads, 5 * cached.reads);
    }
}

} // namespace
