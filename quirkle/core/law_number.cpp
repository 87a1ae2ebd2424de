#include "quirkle/core/law_number.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace quirkle {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Length of the longest prefix of text (from start) that reads as a decimal number.
size_t NumberLength(const std::string& text, size_t start) {
    size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        size_t afterPoint = i + 1;
        size_t fraction = 0;
        while (afterPoint < text.size() && IsDigit(text[afterPoint])) ++afterPoint, ++fraction;
        if (digits + fraction > 0) {
            i = afterPoint;
            digits += fraction;
        }
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it: "12e" is the number 12.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i - start;
}

}  // namespace

int WrapLawNumber(double value) {
    if (std::isnan(value) || value <= 0) return kHighestLaw;
    if (value > kHighestLaw) return 1;
    return static_cast<int>(value);
}

double LeadingNumber(const std::string& text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    size_t length = NumberLength(text, start);
    if (length == 0) return 0;
    // strtod reads exactly the prefix NumberLength accepted; it knows no locale here ("C").
    std::string number = text.substr(start, length);
    return std::strtod(number.c_str(), nullptr);
}

int StartingLawNumber(const std::string& stored) {
    if (stored == "0") return 1;
    // Rounding in double and wrapping afterwards keeps values beyond 16 bits inside the table
    // instead of failing the start: a damaged setting still shows a law.
    return WrapLawNumber(std::nearbyint(LeadingNumber(stored) + 1));
}

}  // namespace quirkle
