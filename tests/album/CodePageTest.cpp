// Code page 932 texts: the separator search that never takes a trail byte
// for a backslash or a dot, and the converters.
#include <gtest/gtest.h>

#include "album/CodePage.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(CodePageTest, FindLastCharSkipsTrailBytes) {
    struct {
        const char* text;
        char ch;
        int position; // -1: none
    } const cases[] = {
        {"dir\\file.mp3", '\\', 3},
        {"dir\\file.mp3", '.', 8},
        {"\x95\x5C", '\\', -1}, // 表: its trail byte is 0x5C
        {"\x95\x5C\\x", '\\', 2},
        {"\x83\x5C\x83\x5C.mp3", '.', 4}, // ソソ.mp3
        {"a.b\x81\x2E"
         "c",
         '.', 1}, // lead byte with 0x2E behind it
        {"\x81\x2Emp3", '.', -1},
        {"a\\b\\", '\\', 3},
        {"no separator", '\\', -1},
        {"", '.', -1},
        {"x.\x81", '.', 1}, // a lead byte cut by the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const char* found = FindLastChar(c.text, c.ch, CodePage932());
        EXPECT_EQ(found ? found - c.text : -1, c.position);
    }
    EXPECT_EQ(FindLastChar(nullptr, '.', CodePage932()), nullptr);
}

TEST(CodePageTest, LeadBytesOfCodePage932) {
    const CodePage& cp = CodePage932();
    for (int b : {0x81, 0x9F, 0xE0, 0xFC}) {
        EXPECT_TRUE(cp.isLeadByte(static_cast<unsigned char>(b))) << b;
    }
    for (int b : {0x00, 0x5C, 0x7F, 0x80, 0xA0, 0xA6, 0xDF, 0xFD, 0xFF}) {
        EXPECT_FALSE(cp.isLeadByte(static_cast<unsigned char>(b))) << b;
    }
}

TEST(CodePageTest, ConvertsUtf16ToCodePage932) {
    struct {
        std::u16string text;
        std::string expected;
    } const cases[] = {
        {u"ABC", "ABC"},
        {u"\u8868\u793A\u8A2D\u5B9A", "\x95\x5C\x8E\xA6\x90\xDD\x92\xE8"}, // 表示設定
        {u"\uFF71", "\xB1"},                                               // half-width ｱ
        {u"\u00E9t\u00E9", "?t?"},                                         // é is not in 932
        {u"\U0001F3B5x", "?x"},                                            // outside the BMP
        {std::u16string(1, u'\xD800') + u"a", "?a"},                       // lone surrogate
        {u"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodePage932().fromUtf16(c.text.data(), c.text.size()), c.expected);
    }
}

TEST(CodePageTest, DecodesCodePage932ToUtf8) {
    std::string sjis = "\x95\x5C\x8E\xA6 \xB1";
    EXPECT_EQ(Cp932ToUtf8(sjis.data(), sjis.size()), "\xE8\xA1\xA8\xE7\xA4\xBA \xEF\xBD\xB1");
    std::string cut = "a\x95";
    EXPECT_EQ(Cp932ToUtf8(cut.data(), cut.size()), "a\xEF\xBF\xBD");
}

#ifdef _WIN32
TEST(CodePageTest, SystemCodePageIsTheAnsiCodePage) {
    if (GetACP() != 932) {
        GTEST_SKIP() << "ANSI code page " << GetACP();
    }
    const CodePage& cp = SystemCodePage();
    EXPECT_TRUE(cp.isLeadByte(0x95));
    EXPECT_FALSE(cp.isLeadByte(0x5C));
    const char* name = "\x95\x5C\\\x83\x5C.mp3";
    EXPECT_EQ(FindLastChar(name, '\\', cp), name + 2);
    std::u16string text = u"\u8868\u00E9";
    EXPECT_EQ(cp.fromUtf16(text.data(), text.size()), "\x95\x5C?");
}
#endif

} // namespace
