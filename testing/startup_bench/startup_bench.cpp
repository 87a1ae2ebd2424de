// Start-up benchmark: how long each program of the suite takes from process creation until it
// first waits for input (WaitForInputIdle), beside an empty window program started the same
// way in the same run. Every program is installed from its shipped-files list into a folder of
// its own and started from there, as a user would start it; the programs take turns, so that a
// change of load during the run touches all of them alike. Prints the median and the fastest of
// the starts of each and their ratios to the empty program. A measurement: it checks no time.
//
// Every program has a layout yardstick beside it ("<program>-layout"): a
// bare program that creates and shows at start the same windows as the program (kinds, styles,
// sizes, child controls, menu bar, fonts, pictures, the notification-area icon) and does nothing
// else. Its ratio to the empty program is what the window system charges for those windows;
// the program's ratio to its yardstick (the last column) is what the program adds of its own.
//
//   startup_bench [--starts N] [program...]     (default: 9 starts of every program)
//
// The windows each program and its yardstick show at their first counted start are read from
// outside and compared (kinds of class, places, sizes, styles): where they differ, no ratio is
// printed but the differences, and the run fails.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/harness/remove_tree.h"
#include "testing/harness/test_paths.h"
#include "testing/startup_bench/window_tree.h"

namespace {

struct Program {
    std::string name;
    std::string closeClass;  // a window that ends the program cleanly on WM_CLOSE, if any
    std::string dir;
    std::vector<double> ms;             // until the program waits for input
    int layout = -1;                    // the index of the program's layout yardstick, if it has one
    startup_bench::WindowTree windows;  // what it showed when it first waited, at its first start
};

// The programs that have a layout yardstick: its executable and the window that closes it.
struct Layout {
    const char* program;
    const char* exe;
    const char* closeClass;
};
const Layout kLayouts[] = {
    {"jabster", "startup_layout_jabster.exe", "JabsterLayoutMain"},
    {"lexomo", "startup_layout_lexomo.exe", ""},
    {"provio", "startup_layout_provio.exe", ""},
    {"quirkle", "startup_layout_quirkle.exe", ""},
    {"kv32", "startup_layout_kv32.exe", ""},
};

// Shell-style name patterns as the shipped-files lists use them: *, ? and [abc].
bool Matches(const char* pattern, const char* name) {
    for (; *pattern; ++pattern, ++name) {
        if (*pattern == '*') {
            for (const char* rest = name;; ++rest) {
                if (Matches(pattern + 1, rest)) return true;
                if (!*rest) return false;
            }
        }
        if (!*name) return false;
        if (*pattern == '[') {
            const char* close = std::strchr(pattern + 1, ']');
            if (!close || std::find(pattern + 1, close, *name) == close) return false;
            pattern = close;
        } else if (*pattern != '?' && *pattern != *name) {
            return false;
        }
    }
    return !*name;
}

// Copies what the program's shipped-files list names into dir, as `./suite run` installs it.
bool Install(const std::string& program, const std::string& dir) {
    std::ifstream manifest(wt::SourcePath(program + "/shipped-files"));
    if (!manifest) {
        std::fprintf(stderr, "startup_bench: %s has no shipped-files list\n", program.c_str());
        return false;
    }
    CreateDirectoryA(dir.c_str(), nullptr);
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream fields(line);
        std::string kind, path, target;
        fields >> kind >> path >> target;
        if (kind.empty() || kind[0] == '#') continue;
        std::string from =
            path.compare(0, 4, "bin/") == 0 ? wt::BinPath(path.substr(4)) : wt::SourcePath(path);
        std::replace(from.begin(), from.end(), '/', '\\');
        std::string folder = from.substr(0, from.find_last_of('\\'));
        std::string pattern = from.substr(folder.size() + 1);
        std::string to = target.empty() ? dir : dir + "\\" + target;
        CreateDirectoryA(to.c_str(), nullptr);
        int copied = 0;
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
                if (!Matches(pattern.c_str(), data.cFileName)) continue;
                if (CopyFileA((folder + "\\" + data.cFileName).c_str(),
                              (to + "\\" + data.cFileName).c_str(), FALSE))
                    ++copied;
            } while (FindNextFileA(find, &data));
            FindClose(find);
        }
        if (copied == 0) {
            std::fprintf(stderr, "startup_bench: %s: nothing matches %s\n", program.c_str(),
                         from.c_str());
            return false;
        }
    }
    return true;
}

constexpr int kSettleMs = 400;

struct Window {
    DWORD pid;
    const char* className;
    HWND found;
};

BOOL CALLBACK FindClassOfProcess(HWND window, LPARAM param) {
    Window& query = *reinterpret_cast<Window*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (pid == query.pid && std::strcmp(className, query.className) == 0) {
        query.found = window;
        return FALSE;
    }
    return TRUE;
}

struct TreeQuery {
    DWORD pid;
    std::vector<HWND> windows;
};

// The shown top-level windows of a process (a minimised one counts as shown), in z-order.
BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param) {
    TreeQuery& query = *reinterpret_cast<TreeQuery*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == query.pid && IsWindowVisible(window)) query.windows.push_back(window);
    return TRUE;
}

void AddWindow(startup_bench::WindowTree& tree, HWND window, int depth) {
    char className[128] = {};
    GetClassNameA(window, className, sizeof className);
    RECT r;
    GetWindowRect(window, &r);
    if (HWND parent = depth > 0 ? GetParent(window) : nullptr)
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    startup_bench::WindowNode node;
    node.depth = depth;
    node.kind = startup_bench::ClassKind(className);
    node.left = r.left;
    node.top = r.top;
    node.width = r.right - r.left;
    node.height = r.bottom - r.top;
    node.style = static_cast<unsigned long>(GetWindowLongA(window, GWL_STYLE));
    node.exStyle = static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE));
    tree.push_back(node);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        AddWindow(tree, child, depth + 1);
}

startup_bench::WindowTree ReadWindowTree(DWORD pid) {
    TreeQuery query = {pid, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&query));
    startup_bench::WindowTree tree;
    for (HWND window : query.windows) AddWindow(tree, window, 0);
    return tree;
}

// One start: the milliseconds from CreateProcess until the program waits for input, or a
// negative value when it did not start or never waited. The program is ended afterwards, and
// the desktop given a moment to settle, so that the next start does not pay for this one's end.
double TimeOneStart(const Program& program, const std::string& exe, startup_bench::WindowTree* windows) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + exe + "\"";
    LARGE_INTEGER frequency, begin, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begin);
    if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        program.dir.c_str(), &startup, &process)) {
        std::fprintf(stderr, "startup_bench: %s did not start (error %lu)\n", program.name.c_str(),
                     GetLastError());
        return -1;
    }
    DWORD waited = WaitForInputIdle(process.hProcess, 60000);
    QueryPerformanceCounter(&end);
    double ms = waited == 0 ? (end.QuadPart - begin.QuadPart) * 1000.0 / frequency.QuadPart : -1;
    if (waited == 0 && windows) *windows = ReadWindowTree(process.dwProcessId);
    if (waited != 0) {
        // Which of the two: a program that ended before it waited, or one that never did.
        DWORD exitCode = 0;
        bool exited = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0 &&
                      GetExitCodeProcess(process.hProcess, &exitCode);
        if (exited)
            std::fprintf(stderr,
                         "startup_bench: %s ended (exit code 0x%lx) before it waited for input\n",
                         program.name.c_str(), exitCode);
        else
            std::fprintf(stderr, "startup_bench: %s never waited for input (wait result 0x%lx)\n",
                         program.name.c_str(), waited);
    }

    // A program with a notification-area icon is closed properly, so that no icon stays.
    bool ended = false;
    if (!program.closeClass.empty()) {
        Window query = {process.dwProcessId, program.closeClass.c_str(), nullptr};
        EnumWindows(FindClassOfProcess, reinterpret_cast<LPARAM>(&query));
        if (query.found) {
            PostMessageA(query.found, WM_CLOSE, 0, 0);
            ended = WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
        }
    }
    if (!ended) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 10000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    Sleep(kSettleMs);
    return ms;
}

// A minimised window of the benchmark's own for the whole run: its taskbar button keeps the
// taskbar shown (the desktop's task bar hides while it has nothing to show, and showing it again
// would be charged to whichever program starts next) and it keeps the desktop open between starts.
HWND CreateAnchorWindow() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "StartupBenchAnchor";
    RegisterClassA(&windowClass);
    HWND window =
        CreateWindowExA(0, windowClass.lpszClassName, "start-up benchmark", WS_OVERLAPPEDWINDOW, 0, 0,
                        200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOWMINNOACTIVE);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    return window;
}

// quirkle shows the next law at every start, and the window's layout follows the law's length:
// every start of it begins from the same stored law, so that each shows the same windows.
void PrepareStart(const std::string& name) {
    if (name != "quirkle") return;
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quirkle\\Last Session", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    const char law[] = "1";
    RegSetValueExA(key, "Law Number", 0, REG_SZ, reinterpret_cast<const BYTE*>(law), sizeof law);
    RegDeleteValueA(key, "Window Position");
    RegCloseKey(key);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int starts = 9;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--starts" && i + 1 < argc)
            starts = std::max(1, std::atoi(argv[++i]));
        else
            names.push_back(arg);
    }
    // From `./suite bench-windows` the environment narrows a run: SUITE_BENCH_STARTS=3
    // SUITE_BENCH_PROGRAMS="quirkle kv32".
    if (const char* value = std::getenv("SUITE_BENCH_STARTS")) starts = std::max(1, std::atoi(value));
    if (const char* value = std::getenv("SUITE_BENCH_PROGRAMS"); value && names.empty()) {
        std::istringstream list(value);
        for (std::string name; list >> name;) names.push_back(name);
    }
    if (names.empty()) names = {"jabster", "lexomo", "provio", "quirkle", "kv32"};

    HWND anchor = CreateAnchorWindow();
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string root =
        std::string(temp) + "suite-startup-bench-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(root.c_str(), nullptr);

    // The empty program and the layout yardsticks are one executable each, in a folder of its own.
    std::vector<Program> programs;
    auto installAlone = [&](const std::string& name, const char* exe, const char* closeClass) {
        programs.push_back({name, closeClass, root + "\\" + name, {}, -1, {}});
        CreateDirectoryA(programs.back().dir.c_str(), nullptr);
        return CopyFileA(wt::BinPath(exe).c_str(), (programs.back().dir + "\\" + name + ".exe").c_str(),
                         FALSE) != FALSE;
    };
    bool installed = installAlone("empty", "startup_empty.exe", "");
    for (const std::string& name : names) {
        int layout = -1;
        for (const Layout& yardstick : kLayouts) {
            if (name != yardstick.program) continue;
            installed = installAlone(name + "-layout", yardstick.exe, yardstick.closeClass) && installed;
            layout = static_cast<int>(programs.size()) - 1;
        }
        Program program{name, name == "jabster" ? "TForm1" : "", root + "\\" + name, {}, layout, {}};
        installed = Install(name, program.dir) && installed;
        programs.push_back(program);
    }
    if (!installed) {
        wt::RemoveTree(root);
        DestroyWindow(anchor);
        return 1;
    }

    // One start each that is not counted: first-start work (a settings file put in place) and
    // cold file caches are not what a user meets at every start.
    // Each round starts with another program, so that none always follows the same one.
    bool failed = false;
    for (int round = 0; round <= starts; ++round) {
        for (size_t turn = 0; turn < programs.size(); ++turn) {
            Program& program = programs[(round + turn) % programs.size()];
            PrepareStart(program.name);
            double ms = TimeOneStart(program, program.dir + "\\" + program.name + ".exe",
                                     round == 1 ? &program.windows : nullptr);
            if (ms < 0) {
                failed = true;
            } else if (round > 0) {
                program.ms.push_back(ms);
            }
        }
    }

    // The median is the figure; on a loaded machine the fastest start says more about the
    // program itself, so it is shown beside it.
    const Program& empty = programs[0];
    const double medianYardstick = empty.ms.empty() ? 0 : Median(empty.ms);
    const double fastestYardstick =
        empty.ms.empty() ? 0 : *std::min_element(empty.ms.begin(), empty.ms.end());
    auto ratio = [](double value, double yardstick) { return yardstick > 0 ? value / yardstick : 0.0; };
    std::printf(
        "start-up until the program first waits for input, %d starts each; ratios to the\n"
        "empty program, and of a program to its layout yardstick (median, fastest):\n",
        starts);
    std::string treeReports;
    std::printf("  %-14s %9s %6s   %9s %6s   %s\n", "program", "median", "ratio", "fastest", "ratio",
                "to layout");
    for (const Program& program : programs) {
        if (program.ms.empty()) continue;
        double median = Median(program.ms);
        double fastest = *std::min_element(program.ms.begin(), program.ms.end());
        std::printf("  %-14s %6.1f ms %5.2fx   %6.1f ms %5.2fx", program.name.c_str(), median,
                    ratio(median, medianYardstick), fastest, ratio(fastest, fastestYardstick));
        if (program.layout >= 0 && !programs[program.layout].ms.empty()) {
            const Program& yardstick = programs[program.layout];
            std::vector<std::string> differences =
                startup_bench::TreeDifferences(program.windows, yardstick.windows);
            if (differences.empty()) {
                const std::vector<double>& layout = yardstick.ms;
                std::printf("   %5.2fx %5.2fx", ratio(median, Median(layout)),
                            ratio(fastest, *std::min_element(layout.begin(), layout.end())));
            } else {
                std::printf("   windows differ");
                treeReports += program.name + " and " + yardstick.name + " show different windows:\n";
                for (const std::string& line : differences) treeReports += "  " + line + "\n";
                failed = true;
            }
        }
        std::printf("\n");
    }
    // A yardstick that no longer shows its program's windows measures nothing: say where.
    std::fputs(treeReports.c_str(), stdout);
    wt::RemoveTree(root);
    DestroyWindow(anchor);
    return failed ? 1 : 0;
}
