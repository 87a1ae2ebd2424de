// The law number: which entry of the law table is current, and the number a start begins with.
#pragma once

#include <string>

namespace quirkle {

// The highest number of the law table; the numbers cycle 1 .. kHighestLaw.
constexpr int kHighestLaw = 334;

// The write rule of LawNumber: 0 or less wraps to kHighestLaw, above it wraps to 1.
// Takes a double so that any stored value, however large, lands in the range.
int WrapLawNumber(double value);

// The number at the start of a stored text: leading blanks skipped, then sign, digits, decimal
// point and exponent as far as they form a number; no number at all gives 0.
double LeadingNumber(const std::string& text);

// The number a start shows first, from the stored "Law Number": exactly "0" starts at 1,
// anything else is its leading number plus one, rounded half to even, through the write rule.
int StartingLawNumber(const std::string& stored);

}  // namespace quirkle
