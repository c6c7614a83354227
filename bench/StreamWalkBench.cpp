// The stand-in host's decoder walking every MPEG frame of a 300 MB album when
// the album becomes the current entry, against a plain read of the same file
// in the same blocks (the baseline: what the disk and the page cache cost).
//
// The album: 78 stored members of 240 s at 128 kbit/s and 44100 Hz (9,187
// frames each), each behind an ID3v2.3 tag holding 60 KiB of picture bytes
// and followed by an ID3v1 block, then a cover picture and the central
// directory; 300 MB and 716,586 frames in all.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "StreamMap.h"
#include "tests/standin/MpegStreams.h"

namespace {

constexpr int kMembers = 78;
constexpr int kFramesPerMember = 9187;

Bytes PictureBytes(size_t n) {
    Bytes picture{0xFF, 0xD8, 0xFF, 0xE0};
    for (size_t i = 0; picture.size() < n; ++i)
        picture.push_back(static_cast<unsigned char>(i * 7 + (i >> 8)));
    return picture;
}

Bytes MemberBytes() {
    Bytes apic{0, 'i', 'm', 'a', 'g', 'e', '/', 'j', 'p', 'e', 'g', 0, 3, 0};
    const Bytes picture = PictureBytes(60 * 1024);
    apic.insert(apic.end(), picture.begin(), picture.end());
    const Bytes tag = Id3v2Builder(3)
                          .Text("TIT2", 0, ToBytes("A four-minute track"))
                          .Frame("APIC", apic)
                          .Padding(2048)
                          .Build();
    standin_test::FrameFormat format;
    return Concat({tag, standin_test::MpegFrames(format, kFramesPerMember), Id3v1("t", "a")});
}

// Local header and data of each member, then the central directory, written
// straight to the file.
class ZipFileWriter {
public:
    explicit ZipFileWriter(std::FILE* file) : file_(file) {}

    void Add(const std::string& name, const Bytes& data, uint32_t crc) {
        Bytes header;
        PutLE32(header, 0x04034B50);
        PutLE16(header, 10);
        PutLE16(header, 0);
        PutLE16(header, 0); // stored
        PutLE32(header, 0);
        PutLE32(header, crc);
        PutLE32(header, static_cast<uint32_t>(data.size()));
        PutLE32(header, static_cast<uint32_t>(data.size()));
        PutLE16(header, static_cast<uint32_t>(name.size()));
        PutLE16(header, 0);
        header.insert(header.end(), name.begin(), name.end());
        Bytes entry;
        PutLE32(entry, 0x02014B50);
        PutLE16(entry, 20);
        entry.insert(entry.end(), header.begin() + 4, header.begin() + 30);
        PutLE16(entry, 0); // comment
        PutLE16(entry, 0); // disk
        PutLE16(entry, 0);
        PutLE32(entry, 0);
        PutLE32(entry, offset_);
        entry.insert(entry.end(), name.begin(), name.end());
        directory_.insert(directory_.end(), entry.begin(), entry.end());
        Write(header);
        Write(data);
        ++count_;
    }

    void Finish() {
        const uint32_t start = offset_;
        Write(directory_);
        Bytes end;
        PutLE32(end, 0x06054B50);
        PutLE32(end, 0);
        PutLE16(end, count_);
        PutLE16(end, count_);
        PutLE32(end, static_cast<uint32_t>(directory_.size()));
        PutLE32(end, start);
        PutLE16(end, 0);
        Write(end);
    }

private:
    void Write(const Bytes& bytes) {
        std::fwrite(bytes.data(), 1, bytes.size(), file_);
        offset_ += static_cast<uint32_t>(bytes.size());
    }
    std::FILE* file_;
    Bytes directory_;
    uint32_t offset_ = 0;
    uint32_t count_ = 0;
};

// The album on disk, written once and removed at exit; "" when it cannot be.
const std::string& AlbumPath() {
    static const std::string path = [] {
        const std::string p = (std::filesystem::temp_directory_path() /
                               ("mvl_walk_bench_" + std::to_string(std::rand()) + ".zip"))
                                  .string();
        std::FILE* file = std::fopen(p.c_str(), "wb");
        if (!file)
            return std::string();
        const Bytes member = MemberBytes();
        const uint32_t crc = Crc32(member);
        ZipFileWriter zip(file);
        for (int i = 0; i < kMembers; ++i)
            zip.Add("CD/" + std::to_string(i + 1) + " track.mp3", member, crc);
        const Bytes cover = PictureBytes(200 * 1024);
        zip.Add("cover.jpg", cover, Crc32(cover));
        zip.Finish();
        std::fclose(file);
        return p;
    }();
    static const bool removed = [] {
        std::atexit([] { std::remove(AlbumPath().c_str()); });
        return true;
    }();
    (void)removed;
    return path;
}

void BM_WalkAlbumFrames(benchmark::State& state) {
    if (AlbumPath().empty()) {
        state.SkipWithError("cannot write the album");
        return;
    }
    int64_t frames = 0, size = 0;
    int reads = 0;
    for (auto _ : state) {
        standin::FileBytes file(AlbumPath());
        const standin::StreamMap map = standin::MapStream(file);
        frames = map.FramesFound();
        size = map.fileSize;
        reads = file.ReadCalls();
        benchmark::DoNotOptimize(map.LengthUnits());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["reads"] = reads;
    state.counters["MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_WalkAlbumFrames)->Unit(benchmark::kMillisecond);

// The baseline: the same file read in the decoder's 1 MiB blocks, nothing done.
void BM_ReadAlbumInBlocks(benchmark::State& state) {
    if (AlbumPath().empty()) {
        state.SkipWithError("cannot write the album");
        return;
    }
    std::vector<unsigned char> block(1 << 20);
    int64_t size = 0;
    for (auto _ : state) {
        standin::FileBytes file(AlbumPath());
        size = file.Size();
        int64_t sum = 0;
        for (int64_t at = 0; at < size; at += static_cast<int64_t>(block.size())) {
            file.Read(at, block.data(), block.size());
            sum += block[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ReadAlbumInBlocks)->Unit(benchmark::kMillisecond);

} // namespace
