#pragma once
// The album order of tracks: by the disc and track numbers of their tags
// when every track has a track number, else by name in natural order.
#include <cstdint>
#include <string>
#include <vector>

#include "album/ByteSource.h"

struct TrackNumbers {
    int disc = 0;  // from "TPOS"; 0 without one
    int track = 0; // from "TRCK", else the ID3v1.1 track byte; 0 without one
};

// The numbers in the tags of the member at offset with size bytes.
TrackNumbers ReadTrackNumbers(IByteSource& file, uint32_t offset, uint32_t size);

// The leading number of a tag text such as "3/12" or " 07"; 0 without one.
int LeadingNumber(const char* text);

struct OrderKey {
    std::string name; // UTF-8, for the natural order
    TrackNumbers numbers;
};

enum class OrderBasis { Tags, Names };

// Positions of keys in album order. Tags are used when every key has a
// track number and no two keys share a disc and track number.
std::vector<size_t> AlbumOrder(const std::vector<OrderKey>& keys, OrderBasis& basis);
