/*
 * Judges a picture by its first bytes or by its name's extension, and picks the cover's stored
 * name from the kind. When nothing matches, the byte test answers Other and the name test None.
 */
#include "PictureFile.h"

std::string LowerExtension(const std::string& name) {
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) {
        return std::string();
    }
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ext;
}

std::string Stem(const std::string& name) {
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Each test first asks how many bytes arrived, so a short or empty file ends as Other and is not
// judged by the zeros that head starts with.
PictureKind SniffPicture(IByteSource& file) {
    unsigned char head[8] = {};
    uint32_t got = file.ReadAt(0, head, sizeof head);
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) {
        return PictureKind::Jpeg;
    }
    if (got >= 2 && head[0] == 'B' && head[1] == 'M') {
        return PictureKind::Bmp;
    }
    if (got >= 8 && head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') {
        return PictureKind::Png;
    }
    return PictureKind::Other;
}

PictureKind PictureKindOfName(const std::string& name) {
    std::string ext = LowerExtension(name);
    if (ext == "jpg" || ext == "jpeg") {
        return PictureKind::Jpeg;
    }
    if (ext == "bmp") {
        return PictureKind::Bmp;
    }
    if (ext == "png") {
        return PictureKind::Png;
    }
    return PictureKind::None;
}

// Kinds other than Bmp all get the .jpg name, Png and None included.
std::string CoverMemberName(PictureKind kind) {
    return kind == PictureKind::Bmp ? "cover.bmp" : "cover.jpg";
}
