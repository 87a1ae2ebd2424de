// The files jabster reads and writes, behind an interface: the platform's in the shell, the
// C library's natively.
#pragma once

#include <string>

namespace jabster {

// The files of the working directory, by bare name (or a full path the user chose).
class Files {
public:
    virtual ~Files() = default;
    // The whole file; false when it cannot be opened.
    virtual bool Read(const std::string& name, std::string& contents) = 0;
    // Appends the bytes, creating the file if needed. Empty on success, else the system's
    // error text ("File access denied" and the like).
    virtual std::string Append(const std::string& name, const std::string& bytes) = 0;
    // Creates the file or replaces its contents. Empty on success, else the error text.
    virtual std::string Replace(const std::string& name, const std::string& bytes) = 0;
};

// The C library's files: natively, for tests and measurements.
class StdioFiles : public Files {
public:
    bool Read(const std::string& name, std::string& contents) override;
    std::string Append(const std::string& name, const std::string& bytes) override;
    std::string Replace(const std::string& name, const std::string& bytes) override;
};

}  // namespace jabster
