/*
 * Reads disc and track numbers from a member's tags and sorts the album by them. ReadTrackNumbers
 * fills the numbers of one OrderKey; AlbumOrder then needs the keys of the whole album at once,
 * since one unusable key turns all of them to name order.
 */
#include "TrackOrder.h"

#include <algorithm>
#include <set>
#include <utility>

#include "NaturalOrder.h"
#include "album/BoundedReader.h"
#include "album/CodePage.h"
#include "album/TrackInfo.h"

int LeadingNumber(const char* text) {
    while (*text == ' ') {
        ++text;
    }
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Stopping here also keeps value from overflowing on a long run of digits.
        if (value > 99999) {
            return 0; // no track number of an album
        }
    }
    return static_cast<int>(value);
}

TrackNumbers ReadTrackNumbers(IByteSource& file, uint32_t offset, uint32_t size) {
    TrackNumbers numbers;
    TrackInfo info;
    info.Analyse(file, offset, size, CodePage932());
    numbers.disc = LeadingNumber(info.FindFrame("TPOS"));
    numbers.track = LeadingNumber(info.FindFrame("TRCK"));
    // The older tag is asked only when TRCK gave no number. The size test keeps the start of the
    // block inside the member.
    if (numbers.track == 0 && size >= 128) {
        // ID3v1.1: a zero byte before the last comment byte marks it as the
        // track number.
        BoundedReader v1(file, offset + size - 128, 128);
        unsigned char block[128];
        if (v1.Read(block, sizeof block) && block[0] == 'T' && block[1] == 'A' && block[2] == 'G' &&
            block[125] == 0) {
            numbers.track = block[126];
        }
    }
    return numbers;
}

// The result holds positions in keys, first track first: disc/track 1/2, 1/1, 2/1 gives 1, 0, 2. A
// missing disc number counts as 0 and sorts before disc 1.
std::vector<size_t> AlbumOrder(const std::vector<OrderKey>& keys, OrderBasis& basis) {
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::set<std::pair<int, int>> seen;
    bool tags = !keys.empty();
    for (const OrderKey& k : keys) {
        // insert reports false for a pair already seen, so a duplicate ends the use of tags just
        // as a missing track number does.
        tags = tags && k.numbers.track > 0 && seen.insert({k.numbers.disc, k.numbers.track}).second;
    }
    basis = tags ? OrderBasis::Tags : OrderBasis::Names;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const OrderKey& x = keys[a];
        const OrderKey& y = keys[b];
        if (tags) {
            return std::make_pair(x.numbers.disc, x.numbers.track) <
                   std::make_pair(y.numbers.disc, y.numbers.track);
        }
        return NaturalLess(x.name, y.name);
    });
    return order;
}
