// The archive index: order, positional access and the name lookup of the
// plug-in message interface.
#include <gtest/gtest.h>

#include "album/ArchiveIndex.h"

namespace {

TEST(ArchiveIndexTest, KeepsEntriesInOrderWithCopiedNames) {
    CArchiveIndex index;
    char name[] = "one.mp3";
    index.Add(name, 40, 1000);
    // Overwriting the caller's buffer after Add shows that the index holds its own copy of the
    // text: the first entry must still read "one.mp3", not "Xne.mp3".
    name[0] = 'X';
    index.Add("two.jpg", 1070, 20);
    ASSERT_EQ(index.GetCount(), 2);
    EXPECT_STREQ(index.head->name, "one.mp3");
    EXPECT_EQ(index.head->prev, nullptr);
    EXPECT_EQ(index.head->next, index.tail);
    EXPECT_EQ(index.tail->prev, index.head);
    EXPECT_EQ(index.tail->next, nullptr);
    EXPECT_EQ(index.tail->offset, 1070u);
    EXPECT_EQ(index.tail->size, 20u);
    index.Clear();
    EXPECT_EQ(index.head, nullptr);
    EXPECT_EQ(index.tail, nullptr);
    EXPECT_EQ(index.GetCount(), 0);
}

TEST(ArchiveIndexTest, GetAtTakesZeroOrLessAsTheFirstAndThePastEndAsNone) {
    CArchiveIndex index;
    // An empty index has no first entry to fall back on, so even the positions that normally mean
    // "the first" give null.
    EXPECT_EQ(index.GetAt(0), nullptr);
    EXPECT_EQ(index.GetAt(-1), nullptr);
    index.Add("a", 0, 0);
    index.Add("b", 0, 0);
    index.Add("c", 0, 0);
    // Positions below zero are clamped to the first entry, so -100 and 0 both give "a", while 3,
    // one past the last of three entries, gives null instead of being clamped to "c".
    struct {
        int position;
        const char* name;
    } const cases[] = {{-100, "a"}, {-1, "a"},    {0, "a"},     {1, "b"},
                       {2, "c"},    {3, nullptr}, {50, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        ArchiveEntry* e = index.GetAt(c.position);
        if (c.name) {
            ASSERT_NE(e, nullptr);
            EXPECT_STREQ(e->name, c.name);
        } else {
            EXPECT_EQ(e, nullptr);
        }
    }
    EXPECT_EQ(index.GetAt(index.GetCount()), nullptr);
}

TEST(ArchiveIndexTest, FindByNameIgnoresAsciiCaseOnly) {
    CArchiveIndex index;
    index.Add("cover.jpg", 0, 0);
    index.Add("01 song.mp3", 0, 0);
    index.Add("\x83\x41lbum.mp3", 0, 0); // アlbum.mp3
    // Equals the entry at position 1 once case is ignored. The lookup of "01 Song.MP3" expects 1,
    // so the earliest match wins over this one at position 3.
    index.Add("01 SONG.mp3", 0, 0);
    index.Add("\x8A\x61.jpg", 0, 0); // 蛎.jpg
    struct {
        const char* wanted;
        int position;
    } const cases[] = {
        {"COVER.JPG", 0},
        {"01 Song.MP3", 1},
        {"\x83\x41LBUM.MP3", 2},
        {"\x82\x41lbum.mp3", -1}, // the double-byte character differs
        // A trail byte that looks like a letter is part of its character:
        // ヂ (83 61) is not ア (83 41), 晦 (8A 41) is not 蛎 (8A 61).
        {"\x83\x61lbum.mp3", -1},
        {"\x8A\x41.jpg", -1},
        {"\x8A\x61.JPG", 4},
        {"missing.mp3", -1},
        {"", -1},
        {nullptr, -1},
    };
    // Positions count from zero in the order of the Add calls above, and -1 means no match. Empty
    // and null names must also give -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted ? c.wanted : "(null)");
        EXPECT_EQ(index.FindByName(c.wanted, CodePage932()), c.position);
    }
}

} // namespace
