// What the user sees: the main window's layout, the status texts while moving through a menu,
// and every dialog placed over the main window in its grey 3D look (with screenshots).
#include "provio/tests/provio_fixture.h"
#include "testing/harness/class_style.h"

#include <algorithm>
#include <functional>

namespace provio_test {
namespace {

class LookTest : public ProvioTest {
protected:
    void SetUp() override {
        UseShippedTable();
        Start();
    }
    std::string StatusText() const {
        for (HWND child : wt::Children(main, "Static")) {
            RECT r = wt::WindowRect(child);
            if (r.right - r.left == 390) return wt::Text(child);
        }
        return "(no status line)";
    }
    POINT ClientOrigin(HWND control) const {
        RECT r = wt::WindowRect(control);
        POINT p{r.left, r.top};
        ScreenToClient(main, &p);
        return p;
    }
    // Opens a dialog with a command, checks its place and look, saves a screenshot, cancels it.
    void CheckDialog(int command, const std::string& title, int verticalOffset = 0,
                     const std::function<void(HWND)>& more = nullptr) {
        SCOPED_TRACE(title);
        Command(command);
        HWND dialog = WaitDialog(title);
        ASSERT_NE(dialog, nullptr);
        wt::Painted(dialog);
        const RECT d = wt::WindowRect(dialog);
        const RECT m = wt::WindowRect(main);
        // Centred over the main window and just below its menu bar, but never off the screen.
        EXPECT_EQ(d.left, std::max(0L, m.left + ((m.right - m.left) - (d.right - d.left)) / 2));
        EXPECT_EQ(d.top,
                  std::max(0L, m.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                                   GetSystemMetrics(SM_CYFRAME) + verticalOffset));
        // The grey look: the dialog's face between its controls is light grey.
        RECT client = wt::ClientRect(dialog);
        POINT corner{client.right - 3, client.bottom - 3};
        ClientToScreen(dialog, &corner);
        EXPECT_TRUE(wt::ScreenPixelBecomes({corner.x, corner.y}, 0xC0C0C0u));
        Screenshot(title.substr(0, title.find(' ')));
        if (more) more(dialog);
        HWND cancel = wt::Control(dialog, IDCANCEL);
        Press(dialog, cancel && wt::IsEnabled(cancel) ? IDCANCEL : IDOK);
    }
};

// The width of a text in the lists' font, bold "Helv" at 8 points.
int BoldHelvWidth(const std::string& text) {
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE,
                             FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
    HGDIOBJ old = SelectObject(screen, font);
    SIZE size = {};
    GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return size.cx;
}

TEST_F(LookTest, TheMainWindowIsLaidOutAsDrawn) {
    const RECT window = wt::WindowRect(main);
    EXPECT_EQ(window.right - window.left, 525);
    EXPECT_EQ(window.bottom - window.top, 386);
    EXPECT_EQ(ClientOrigin(EnglishList()).x, 26);
    EXPECT_EQ(ClientOrigin(EnglishList()).y, 65);
    EXPECT_EQ(ClientOrigin(GermanList()).y, 197);
    EXPECT_EQ(ClientOrigin(wt::Control(main, IDC_SCROLLBAR)).x, 483);
    EXPECT_EQ(wt::ClassOf(wt::Control(main, IDC_SCROLLBAR)), "ScrollBar");
    // The two labels over the lists, 51 pixels wide, show their bold captions whole.
    for (int id : {IDC_LABEL_ENGLISH, IDC_LABEL_GERMAN}) {
        HWND label = wt::Control(main, id);
        EXPECT_EQ(wt::WindowRect(label).right - wt::WindowRect(label).left, 51) << id;
        EXPECT_LE(BoldHelvWidth(wt::Text(label)), 51) << wt::Text(label);
    }
    EXPECT_EQ(wt::Text(wt::Control(main, IDC_LABEL_ENGLISH)), "Englisch");
    EXPECT_EQ(wt::Text(wt::Control(main, IDC_LABEL_GERMAN)), "Deutsch");
    EXPECT_EQ(Counter(), std::to_string(ReadTable(TablePath()).size()));
    EXPECT_EQ(wt::ListCount(EnglishList()), 8);
    // The band behind the toolbar and the window face are light grey.
    POINT face{8, 330};
    ClientToScreen(main, &face);
    EXPECT_TRUE(wt::ScreenPixelBecomes({face.x, face.y}, 0xC0C0C0u));
    // The sunken frames draw on their parent's device context and reserve 10 window bytes.
    const HWND frame = wt::Children(main, "QX_3DBorder").at(0);
    EXPECT_EQ(wt::ClassStyleOf(frame),
              (wt::ClassStyle{CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS, 10}));
    Screenshot("main");
}

TEST_F(LookTest, MovingThroughAMenuShowsTheStatusTexts) {
    wt::Activate(main);
    wt::PressKey('S', false, false, true);
    EXPECT_TRUE(wt::WaitUntil([&] { return StatusText() == "Einen Datensatz suchen"; }, 3000))
        << StatusText();
    wt::PressKey(VK_DOWN);
    EXPECT_TRUE(wt::WaitUntil(
        [&] {
            return StatusText() ==
                   "Das n\xE4"
                   "chste Sprichwort suchen";
        },
        3000))
        << StatusText();
    wt::PressKey(VK_LEFT);
    EXPECT_TRUE(
        wt::WaitUntil([&] { return StatusText() == "Daten in die Zwischenablage kopieren"; }, 3000))
        << StatusText();
    wt::PressKey(VK_UP);
    EXPECT_TRUE(wt::WaitUntil([&] { return StatusText() == "Gruppenzuordnungen l\xF6schen"; }, 3000))
        << StatusText();
    Screenshot("menu");
    wt::PressKey(VK_ESCAPE);
    wt::PressKey(VK_ESCAPE);
    EXPECT_TRUE(wt::WaitUntil([&] { return StatusText().empty(); }, 3000)) << StatusText();
}

TEST_F(LookTest, EveryDialogSitsOverTheMainWindowInGrey) {
    CheckDialog(IDM_OPTIONS, "Optionen");
    CheckDialog(IDM_COPYRIGHT, "Copyright", 0, [](HWND dialog) {
        EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_COPYRIGHT_LINE1)), "Provio f\xFCr Windows V1.0");
        EXPECT_FALSE(wt::Text(wt::Control(dialog, IDC_COPYRIGHT_LINE2)).empty());
    });
    CheckDialog(IDM_SEARCH, "Suchen", 80);
    CheckDialog(IDM_NEW, "Neues Sprichwort");
    SelectLine(1);
    CheckDialog(IDM_EDIT, "Sprichwort editieren");
    CheckDialog(IDM_DELETE_GROUPS, "Gruppen l\xF6schen");
    SelectLine(2);
    Command(IDM_FLAG);
    CheckDialog(IDM_CLEANUP, "Bereinigen");
    SelectLine(0);
    Command(IDM_NEXT_BOOKMARK);
    SelectLine(3);
    Command(IDM_NEXT_BOOKMARK);
    CheckDialog(IDM_TASK1, "Bestimmen der Frage");
}

}  // namespace
}  // namespace provio_test
