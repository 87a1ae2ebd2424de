/*
 * Builds and reads provio tables through the engine with the build's scramble key, starts
 * provio.exe in each test's own temporary directory and drives its main window with commands, list
 * messages and keys. The printing half rests on RunHost, which runs a shell script on the host
 * through Wine; the PDF helpers use it to clear, await, read and render the queue's output.
 * RunHost keeps a process-wide folder and a call counter, so each call writes its own script and
 * marker files.
 */
#include "provio/tests/provio_fixture.h"

#include "build_key.h"
#include "provio/engine/lumbra.h"

namespace provio_test {

// Records are appended one at a time from the current field values, and a flagged row is marked
// deleted at index DbCount() - 1, the record just appended; a failed create, open or append ends
// the helper through ASSERT_TRUE.
void WriteTable(const std::string& path, const std::vector<Proverb>& rows) {
    provio::LumbraEngine engine;
    ASSERT_TRUE(
        engine.DbCreate(path, {{"ENGLISCH", 'C', 80}, {"DEUTSCH", 'C', 80}, {"GRUPPE", 'C', 3}}));
    ASSERT_TRUE(engine.DbOpen(path));
    engine.DbSetKey(provio::kBuildScrambleKey);
    for (const Proverb& row : rows) {
        engine.DbSetField("ENGLISCH", row.english);
        engine.DbSetField("DEUTSCH", row.german);
        engine.DbSetField("GRUPPE", row.group);
        ASSERT_TRUE(engine.DbAppend());
        if (row.flagged) engine.DbSetDeleted(engine.DbCount() - 1);
    }
    engine.DbClose();
}

std::vector<Proverb> ReadTable(const std::string& path) {
    provio::LumbraEngine engine;
    std::vector<Proverb> rows;
    // A table that cannot be opened gives an empty vector rather than a failure.
    if (!engine.DbOpen(path)) return rows;
    engine.DbSetKey(provio::kBuildScrambleKey);
    for (int32_t n = 0; n < engine.DbCount(); ++n) {
        const int result = engine.DbRead(n);
        // flagged is true only when DbRead reports kRecordDeleted for the record.
        rows.push_back({engine.DbGetField("ENGLISCH"), engine.DbGetField("DEUTSCH"),
                        engine.DbGetField("GRUPPE"), result == provio::kRecordDeleted});
    }
    return rows;
}

std::vector<Proverb> NumberedProverbs(int count) {
    std::vector<Proverb> rows;
    for (int n = 0; n < count; ++n) {
        rows.push_back(
            {"English " + std::to_string(n), "Deutsch " + std::to_string(n), std::to_string(n % 256)});
    }
    return rows;
}

std::string Line(const std::string& text, bool flagged) {
    // Line("English 3") gives " \tEnglish 3", and Line("English 3", true) gives "*\tEnglish 3".
    return std::string(flagged ? "*" : " ") + "\t" + text;
}

void ProvioTest::SetUp() {
    // The desktop must not be the program's child, or ending the program would end it too.
    wt::ClaimDesktop();
}

void ProvioTest::TearDown() {
    // The screen as the failure left it, before the program ends; not waited for, as the
    // program may be the one that stopped answering.
    if (HasFailure()) wt::Screenshot("provio-" + wt::CurrentTestName() + "-failure");
    program.reset();
}

void ProvioTest::Start() {
    // Wine has a built-in CTL3D32 of its own; the program's own library beside it must win.
    static const bool overridden = [] {
        wt::RegWrite("Software\\Wine\\DllOverrides", "ctl3d32", "native,builtin");
        return true;
    }();
    (void)overridden;
    wt::ClaimDesktop();  // see SetUp
    program.emplace(wt::Program::Start(wt::BinPath("provio.exe"), "", dir.Path()));
    // Waits up to 15 s for a window with the main title and the class TorvaneClass that belongs to
    // this run's process.
    main = wt::WaitForWindow({kMainTitle, "TorvaneClass", program->Pid()}, 15000);
    ASSERT_NE(main, nullptr) << "no main window";
    wt::Handled(main);
}

void ProvioTest::Quit() {
    Command(IDM_EXIT);
    ASSERT_TRUE(program->WaitExit(10000));
}

void ProvioTest::SelectLine(int line) const {
    // Both lists get the same line so that their selections agree; -1 clears both.
    wt::Send(EnglishList(), LB_SETCURSEL, line);
    wt::Send(GermanList(), LB_SETCURSEL, line);
}

void ProvioTest::Command(int id) const { wt::Command(main, id); }

void ProvioTest::ListKey(WORD key) const {
    wt::Activate(main);
    wt::PressKey(key);
}

HWND ProvioTest::WaitDialog(const std::string& title, int timeoutMs) const {
    return wt::WaitForDialog(title, program->Pid(), timeoutMs);
}

std::string ProvioTest::BoxText(HWND box) { return wt::MessageBoxText(box); }

bool ProvioTest::WaitLines(const std::vector<std::string>& lines, int timeoutMs) const {
    return wt::WaitUntil([&] { return EnglishLines() == lines; }, timeoutMs);
}

void ProvioTest::Screenshot(const std::string& name) const {
    if (program) wt::ScreenshotOf(*program, name);
}

}  // namespace provio_test

namespace provio_test {

namespace {

std::string PrintOutputHost() {
    // An unset variable yields "", which HavePrintQueue reads as no queue.
    const char* out = getenv("SUITE_PRINT_OUTPUT");
    return out ? out : "";
}

}  // namespace

std::optional<std::string> RunHost(const std::string& command, int timeoutMs) {
    // A Unix program started from Wine cannot be waited for: the script leaves a marker.
    static wt::TempDir work;
    static int counter = 0;
    // Each call numbers its files host1, host2 and so on, so a script of an earlier call is never
    // reused.
    const std::string name = "host" + std::to_string(++counter);
    const std::string script = work.File(name + ".sh");
    const std::string out = work.File(name + ".out");
    const std::string done = work.File(name + ".done");
    const std::string outHost = wt::WindowsToHost(out);
    const std::string doneHost = wt::WindowsToHost(done);
    // The ".ok" marker is touched only when the command succeeds and the plain marker always;
    // output goes to a file because the process cannot be waited for, and stderr is dropped.
    wt::WriteWholeFile(script, "(" + command + ") >'" + outHost + "' 2>/dev/null && touch '" + doneHost +
                                   ".ok'; touch '" + doneHost + "'\n");
    std::string line = "Z:\\bin\\sh " + wt::WindowsToHost(script);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info)) {
        return std::nullopt;
    }
    // Both handles are closed at once; completion is learned only from the marker files.
    if (info.hThread) CloseHandle(info.hThread);
    if (info.hProcess) CloseHandle(info.hProcess);
    // No marker within the timeout, or a marker without ".ok", gives no value; otherwise the
    // captured standard output is returned.
    if (!wt::WaitUntil([&] { return wt::FileExists(done); }, timeoutMs)) return std::nullopt;
    if (!wt::FileExists(done + ".ok")) return std::nullopt;
    return wt::ReadWholeFile(out);
}

bool HavePrintQueue() { return !PrintOutputHost().empty(); }

// cups-pdf names a file after the job's title: the program's document name.
constexpr char kJobFiles[] = "/Provio_Ausdruck*.pdf";

void ClearPrintOutput() {
    // Only the program's own jobs: the folder may hold other PDFs of the user's.
    RunHost("rm -f '" + PrintOutputHost() + "'" + kJobFiles);
}

std::string WaitForPdf(int timeoutMs) {
    // cups-pdf writes the file, then hands it over: it is complete once pdfinfo reads it.
    std::string found;
    wt::WaitUntil(
        [&] {
            // Each poll lists the job files that pdfinfo can open, one per line, and takes the
            // first; if the list stays empty until timeoutMs, found stays "".
            const std::optional<std::string> list =
                RunHost("for f in '" + PrintOutputHost() + "'" + kJobFiles +
                            "; do pdfinfo \"$f\" >/dev/null 2>&1 && echo \"$f\"; done",
                        10000);
            if (!list || list->empty()) return false;
            found = list->substr(0, list->find('\n'));
            return true;
        },
        timeoutMs);
    return found;
}

std::vector<std::string> PdfPages(const std::string& hostPdf) {
    const std::optional<std::string> text = RunHost("pdftotext -layout '" + hostPdf + "' -");
    std::vector<std::string> pages;
    if (!text) return pages;
    size_t start = 0;
    // Splits on form feeds: "a\fb\f" gives {"a", "b"}, and a final piece is kept only when it
    // holds more than spaces and newlines.
    for (size_t form; (form = text->find('\f', start)) != std::string::npos; start = form + 1) {
        pages.push_back(text->substr(start, form - start));
    }
    if (start < text->size() && text->find_first_not_of(" \n", start) != std::string::npos) {
        pages.push_back(text->substr(start));
    }
    return pages;
}

GreyPicture RenderPdfPage(const std::string& hostPdf, int page, int dpi) {
    GreyPicture picture;
    const std::optional<std::string> pgm =
        RunHost("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                std::to_string(page) + " '" + hostPdf + "'");
    // Output that is missing or does not start with "P5" gives an empty picture.
    if (!pgm || pgm->compare(0, 2, "P5") != 0) return picture;
    // "P5 <width> <height> 255" and one byte per pixel.
    size_t pos = 2;
    int fields[3] = {};
    // Reads the width, the height and the maximum value in turn, each a run of digits after
    // whitespace.
    for (int& field : fields) {
        while (pos < pgm->size() && isspace(static_cast<unsigned char>((*pgm)[pos]))) ++pos;
        size_t end = pos;
        while (end < pgm->size() && isdigit(static_cast<unsigned char>((*pgm)[end]))) ++end;
        field = std::atoi(pgm->substr(pos, end - pos).c_str());
        pos = end;
    }
    // Skips the single whitespace byte that ends the header, so the pixels start at pos; "P5\n2
    // 3\n255\n" followed by 6 bytes gives a 2 × 3 picture.
    ++pos;
    picture.width = fields[0];
    picture.height = fields[1];
    const size_t size = static_cast<size_t>(picture.width) * picture.height;
    // Fewer bytes than width × height gives an empty picture rather than a partial one.
    if (pgm->size() - pos < size) return GreyPicture{};
    picture.pixels.assign(pgm->begin() + pos, pgm->begin() + pos + size);
    return picture;
}

}  // namespace provio_test
