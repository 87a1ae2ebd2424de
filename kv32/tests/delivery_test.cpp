// Handing characters and texts to the application in use: a small target window logs the
// keystrokes it receives, the clipboard shows what the table put there.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "kv32/tests/key_target.h"
#include "kv32/tests/table_session.h"

namespace kv32_test {
namespace {

using kv32_test::SettingWrite;

// kRtfHead, the character set number, a space, the face name, kRtfBody, the character and a
// closing brace make up the whole expected payload. For character set 0 and Arial this gives
// "...\fcharset0 Arial;}}\sectd\pard\plain\f0 " followed by the character and "}".
const char kRtfHead[] = "{\\rtf1\\ansi {\\fonttbl{\\f0\\fcharset";
const char kRtfBody[] = ";}}\\sectd\\pard\\plain\\f0 ";

// Holds one line of the target's keys.log. down is true for a 'D' line, and key and scanCode are
// the two hex fields.
struct LoggedKey {
    bool down;
    unsigned key;
    unsigned scanCode;
};

// Each test gets a fresh temporary directory. It serves as the target's working directory, where
// the target writes keys.log. Only the tests that call StartTarget have a target.
class TableDelivery : public ::testing::Test {
protected:
    wt::TempDir dir;
    kv32_test::SavedSection section;
    std::unique_ptr<wt::Program> target;
    HWND targetWindow = nullptr;

    void StartTarget() {
        target = std::make_unique<wt::Program>(
            wt::Program::Start(wt::BinPath("kv32_key_target.exe"), "", dir.Path()));
        // Waits for the window with the target's caption that belongs to the started process.
        // Activating it makes it the application the table delivers to.
        targetWindow = wt::WaitForWindow("Zielanwendung", target->Pid());
        ASSERT_NE(targetWindow, nullptr);
        wt::Activate(targetWindow);
    }

    std::vector<LoggedKey> KeyLog() const {
        std::vector<LoggedKey> keys;
        // A log that has not been written yet reads as no keys, so polling can start before the
        // first keystroke.
        std::istringstream lines(dir.Exists("keys.log") ? dir.Read("keys.log") : "");
        std::string line;
        while (std::getline(lines, line)) {
            char kind = 0;
            unsigned key = 0, scan = 0;
            // Any line without all three fields is dropped.
            if (std::sscanf(line.c_str(), "%c %x %x", &kind, &key, &scan) == 3)
                keys.push_back({kind == 'D', key, scan});
        }
        return keys;
    }

    // The logged keys from the first press of a key on.
    std::vector<LoggedKey> KeysFrom(unsigned firstKey) const {
        std::vector<LoggedKey> keys = KeyLog();
        // Keys before the first press of firstKey are cut off, and later presses of it stay in the
        // list. The result is empty when that key never went down.
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i].down && keys[i].key == firstKey)
                return std::vector<LoggedKey>(keys.begin() + static_cast<std::ptrdiff_t>(i), keys.end());
        return {};
    }

    // Debian's unrtf reads a payload back as HTML; false when it is not installed.
    bool ReadBack(const std::string& rtf, std::string& html) const {
        dir.Write("payload.rtf", rtf);
        // Runs the tool in dir, where payload.rtf was just written. When the tool cannot be run,
        // the caller skips its read-back checks instead of failing.
        if (kv32_test::RunHostTool("Z:\\usr\\bin\\unrtf --html payload.rtf", dir, html)) return true;
        printf("unrtf is not installed: the payload is not read back\n");
        return false;
    }

    std::string TargetText() const { return wt::Text(wt::Control(targetWindow, IDC_KEY_TARGET_EDIT)); }

    // The selected entry of the font list as face name and character set.
    static std::pair<std::string, int> SelectedFont(HWND table) {
        HWND list = wt::Control(table, IDC_FONT_LIST);
        std::string entry = wt::ListItems(list).at(static_cast<size_t>(wt::ListSelection(list)));
        int charSet = 0;
        size_t mark = entry.find("\xA0/");
        if (mark != std::string::npos)
            charSet = entry[mark + 2] == 's' ? 2 : entry[mark + 2] == 'o' ? 255 : 128;
        // When the entry has no no-break space, find returns npos and the whole entry is the face.
        return {entry.substr(0, entry.find('\xA0')), charSet};
    }
};

TEST_F(TableDelivery, RichTextPutsTheCharacterWithItsFontOnTheClipboardAndPastes) {
    SettingWrite("RTF-Info", "YES");
    SettingWrite("Facename", "Arial");
    StartTarget();
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    table.Bring();
    auto [face, charSet] = SelectedFont(table.Window());
    EXPECT_EQ(face, "Arial");
    // Arial's entry carries no mark, so the payload must name fcharset0.
    EXPECT_EQ(charSet, 0);
    // A known text that the delivery has to replace, so a stale clipboard cannot pass the checks.
    wt::SetClipboardText("vorher");

    wt::PressKey(VK_RETURN);
    // The clipboard is read only once the target pasted: reading it earlier could keep the
    // target from opening it.
    EXPECT_TRUE(wt::WaitUntil([&] { return TargetText() == "\xA9"; }, 5000)) << TargetText() << "\n"
                                                                             << dir.Read("keys.log");
    // This is the payload for Arial at character set 0 with the delivered character as its body.
    std::string expected = kRtfHead + std::to_string(charSet) + " " + face + kRtfBody + "\xA9}";
    EXPECT_EQ(wt::ClipboardData("Rich Text Format"), expected);
    EXPECT_EQ(wt::ClipboardText(), "\xA9");
    // Delivering the character also minimizes the table.
    EXPECT_TRUE(IsIconic(table.Window()));
    // The target pastes on Insert going down; its log gets the releases after that.
    EXPECT_TRUE(wt::WaitUntil([&] {
        std::vector<LoggedKey> keys = KeysFrom(0x10);
        return !keys.empty() && !keys.back().down && keys.back().key == 0x10;
    }));
    std::vector<LoggedKey> keys = KeysFrom(0x10);
    // Shift down, Insert down, Insert up, Shift up: 0x10 and 0x2D are the virtual-key codes of
    // Shift and Insert.
    ASSERT_GE(keys.size(), 4u);
    EXPECT_TRUE(keys[0].down && keys[0].key == 0x10);
    EXPECT_TRUE(keys[1].down && keys[1].key == 0x2D);
    EXPECT_TRUE(!keys[2].down && keys[2].key == 0x2D);
    EXPECT_TRUE(!keys[3].down && keys[3].key == 0x10);
    // A real RTF reader finds the font (it drops unescaped bytes from 128 up).
    std::string html;
    if (ReadBack(expected, html)) {
        EXPECT_NE(html.find("<font face=\"" + face + "\">"), std::string::npos) << html;
    }

    // Backslash and braces are escaped in the rich text, the plain text holds them as they are.
    for (char special : {'\\', '{', '}'}) {
        table.Bring();
        // The test relies on the typed character selecting its cell before Enter delivers it.
        wt::TypeText(std::string(1, special));
        // This is the length before Enter. Growth past it shows that the paste arrived, whatever
        // the target held before.
        size_t pasted = TargetText().size();
        wt::PressKey(VK_RETURN);
        EXPECT_TRUE(wt::WaitUntil([&] { return TargetText().size() > pasted; }, 5000)) << special;
        // The payload puts a backslash before the character. For the brace the body ends in "\{}".
        std::string escaped =
            kRtfHead + std::to_string(charSet) + " " + face + kRtfBody + "\\" + special + "}";
        EXPECT_EQ(wt::ClipboardData("Rich Text Format"), escaped) << special;
        EXPECT_EQ(wt::ClipboardText(), std::string(1, special));
        if (ReadBack(escaped, html)) {
            EXPECT_NE(html.find("<font face=\"" + face + "\">" + special + "</font>"), std::string::npos)
                << html;
        }
    }
    // The first character and the three special ones arrived in the order they were delivered.
    EXPECT_EQ(TargetText(), "\xA9\\{}");

    // Ctrl+S chooses the symbol face: its list marks give character set 2.
    table.Bring();
    wt::PressKey('S', true);
    // Typing "a" selects code 0x61, which is then delivered in the Symbol face.
    wt::TypeText("a");
    auto [symbolFace, symbolCharSet] = SelectedFont(table.Window());
    EXPECT_EQ(symbolFace, "Symbol");
    EXPECT_EQ(symbolCharSet, 2);
    wt::Screenshot("kv32-symbol");
    wt::PressKey(VK_RETURN);
    // The four earlier characters plus "a" make five.
    EXPECT_TRUE(wt::WaitUntil([&] { return TargetText().size() == 5; }, 5000));
    EXPECT_EQ(TargetText(), "\xA9\\{}a");
    // Only the character set and the face change; the body stays the plain "a".
    std::string symbol = kRtfHead + std::to_string(symbolCharSet) + " " + symbolFace + kRtfBody + "a}";
    EXPECT_EQ(wt::ClipboardData("Rich Text Format"), symbol);
}

TEST_F(TableDelivery, LosingTheActivationSendsTheTableToTheTaskbar) {
    StartTarget();
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    table.Bring();
    ASSERT_FALSE(IsIconic(table.Window()));
    // Activating another window is enough to trigger this; no key is pressed.
    wt::Activate(targetWindow);
    EXPECT_TRUE(wt::WaitUntil([&] { return IsIconic(table.Window()) != FALSE; }, 3000));
}

TEST_F(TableDelivery, EnterAndEscapeInTheFontListOnlyLeaveIt) {
    StartTarget();
    kv32_test::Table table(dir);
    HWND window = table.Window();
    ASSERT_NE(window, nullptr);
    HWND list = wt::Control(window, IDC_FONT_LIST);
    DWORD thread = GetWindowThreadProcessId(window, nullptr);
    // GetGUIThreadInfo reports the focus of the table's thread, which GetFocus called in the
    // test's own thread would not show.
    auto focus = [&] {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(thread, &info);
        return info.hwndFocus;
    };
    for (WORD key : {VK_ESCAPE, VK_RETURN}) {
        table.Bring();
        wt::SetClipboardText("vorher");
        // Ctrl+F puts the focus into the font list.
        wt::PressKey('F', true);
        EXPECT_TRUE(wt::WaitUntil([&] { return focus() == list; }, 3000));
        wt::PressKey(key);  // leaves the dropped list at once
        EXPECT_TRUE(wt::WaitUntil([&] { return focus() == window; }, 3000)) << key;
        wt::Handled(window);
        // The table stays up and the clipboard keeps "vorher", so neither key delivered anything.
        EXPECT_FALSE(IsIconic(window)) << key;
        EXPECT_EQ(wt::ClipboardText(), "vorher") << key;
    }
}

TEST_F(TableDelivery, AltCodeIsTypedOnTheKeypad) {
    // With rich text off, the character arrives as an Alt code typed on the keypad.
    SettingWrite("RTF-Info", "NO");
    StartTarget();
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    table.Bring();
    wt::PressKey(VK_NEXT);
    wt::PressKey(VK_END);  // code 255
    wt::PressKey(VK_RETURN);
    EXPECT_TRUE(wt::WaitUntil(
        [&] {
            std::vector<LoggedKey> keys = KeysFrom(0x12);
            return !keys.empty() && !keys.back().down && keys.back().key == 0x12;
        },
        3000));
    std::vector<LoggedKey> keys = KeysFrom(0x12);
    // Code 255 is typed as four digits with a leading zero, Alt+0255. Each digit has its keypad
    // scan code in scanCodes.
    const unsigned digits[4] = {0, 2, 5, 5};
    const unsigned scanCodes[4] = {0x52, 0x50, 0x4C, 0x4C};
    // Alt down, four down and up pairs, then Alt up: 1 + 8 + 1 = 10 keys.
    ASSERT_EQ(keys.size(), 10u);
    for (int i = 0; i < 4; ++i) {
        const LoggedKey& down = keys[1 + 2 * i];
        const LoggedKey& up = keys[2 + 2 * i];
        // 0x60 plus the digit is the virtual key of that keypad digit.
        EXPECT_TRUE(down.down && down.key == 0x60 + digits[i] && down.scanCode == scanCodes[i]) << i;
        EXPECT_TRUE(!up.down && up.key == 0x60 + digits[i] && up.scanCode == scanCodes[i]) << i;
    }
    // keys[9], the tenth key, must be the release of Alt (0x12).
    EXPECT_TRUE(!keys[9].down && keys[9].key == 0x12);
    EXPECT_TRUE(IsIconic(table.Window()));
}

TEST_F(TableDelivery, ADoubleClickDeliversTheCellUnderThePointer) {
    SettingWrite("RTF-Info", "NO");
    StartTarget();
    kv32_test::Table table(dir);
    HWND window = table.Window();
    ASSERT_NE(window, nullptr);
    table.Bring();
    RECT client = wt::ClientRect(window);
    // This uses the grid's cell size, the client width less 24 over 32 and the height less 64 over
    // 8. Code 65 is column 65 % 32 = 1 and one row below the first row at y = 60. Adding 3 lands
    // inside the cell.
    int x = 12 + 1 * ((client.right - 24) / 32) + 3;  // code 65: column 1, row 2
    int y = 60 + 1 * ((client.bottom - 64) / 8) + 3;
    // The second click just inside the double-click interval by its message time, however
    // long the clicks take to arrive.
    const DWORD now = GetTickCount();
    // The two message times are GetDoubleClickTime() - 1 ms apart.
    wt::ClickAtTime(window, x, y, now - (GetDoubleClickTime() - 1));
    wt::ClickAtTime(window, x, y, now);
    EXPECT_TRUE(wt::WaitUntil(
        [&] {
            std::vector<LoggedKey> keys = KeysFrom(0x12);
            // The wait ends at the tenth key, the release of Alt that ends the keypad code.
            return keys.size() >= 10 && !keys[9].down && keys[9].key == 0x12;
        },
        5000));
    std::vector<LoggedKey> keys = KeysFrom(0x12);
    ASSERT_GE(keys.size(), 10u);
    // Code 65 is typed as 0065.
    const unsigned digits[4] = {0, 0, 6, 5};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(keys[1 + 2 * i].key, 0x60 + digits[i]) << i;
}

std::string Weekday(int day) {
    const char* names[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                           "Donnerstag", "Freitag", "Samstag"};
    // day follows SYSTEMTIME's wDayOfWeek, where 0 is Sunday.
    return names[day];
}
std::string Month(int month) {
    const char* names[] = {"Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // wMonth runs from 1, hence the index month - 1.
    return names[month - 1];
}
std::string LongDate(const SYSTEMTIME& t) {
    char text[64];
    // "%2d" pads a one-digit day with a space, so day 5 gives " 5.".
    std::snprintf(text, sizeof text, "%s, den %2d. %s %d", Weekday(t.wDayOfWeek).c_str(), t.wDay,
                  Month(t.wMonth).c_str(), t.wYear);
    return text;
}
std::string Time(const SYSTEMTIME& t) {
    char text[16];
    // The hour is padded with a space and the minutes and seconds with zeros. For example, 9:05:03
    // gives " 9:05:03", so every time text has the same width.
    std::snprintf(text, sizeof text, "%2d:%02d:%02d", t.wHour, t.wMinute, t.wSecond);
    return text;
}

TEST_F(TableDelivery, GeneratedTextsArePastedThroughTheClipboard) {
    // Only the first name of the B contact is set; its tail keeps the fallback.
    SettingWrite("Kontakt-Vorname-B", "Anna");
    StartTarget();
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);

    std::string weekdays, months, numbers;
    // Each expected list entry ends in a tab and CR LF. The numbers run from 1 to 30, each
    // followed by a period.
    for (int i = 0; i < 7; ++i) weekdays += Weekday(i) + "\t\r\n";
    for (int i = 1; i <= 12; ++i) months += Month(i) + "\t\r\n";
    for (int i = 1; i <= 30; ++i) numbers += std::to_string(i) + ".\t\r\n";

    struct Case {
        WORD key;
        bool ctrl;
        std::function<bool(const std::string&, const SYSTEMTIME&, const SYSTEMTIME&)> matches;
    };
    auto is = [](std::string text) {
        return [text](const std::string& clip, const SYSTEMTIME&, const SYSTEMTIME&) {
            return clip == text;
        };
    };
    // clang-format off
    const Case cases[] = {
        {VK_F2, false, [](const std::string& clip, const SYSTEMTIME& a, const SYSTEMTIME& b) {
             // Either reading is accepted, in case the date changes between them.
             return clip == LongDate(a) || clip == LongDate(b);
         }},
        {VK_F3, false, [](const std::string& clip, const SYSTEMTIME& a, const SYSTEMTIME& b) {
             // Time texts of equal width compare in time order as strings, so a time between the
             // two readings also matches.
             return clip == Time(a) || clip == Time(b) || (clip > Time(a) && clip < Time(b));
         }},
        {VK_F7, false, is(weekdays)},
        {VK_F8, false, is(months)},
        {'3', true, is(numbers)},
        {'B', true, is("Anna Mustermann\r\nMusterweg 1\r\n12345 Musterstadt\r\nTel. 01234 567890")},
    };
    // clang-format on
    for (const Case& c : cases) {
        table.Bring();
        wt::SetClipboardText("vorher");
        SYSTEMTIME before, after;
        size_t pasted = TargetText().size();
        // The time is read just before the key press so that the delivered time falls between
        // before and after.
        GetLocalTime(&before);
        wt::PressKey(c.key, c.ctrl);
        EXPECT_TRUE(wt::WaitUntil([&] { return TargetText().size() > pasted; }, 5000))
            << "key " << c.key;
        GetLocalTime(&after);
        std::string clip = wt::ClipboardText();
        EXPECT_TRUE(c.matches(clip, before, after)) << "key " << c.key << ": [" << clip << "]";
        // Each delivery minimizes the table, and the next case brings it back.
        EXPECT_TRUE(wt::WaitUntil([&] { return IsIconic(table.Window()) != FALSE; }, 3000)) << c.key;
    }
    // With Ctrl held, the numbered list went in by Ctrl+V; the others by Shift+Insert.
    bool ctrlV = false;
    // 0x56 is the virtual key of V. A press of it anywhere in the log counts.
    for (const LoggedKey& key : KeyLog()) ctrlV |= key.down && key.key == 0x56;
    EXPECT_TRUE(ctrlV);
    // The last entry of the numbered list shows that the whole list reached the target.
    EXPECT_TRUE(
        wt::WaitUntil([&] { return TargetText().find("30.\t\r\n") != std::string::npos; }, 3000));
}

}  // namespace
}  // namespace kv32_test
