// Member names in UTF-8 become code-page names; every other name stays as
// the archive stores it.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "album/Crc32.h"
#include "album/MemberName.h"

namespace {

// A Unicode path extra field (0x7075) of the given version for utf8, naming
// the stored name whose CRC-32 is crc.
std::string UnicodePath(const std::string& utf8, uint32_t crc, unsigned char version = 1) {
    // The id 0x7075 in little-endian order.
    Bytes field{0x75, 0x70};
    // The length covers the version byte, the four CRC bytes and the name: for the seven bytes of
    // 夜.mp3 it is 12.
    PutLE16(field, static_cast<uint32_t>(5 + utf8.size()));
    field.push_back(version);
    PutLE32(field, crc);
    field.insert(field.end(), utf8.begin(), utf8.end());
    return std::string(field.begin(), field.end());
}

// The field always promises 夜.mp3 and differs only in the CRC. Built for "x.mp3" it applies to a
// member stored as x.mp3; built for "y.mp3" it must be ignored there.
std::string StoredCrc(const std::string& stored) {
    return UnicodePath("\xE5\xA4\x9C.mp3", Crc32(Bytes(stored.begin(), stored.end()))); // 夜.mp3
}

TEST(MemberNameTest, TakesUtf8NamesIntoTheCodePage) {
    const uint16_t utf8 = kUtf8NameFlag;
    // Info-ZIP's extended-timestamp field stands before the Unicode path.
    const std::string timestamp("\x55\x54\x05\x00\x03\x00\x00\x00\x00", 9);
    // The cases fix an order of trust. A Unicode path field wins if its version, CRC, length and
    // UTF-8 all hold; otherwise the flag decides. Without the flag, UTF-8 is accepted only with a
    // sequence of three bytes, because C3 A9 is also two half-width kana in code page 932. Text
    // that is not valid UTF-8 stays byte for byte. In the cut field the length says 12 but only 8
    // bytes follow it.
    struct {
        const char* what;
        std::string stored;
        uint16_t flags;
        std::string extra;
        // The expected bytes, in code page 932 where a conversion takes place. A character without
        // a counterpart gives one question mark, however many bytes it had.
        std::string name;
    } const cases[] = {
        {"ASCII stays", "01 intro.mp3", 0, "", "01 intro.mp3"},
        {"ASCII flagged UTF-8 stays", "01 intro.mp3", utf8, "", "01 intro.mp3"},
        {"flagged UTF-8 (7z, Python's zipfile)", "\xE5\xA4\x9C.mp3", utf8, "", "\x96\xE9.mp3"},
        {"unflagged UTF-8 with a 3-byte sequence (Info-ZIP on Linux)", "\xE5\xA4\x9C.mp3", 0, "",
         "\x96\xE9.mp3"},
        {"a UTF-8 name whose last byte would swallow the dot", "\xE3\x81\x81.mp3", 0, "",
         "\x82\x9F.mp3"}, // ぁ.mp3
        {"folders keep their slash", "\xE3\x82\xA2\xE3\x83\xAB\xE3\x83\x90\xE3\x83\xA0/01.mp3", 0,
         "", "\x83\x41\x83\x8B\x83\x6F\x83\x80/01.mp3"}, // アルバム/01.mp3
        {"fullwidth solidus is a double-byte character", "\xEF\xBC\x8F.mp3", utf8, "",
         "\x81\x5E.mp3"},
        {"flagged with 2-byte sequences only", "caf\xC3\xA9.mp3", utf8, "", "caf?.mp3"},
        {"unflagged with 2-byte sequences only stays", "caf\xC3\xA9.mp3", 0, "", "caf\xC3\xA9.mp3"},
        {"characters the code page lacks become ?", "\xED\x95\x9C \xF0\x9F\x8E\xB5.mp3", utf8, "",
         "? ?.mp3"},
        {"a yen sign never becomes a backslash", "\xC2\xA5\xE5\xA4\x9C.mp3", 0, "",
         "?\x96\xE9.mp3"},
        {"flagged but no valid UTF-8 stays", "\x95\x5C.mp3", utf8, "", "\x95\x5C.mp3"},
        {"overlong UTF-8 is no UTF-8", "\xC0\xAF\xE5\xA4\x9C.mp3", utf8, "",
         "\xC0\xAF\xE5\xA4\x9C.mp3"},
        {"encoded surrogates are no UTF-8", "\xED\xA0\x80.mp3", utf8, "", "\xED\xA0\x80.mp3"},
        {"a sequence cut by the end is no UTF-8", "a\xE5\xA4", utf8, "", "a\xE5\xA4"},
        {"code page 932 half-width kana stay", "\xB1\xB2\xB3.mp3", 0, "", "\xB1\xB2\xB3.mp3"},
        {"code page 932 level-2 kanji stay", "\x98\x9F.mp3", 0, "", "\x98\x9F.mp3"},
        {"code page 932 that starts like UTF-8 stays", "\xE3\x81\x82\xA0.mp3", 0, "",
         "\xE3\x81\x82\xA0.mp3"}, // 縺あ
        {"Unicode path field with the stored name's CRC", "x.mp3", 0, StoredCrc("x.mp3"),
         "\x96\xE9.mp3"},
        {"Unicode path field behind another field", "x.mp3", 0, timestamp + StoredCrc("x.mp3"),
         "\x96\xE9.mp3"},
        {"Unicode path field for another name", "x.mp3", 0, StoredCrc("y.mp3"), "x.mp3"},
        {"Unicode path field of another version", "x.mp3", 0,
         UnicodePath("\xE5\xA4\x9C.mp3", Crc32(ToBytes("x.mp3")), 2), "x.mp3"},
        {"Unicode path field cut by the end of the extra field", "x.mp3", 0,
         StoredCrc("x.mp3").substr(0, 12), "x.mp3"},
        {"Unicode path field that is no UTF-8: the flag decides", "\xE5\xA4\x9C.mp3", utf8,
         UnicodePath("\xFF.mp3", Crc32(ToBytes("\xE5\xA4\x9C.mp3"))), "\x96\xE9.mp3"},
        {"Unicode path field longer than a name may be", "x.mp3", 0,
         UnicodePath(std::string(300, 'a'), Crc32(ToBytes("x.mp3"))), "x.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The extra field is passed as a string with its length, so the zero bytes inside it are
        // kept.
        EXPECT_EQ(MemberName(c.stored, c.flags, c.extra, CodePage932()), c.name);
    }
}

TEST(MemberNameTest, Crc32OfZipArchives) {
    // No input gives 0, so an empty member has the CRC 0.
    EXPECT_EQ(Crc32("", 0), 0u);
    // This is the two-argument overload from the album code; the fields in the table above are
    // built with the fixtures' overload for Bytes. "x.mp3" is the stored name most of those fields
    // refer to.
    EXPECT_EQ(Crc32("x.mp3", 5), 0x9F8DC48Du);
    // The standard check value of CRC-32 for these nine digits.
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
}

} // namespace
