// The member the cover export takes.
#include <gtest/gtest.h>

#include "album/PictureChoice.h"

namespace {

TEST(PictureChoiceTest, TakesTheFirstJpgOrBmpByItsLastDot) {
    struct {
        const char* what;
        std::vector<const char*> names;
        int chosen; // -1: none
    } const cases[] = {
        {"two pictures: the earlier one", {"a.mp3", "front.JPG", "back.jpg"}, 1},
        {"letter case ignored", {"Cover.jPg"}, 0},
        {"a bitmap", {"a.mp3", "cover.bmp"}, 1},
        {"jpeg and png are not taken", {"cover.jpeg", "cover.png"}, -1},
        {"the last dot counts", {"cover.jpg.txt", "x.txt.bmp"}, 1},
        {"no dot", {"JPG", "cover"}, -1},
        {"a dot inside a double-byte character is none", {"\x81\x2EJPG"}, -1},
        {"a name whose double-byte character ends in 0x2E before the real dot",
         {"\x81\x2E.jpg"},
         0},
        {"an empty index", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CArchiveIndex index;
        for (const char* n : c.names) {
            index.Add(n, 0, 0);
        }
        const ArchiveEntry* chosen = FindPictureMember(index, CodePage932());
        EXPECT_EQ(chosen, c.chosen < 0 ? nullptr : index.GetAt(c.chosen));
    }
}

} // namespace
