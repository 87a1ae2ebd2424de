// Programs under test, each in a job object that ends it with its Program object.
#include "testing/harness/harness.h"

#include <cctype>
#include <stdexcept>
#include <utility>
#include <vector>

namespace wt {

namespace {
// The lowercased file name without folder or extension: "C:\Apps\Notepad.EXE" gives "notepad"; a
// name with no '.' is kept whole.
std::string ProgramName(const std::string& exe) {
    std::string name = exe.substr(exe.find_last_of("\\/") + 1);
    name = name.substr(0, name.find_last_of('.'));
    for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return name;
}
}  // namespace

Program Program::Start(const std::string& exe, const std::string& args, const std::string& workingDir) {
    Program program;
    program.job_ = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    // With this limit, closing the last handle to the job ends every process in it, including
    // those the program starts that did not break away.
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(program.job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    std::string commandLine = "\"" + exe + "\"";
    if (!args.empty()) commandLine += " " + args;
    // CreateProcessA may write into its command line, so it gets a writable copy with its
    // terminating null.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    // Wine reports ERROR_INTERNAL_ERROR when the new process ended before its start-up was done,
    // seen now and then on a loaded machine; the program itself is not at fault, a new start works.
    constexpr int kStartAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        // Started suspended so it is in the job before it runs anything or starts a process of its
        // own.
        if (CreateProcessA(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                           nullptr, workingDir.empty() ? nullptr : workingDir.c_str(), &startup, &info))
            break;
        const DWORD error = GetLastError();
        // On a throw the local program is destroyed, and its Kill closes the job already created.
        if (error != ERROR_INTERNAL_ERROR || attempt == kStartAttempts)
            throw std::runtime_error("cannot start " + exe + " (error " + std::to_string(error) + ")");
    }
    AssignProcessToJobObject(program.job_, info.hProcess);
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);
    program.process_ = info.hProcess;
    program.pid_ = info.dwProcessId;
    program.name_ = ProgramName(exe);
    // The result is not checked: Start returns after at most 5 s whether or not the program is
    // waiting for input.
    WaitForInputIdle(program.process_, 5000);
    return program;
}

// The moved-from object keeps null handles, so its own destructor's Kill does nothing.
Program::Program(Program&& other) noexcept
    : process_(other.process_), job_(other.job_), pid_(other.pid_), name_(std::move(other.name_)) {
    other.process_ = nullptr;
    other.job_ = nullptr;
    other.pid_ = 0;
}

Program& Program::operator=(Program&& other) noexcept {
    if (this != &other) {
        // This object's own program is ended and its handles closed before it takes over the
        // other's.
        Kill();
        process_ = other.process_;
        job_ = other.job_;
        pid_ = other.pid_;
        name_ = std::move(other.name_);
        other.process_ = nullptr;
        other.job_ = nullptr;
        other.pid_ = 0;
    }
    return *this;
}

Program::~Program() { Kill(); }

bool Program::Running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool Program::WaitExit(int timeoutMs) const {
    return process_ && WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0;
}

// STILL_ACTIVE comes back both while the process runs and when there is no process.
DWORD Program::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (process_) GetExitCodeProcess(process_, &code);
    return code;
}

void Program::Kill() {
    if (process_) {
        if (Running()) {
            TerminateProcess(process_, 1);
            // Waits up to 5 s for it to end before its handle is closed.
            WaitForSingleObject(process_, 5000);
        }
        CloseHandle(process_);
        process_ = nullptr;
    }
    if (job_) {
        // Ends whatever is still in the job, such as processes the program started, before the job
        // handle goes.
        TerminateJobObject(job_, 1);
        CloseHandle(job_);
        job_ = nullptr;
    }
}

}  // namespace wt
