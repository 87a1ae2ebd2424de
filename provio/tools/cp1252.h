// Conversion between UTF-8 and Windows-1252, the code page of the table's texts.
#pragma once

#include <string>
#include <string_view>

namespace provio {

// False when the text is not valid UTF-8 or holds a character Windows-1252 cannot write;
// `badChar` then tells which (1-based, counted in characters).
bool Utf8ToCp1252(std::string_view utf8, std::string& out, std::size_t& badChar);

std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace provio
