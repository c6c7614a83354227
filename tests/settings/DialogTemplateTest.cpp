// The four dialog templates as the resource compiler wrote them: each
// dialog's style, size, caption and font, and each control's id, class,
// text, place, size and style, read back from the module's RT_DIALOG data.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

#include "resource.h"
#include "settings/ResourceModule.h"

namespace {

// Class atoms of the predefined control classes in a dialog template.
const std::wstring kButton = L"#128";
const std::wstring kStatic = L"#130";
const std::wstring kComboBox = L"#133";

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// SS_LEFT is 0 and adds no bit; it only names the kind of label. Styles are compared bit for bit,
// so WS_GROUP has to be listed.
constexpr DWORD kLabel = kChild | WS_GROUP | SS_LEFT;
constexpr DWORD kCheckBox = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kDropDownList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kGroupBox = kChild | BS_GROUPBOX;
// An id of -1 as the template's 16-bit field holds it, for controls that no code looks up.
constexpr WORD kNoId = 0xFFFF;

// One control, used both for the expected tables and for what the reader finds. Positions and
// sizes are in dialog units, not pixels.
struct Item {
    WORD id;
    std::wstring cls;
    std::wstring text; // "#n" for an ordinal (a resource number)
    short x, y, cx, cy;
    DWORD style;
};

struct Dialog {
    WORD id;
    DWORD style;
    short cx, cy;
    std::wstring caption;
    std::vector<Item> items;
};

// EXPECT_EQ on whole items uses this, so a field added to Item has to be added here too or a
// difference in it goes unnoticed.
bool operator==(const Item& a, const Item& b) {
    return a.id == b.id && a.cls == b.cls && a.text == b.text && a.x == b.x && a.y == b.y &&
           a.cx == b.cx && a.cy == b.cy && a.style == b.style;
}

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages.
// The text is given only by its length, since it may hold characters that a narrow stream cannot
// show; std::dec restores the stream before that length is printed.
void PrintTo(const Item& item, std::ostream* os) {
    *os << "id " << item.id << " class " << std::string(item.cls.begin(), item.cls.end()) << " at "
        << item.x << "," << item.y << " " << item.cx << "x" << item.cy << " style 0x" << std::hex
        << item.style << std::dec << " text of " << item.text.size() << " characters";
}

void PrintTo(const Dialog& dialog, std::ostream* os) {
    *os << "dialog " << dialog.id;
}

// A dialog template reader: strings and ordinals, WORD-aligned and
// DWORD-aligned fields.
class TemplateReader {
public:
    // The start is kept apart from the moving position because alignment is counted from the
    // beginning of the template.
    explicit TemplateReader(const BYTE* data) : m_base(data), m_at(data) {}
    // Copies the bytes instead of casting the pointer, since a DWORD or a string may start at an
    // address not aligned for its type. The position moves by the size of T, so the type chosen by
    // the caller decides where the next field begins.
    template <class T> T Read() {
        T value;
        memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    // A first word of 0xFFFF announces a number in the next word: 0xFFFF, 0x0080 gives "#128".
    // Otherwise the words are characters up to a null. A first word of 0 is an empty string and
    // uses up just that word, which is also how an absent menu or class is stored.
    std::wstring ReadSzOrOrdinal() {
        WORD first = Read<WORD>();
        if (first == 0xFFFF)
            return L"#" + std::to_wstring(Read<WORD>());
        std::wstring text;
        for (WORD c = first; c; c = Read<WORD>())
            text += static_cast<wchar_t>(c);
        return text;
    }
    // Rounds the offset up to a multiple of 4: 26 becomes (26 + 3) & ~3 = 28, while 28 stays 28.
    void AlignToDword() { m_at = m_base + ((m_at - m_base + 3) & ~3); }

private:
    const BYTE* m_base;
    const BYTE* m_at;
};

// The point size stays 0 and the face empty for a template without DS_SETFONT; found tells a
// missing resource from an empty dialog.
struct Loaded {
    bool found = false;
    Dialog dialog;
    WORD pointSize = 0;
    std::wstring face;
};

// Walks the template in the order of its layout: fixed header, three strings, optional font, then
// the controls. Every field has to be read even if its value is dropped, because the next one is
// found only by its position.
Loaded LoadDialogTemplate(WORD id) {
    Loaded out;
    // Resource type 5 is RT_DIALOG. Each of the three steps passes a null on, so the single test
    // of data covers a missing resource as well as a failed load.
    HRSRC info = FindResourceA(ResourceModule(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
    HGLOBAL handle = info ? LoadResource(ResourceModule(), info) : nullptr;
    const auto* data = handle ? static_cast<const BYTE*>(LockResource(handle)) : nullptr;
    if (!data)
        return out;
    out.found = true;
    TemplateReader reader(data);
    Dialog& d = out.dialog;
    d.id = id;
    d.style = reader.Read<DWORD>();
    reader.Read<DWORD>(); // extended style
    const WORD count = reader.Read<WORD>();
    reader.Read<short>(); // x
    reader.Read<short>(); // y
    d.cx = reader.Read<short>();
    d.cy = reader.Read<short>();
    // Menu and class vary in length, so they have to be parsed, not skipped by a fixed size, to
    // reach the caption.
    reader.ReadSzOrOrdinal(); // menu
    reader.ReadSzOrOrdinal(); // class
    d.caption = reader.ReadSzOrOrdinal();
    // The font fields exist only when this style bit is set. Reading them without it would take
    // the first control's bytes for a font and shift everything after.
    if (d.style & DS_SETFONT) {
        out.pointSize = reader.Read<WORD>();
        out.face = reader.ReadSzOrOrdinal();
    }
    for (WORD i = 0; i < count; ++i) {
        // Each control starts on a DWORD boundary, but the strings before it end on any WORD, so
        // up to two bytes of padding may lie between.
        reader.AlignToDword();
        Item item;
        item.style = reader.Read<DWORD>();
        reader.Read<DWORD>(); // extended style
        item.x = reader.Read<short>();
        item.y = reader.Read<short>();
        item.cx = reader.Read<short>();
        item.cy = reader.Read<short>();
        item.id = reader.Read<WORD>();
        item.cls = reader.ReadSzOrOrdinal();
        item.text = reader.ReadSzOrOrdinal();
        reader.Read<WORD>(); // no creation data
        d.items.push_back(item);
    }
    return out;
}

constexpr DWORD kPage = WS_CHILD | DS_SETFONT; // a child dialog, not visible when created

// The order of the controls counts: they are compared by index, and the same order sets the tab
// order in the running dialog. An id missing from a template fails as a difference in count or in
// the item at that place.
const Dialog kDialogs[] = {
    {IDD_SHEET,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     230,
     164,
     L"MORVEL LIST 設定",
     {
         {IDOK, kButton, L"OK", 7, 125, 60, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
         {IDCANCEL, kButton, L"CANCEL", 7, 143, 60, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON},
         {IDC_PAGETREE, L"SYSTREEVIEW32", L"Tree1", 7, 7, 60, 113,
          kChild | WS_BORDER | WS_TABSTOP | TVS_SHOWSELALWAYS},
         {IDC_PAGEFRAME, kStatic, L"", 73, 7, 150, 150, kChild | SS_BLACKFRAME},
     }},
    {IDD_OPTIONS,
     kPage,
     150,
     150,
     L"",
     {
         {kNoId, kButton, L"オプション", 0, 0, 150, 122, kGroupBox},
         {IDC_BUTTONHOOK, kButton, L"WINAMPのボタンをフックする", 10, 20, 100, 10, kCheckBox},
         {IDC_AUTOSHOW, kButton, L"自動で隠す", 10, 38, 50, 10, kCheckBox},
         {IDC_SHOWPICTURE, kButton, L"JPG画像をミニブラウザで表示する", 10, 57, 117, 10, kCheckBox},
         {IDC_WINAMPTIME, kButton, L"Winamp 時間補正", 10, 76, 68, 10, kCheckBox},
         {IDC_WINAMPCURSOR, kButton, L"Winampのカーソルを利用しない", 10, 95, 107, 10, kCheckBox},
     }},
    {IDD_DISPLAY,
     kPage,
     150,
     150,
     L"",
     {
         {kNoId, kButton, L"表示設定", 0, 0, 150, 135, kGroupBox},
         {kNoId, kStatic, L"複数のアーティストが混在している時", 10, 15, 107, 8, kLabel},
         {IDC_PRINTFORM, kComboBox, L"", 40, 25, 95, 91, kDropDownList},
         {kNoId, kStatic, L"アーティストが単一の時", 10, 55, 70, 8, kLabel},
         {IDC_PRINTFORM2, kComboBox, L"", 40, 65, 95, 60, kDropDownList},
         {kNoId, kStatic, L"フォント・サイズ", 10, 95, 46, 8, kLabel},
         {IDC_FONTSIZE, kComboBox, L"", 40, 105, 30, 60, kDropDownList},
     }},
    {IDD_ABOUT,
     kPage,
     150,
     150,
     L"",
     {
         {kNoId, kButton, L"ABOUT", 0, 0, 150, 149, kGroupBox},
         {kNoId, kStatic, L"Morvel List", 36, 24, 34, 8, kLabel},
         {IDC_VERSION, kStatic, L"Version 0.00", 76, 24, 37, 8, kLabel},
         {kNoId, kStatic, L"Morvel List project", 40, 37, 71, 8, kLabel},
         {kNoId, kStatic, L"team", 65, 51, 21, 8, kLabel},
         {kNoId, kStatic, L"#111", 29, 79, 93, 35, kChild | WS_BORDER | SS_BITMAP},
         {IDC_HOMEPAGE, kStatic, L"https://mvl.example/", 38, 118, 75, 8,
          kChild | SS_LEFT | SS_NOTIFY},
     }},
};

class DialogTemplateTest : public ::testing::TestWithParam<Dialog> {};

TEST_P(DialogTemplateTest, MatchesItsTable) {
    const Dialog& want = GetParam();
    Loaded got = LoadDialogTemplate(want.id);
    ASSERT_TRUE(got.found);
    EXPECT_EQ(got.dialog.style, want.style);
    EXPECT_EQ(got.dialog.cx, want.cx);
    EXPECT_EQ(got.dialog.cy, want.cy);
    EXPECT_EQ(got.dialog.caption, want.caption);
    // Size and face are the same for all the dialogs, so they are checked here and not kept in the
    // table.
    EXPECT_EQ(got.pointSize, 9);
    EXPECT_EQ(got.face, L"ＭＳ Ｐゴシック");
    // Must stop the test on a difference, since the loop below indexes the loaded items by the
    // length of the expected list.
    ASSERT_EQ(got.dialog.items.size(), want.items.size());
    for (size_t i = 0; i < want.items.size(); ++i) {
        // Works on a copy, which is brought to the table's spelling: "Button" becomes "BUTTON" and
        // then "#128", "SysTreeView32" becomes "SYSTREEVIEW32", and "#128" stays as it is.
        Item item = got.dialog.items[i];
        // A class given by name may be stored as text (in capitals) or, for
        // the predefined classes, as their atom; both make the same control.
        for (wchar_t& c : item.cls)
            c = static_cast<wchar_t>(towupper(c));
        if (item.cls == L"BUTTON")
            item.cls = kButton;
        else if (item.cls == L"STATIC")
            item.cls = kStatic;
        else if (item.cls == L"COMBOBOX")
            item.cls = kComboBox;
        EXPECT_EQ(item, want.items[i]) << "control " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTemplateTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<Dialog>& param) {
                             // GoogleTest requires unique names of letters and digits; the
                             // resource id supplies both.
                             return "Dialog" + std::to_string(param.param.id);
                         });

} // namespace
