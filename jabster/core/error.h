// The error an event handler ends with, and the file messages it carries.
#pragma once

#include <stdexcept>
#include <string>

namespace jabster {

// A failure that ends the current event handler; the shell shows its text in the error box.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// "Cannot open file %s" and its relatives, with the bare name or path filled in.
std::string FormatMessage1(const char* pattern, const std::string& argument);

}  // namespace jabster
