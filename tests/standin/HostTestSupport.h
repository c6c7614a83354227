// Test material for the stand-in host's window tests: a scratch folder and
// files the host can play (real MPEG frames, MpegStreams.h).
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "MpegStreams.h"

namespace standin_test {

class ScratchDir {
public:
    explicit ScratchDir(const char* name) {
        char temp[MAX_PATH] = "";
        GetTempPathA(sizeof temp, temp);
        path_ = std::string(temp) + name + "_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~ScratchDir() {
        for (const std::string& file : files_)
            DeleteFileA(file.c_str());
        RemoveDirectoryA(path_.c_str());
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) {
        files_.push_back(path_ + "\\" + name);
        return files_.back();
    }

private:
    std::string path_;
    std::vector<std::string> files_;
};

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// An MPEG-1 Layer III stream of `frames` real frames at 128 kbit/s, at
// 44100 Hz (sampleIndex 0, 26.122 ms a frame), 48000 Hz (1, 24 ms) or
// 32000 Hz (2, 36 ms).
inline std::vector<unsigned char> MpegStream(int frames, int sampleIndex = 0) {
    FrameFormat format;
    format.samplingIndex = sampleIndex;
    return MpegFrames(format, frames);
}

inline std::string ExeFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\'));
}

// The colour of a window's client pixel as it is on the window's surface.
inline COLORREF ClientPixel(HWND hwnd, int x, int y) {
    HDC dc = GetDC(hwnd);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return color;
}

} // namespace standin_test
