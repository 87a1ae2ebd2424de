// The faces the programs ask for by name exist in the test prefix: a program asking for "Arial"
// or "Symbol" gets that face, not the first font at hand, and the title bar draws its buttons
// with Marlett's glyphs instead of the letters that stand for them.
#include "testing/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Face {
    std::string name;  // the face the text was drawn with
    TEXTMETRICA metrics{};
};

Face Resolve(const char* requested, int height, BYTE charset = DEFAULT_CHARSET) {
    LOGFONTA wanted = {};
    wanted.lfHeight = height;
    wanted.lfCharSet = charset;
    lstrcpynA(wanted.lfFaceName, requested, LF_FACESIZE);
    HFONT font = CreateFontIndirectA(&wanted);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    Face face;
    char name[LF_FACESIZE] = {};
    GetTextFaceA(dc, LF_FACESIZE, name);
    face.name = name;
    GetTextMetricsA(dc, &face.metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return face;
}

// Advance widths of some characters at an em of 1000 pixels: the metrics that make a face a
// stand-in for the one asked for (texts break and fit where they were laid out).
std::vector<int> Advances(const char* requested, const std::string& characters) {
    LOGFONTA wanted = {};
    wanted.lfHeight = -1000;
    wanted.lfCharSet = ANSI_CHARSET;
    lstrcpynA(wanted.lfFaceName, requested, LF_FACESIZE);
    HFONT font = CreateFontIndirectA(&wanted);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    std::vector<int> widths;
    for (char c : characters) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, &c, 1, &size);
        widths.push_back(size.cx);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return widths;
}

TEST(HarnessFontsTest, TheFacesTheProgramsNameResolveToThemselves) {
    struct Case {
        const char* face;
        BYTE charset;
        bool symbol;  // carries symbols in place of letters
    };
    const Case cases[] = {
        {"Arial", ANSI_CHARSET, false},       {"Times New Roman", ANSI_CHARSET, false},
        {"Courier New", ANSI_CHARSET, false}, {"MS Sans Serif", ANSI_CHARSET, false},
        {"Tahoma", ANSI_CHARSET, false},      {"Symbol", SYMBOL_CHARSET, true},
        {"Wingdings", SYMBOL_CHARSET, true},  {"Marlett", SYMBOL_CHARSET, true},
    };
    for (const Case& c : cases) {
        for (BYTE charset : {BYTE(DEFAULT_CHARSET), c.charset}) {
            Face face = Resolve(c.face, -16, charset);
            EXPECT_STREQ(face.name.c_str(), c.face) << "asked for " << c.face;
            EXPECT_EQ(face.metrics.tmCharSet == SYMBOL_CHARSET, c.symbol) << c.face;
        }
    }
}

TEST(HarnessFontsTest, ArialTimesAndCourierKeepTheirMetrics) {
    // Per mille of the em: W, i, blank and m.
    struct Case {
        const char* face;
        std::vector<int> advances;
    };
    const Case cases[] = {
        {"Arial", {944, 222, 278, 833}},
        {"Times New Roman", {944, 278, 250, 778}},
        {"Courier New", {600, 600, 600, 600}},
    };
    for (const Case& c : cases) {
        std::vector<int> advances = Advances(c.face, "Wi m");
        ASSERT_EQ(advances.size(), c.advances.size());
        for (size_t i = 0; i < advances.size(); ++i)
            EXPECT_NEAR(advances[i], c.advances[i], 1) << c.face << ", character " << i;
    }
}

// A window of the test's own, with a title bar that has a minimise, a maximise and a close box.
class TitleBarWindow {
public:
    TitleBarWindow() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        windowClass.lpszClassName = "HarnessTitleBar";
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(WS_EX_TOPMOST, "HarnessTitleBar", "", WS_OVERLAPPEDWINDOW, 200, 200,
                                  320, 160, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ShowWindow(window_, SW_SHOW);
        SetForegroundWindow(window_);
        UpdateWindow(window_);
    }
    ~TitleBarWindow() { DestroyWindow(window_); }
    HWND Handle() const { return window_; }
    // Handles the window's pending messages (it belongs to the test's own thread).
    static void Pump() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

private:
    HWND window_ = nullptr;
};

// The dark pixels of one title-bar button's face, row by row.
struct Glyph {
    int width = 0, height = 0;
    std::vector<bool> dark;
    bool At(int x, int y) const { return dark[static_cast<size_t>(y) * width + x]; }
    int Count() const {
        int n = 0;
        for (bool d : dark) n += d;
        return n;
    }
    // Rows and columns that hold dark pixels: first and last.
    RECT Bounds() const {
        RECT b = {width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y)) {
                    b.left = std::min<LONG>(b.left, x), b.right = std::max<LONG>(b.right, x);
                    b.top = std::min<LONG>(b.top, y), b.bottom = std::max<LONG>(b.bottom, y);
                }
        return b;
    }
    // Dark pixels without a dark twin mirrored across the glyph's vertical middle.
    int AsymmetricPixels() const {
        RECT b = Bounds();
        int n = 0;
        for (int y = b.top; y <= b.bottom; ++y)
            for (int x = b.left; x <= b.right; ++x)
                if (At(x, y) != At(b.left + b.right - x, y)) ++n;
        return n;
    }
};

uint32_t Rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
int Luminance(uint32_t p) { return (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF)) / 10; }

// The faces of the caption's buttons, left to right: runs of columns that show the button face
// colour.
std::vector<Glyph> CaptionButtons(const RECT& caption) {
    std::vector<uint32_t> pixels = wt::CapturePixels(caption);
    const int width = caption.right - caption.left, height = caption.bottom - caption.top;
    const uint32_t face = Rgb(GetSysColor(COLOR_BTNFACE));
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; };
    auto faceColumn = [&](int x) {
        int n = 0;
        for (int y = 0; y < height; ++y) n += at(x, y) == face;
        return n >= 3;
    };
    std::vector<Glyph> buttons;
    for (int x = 0; x < width;) {
        int end = x;
        while (end < width && faceColumn(end)) ++end;
        if (end - x >= 8) {
            // The longest run of rows that show the face colour there (the window's frame
            // above and below may have it too, beyond the button's dark edges).
            int top = 0, bottom = -1;
            for (int y = 0, runTop = 0; y < height; ++y) {
                bool shows = false;
                for (int gx = x; gx < end; ++gx) shows = shows || at(gx, y) == face;
                if (!shows) {
                    runTop = y + 1;
                } else if (y - runTop > bottom - top) {
                    top = runTop, bottom = y;
                }
            }
            Glyph g;
            g.width = end - x;
            g.height = bottom - top + 1;
            for (int gy = top; gy <= bottom; ++gy)
                for (int gx = x; gx < end; ++gx)
                    g.dark.push_back(Luminance(at(gx, gy)) < Luminance(face) * 3 / 4);
            buttons.push_back(g);
        }
        x = std::max(end, x + 1);
    }
    return buttons;
}

std::string Picture(const Glyph& g) {
    std::string text;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) text += g.At(x, y) ? '#' : '.';
        text += '\n';
    }
    return text;
}

TEST(HarnessFontsTest, TheTitleBarShowsItsButtons) {
    TitleBarWindow window;
    RECT r = wt::WindowRect(window.Handle());
    POINT client = {0, 0};
    ClientToScreen(window.Handle(), &client);
    RECT caption = {r.left, r.top, r.right, client.y};
    std::vector<Glyph> buttons;
    // The frame is drawn once the window has handled its first messages.
    wt::WaitUntil(
        [&] {
            TitleBarWindow::Pump();
            buttons = CaptionButtons(caption);
            return buttons.size() == 3;
        },
        5000);
    wt::SaveScreenshot(wt::ArtifactDir() + "\\harness-title-bar.bmp");
    ASSERT_EQ(buttons.size(), 3u);
    // Minimise: a short bar at the bottom (without its font: the digit "0").
    const Glyph& minimise = buttons[0];
    RECT bar = minimise.Bounds();
    EXPECT_LE(bar.bottom - bar.top, 2) << Picture(minimise);
    EXPECT_GE(bar.right - bar.left, 4) << Picture(minimise);
    EXPECT_GT(bar.top, minimise.height / 2) << Picture(minimise);
    // Maximise: a hollow square (without its font: the digit "1").
    const Glyph& maximise = buttons[1];
    RECT box = maximise.Bounds();
    EXPECT_GE(box.right - box.left, 5) << Picture(maximise);
    EXPECT_NEAR(box.right - box.left, box.bottom - box.top, 1) << Picture(maximise);
    EXPECT_FALSE(maximise.At((box.left + box.right) / 2, (box.top + box.bottom) / 2))
        << Picture(maximise);
    // Close: a cross, the same mirrored (without its font: the letter "r").
    const Glyph& close = buttons[2];
    RECT cross = close.Bounds();
    EXPECT_GE(cross.right - cross.left, 5) << Picture(close);
    EXPECT_LE(close.AsymmetricPixels(), close.Count() / 10) << Picture(close);
    EXPECT_TRUE(close.At((cross.left + cross.right) / 2, (cross.top + cross.bottom) / 2))
        << Picture(close);
}

}  // namespace
