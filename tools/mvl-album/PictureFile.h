#pragma once
// Pictures an album can carry: the plug-in's export takes the first member
// named ".jpg" or ".bmp", and the mini browser shows JPEG and BMP.
#include <string>

#include "album/ByteSource.h"

enum class PictureKind { None, Jpeg, Bmp, Png, Other };

// By the file's first bytes.
PictureKind SniffPicture(IByteSource& file);

// By the name's extension (ASCII case ignored): .jpg/.jpeg, .bmp, .png.
PictureKind PictureKindOfName(const std::string& name);

// The stored name that the plug-in's picture choice picks.
std::string CoverMemberName(PictureKind kind);

// The extension of name after its last dot, in ASCII lower case ("" without one).
std::string LowerExtension(const std::string& name);
// name without its extension.
std::string Stem(const std::string& name);
