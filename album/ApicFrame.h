#pragma once
// The attached-picture frame ("APIC") of an ID3v2.3 or ID3v2.4 tag: where
// its picture bytes lie and what they are. Only the frame's header fields
// are read; the picture itself stays in the file until it is exported.
#include <cstdint>

#include "BoundedReader.h"

enum class PictureFormat : int { None = 0, Jpeg = 1, Bmp = 2 };

// A run of bytes of the archive file holding one picture.
struct PictureLocation {
    uint32_t offset = 0; // in the archive file
    uint32_t size = 0;
    PictureFormat format = PictureFormat::None;

    bool Found() const { return format != PictureFormat::None; }
};

struct ApicPicture {
    PictureLocation where;
    int pictureType = 0; // 3: front cover
};

constexpr int kFrontCoverPictureType = 3;

// Reads the frame body that body spans (the whole body and nothing else):
// text encoding, MIME type, picture type and description, in encodings 0 to
// 3. True when what follows is a JPEG or BMP picture, with out filled in;
// false for any other format, an unknown encoding, or fields that do not end
// inside the body.
bool ReadApicFrame(BoundedReader& body, ApicPicture& out);
