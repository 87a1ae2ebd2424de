// Reads of one INI file, with what the profile interface answers. Shared by the native tests
// of ProfileFile and the Windows test that asks the platform itself the same questions.
#pragma once

namespace lexomo_test {

// One question put to one file: the file is read, then the key in the section is asked for once as
// an integer and once as a string, each with its own default.
struct ProfileCase {
    const char* name;
    // Holds every line end, so a case can use CR LF or bare LF lines.
    const char* file;  // whole file contents
    // Section and key are compared without regard to ASCII case, as "names ignore case" shows.
    const char* section;
    const char* key;
    // 42 comes back only for an absent key; a present value with no leading digit gives 0.
    // "4294967297" is 2^32 + 1, so wrapping at 32 bits leaves 1.
    int expectedInt;             // read with default 42
    // Likewise "vorgabe" marks an absent key, while an empty value comes back as "".
    const char* expectedString;  // read with default "vorgabe"
};

// clang-format off
inline constexpr ProfileCase kProfileCases[] = {
    {"plain number", "[Parameter]\r\nAufgaben=12\r\n", "Parameter", "Aufgaben", 12, "12"},
    {"digits then text", "[P]\r\nk=12abc\r\n", "P", "k", 12, "12abc"},
    {"text only", "[P]\r\nk=abc\r\n", "P", "k", 0, "abc"},
    {"blanks trimmed", "[P]\r\n  k  =  7  \r\n", "P", "k", 7, "7"},
    {"tabs trimmed", "[P]\r\n\tk\t=\t7\t\r\n", "P", "k", 7, "7"},
    {"tabs and blanks mixed", "[P]\r\n \tk \t= \t7 x\t \r\n", "P", "k", 7, "7 x"},
    {"missing key", "[P]\r\nother=1\r\n", "P", "k", 42, "vorgabe"},
    {"missing section", "[Q]\r\nk=1\r\n", "P", "k", 42, "vorgabe"},
    {"key of another section", "[Q]\r\nk=1\r\n[P]\r\nj=2\r\n", "P", "k", 42, "vorgabe"},
    {"names ignore case", "[parameter]\r\nSOUND=1\r\n", "PARAMETER", "Sound", 1, "1"},
    {"umlaut in a name", "[P]\r\nZUF\xE4LLIG=1\r\n", "P", "Zuf\xE4llig", 1, "1"},
    {"first duplicate wins", "[P]\r\nk=1\r\nk=2\r\n", "P", "k", 1, "1"},
    {"duplicate section", "[P]\r\nj=1\r\n[P]\r\nk=2\r\n", "P", "k", 42, "vorgabe"},
    {"bare LF lines", "[P]\nk=5\nj=6\n", "P", "j", 6, "6"},
    {"equals sign in value", "[P]\r\nk=a=b\r\n", "P", "k", 0, "a=b"},
    {"double quotes removed", "[P]\r\nk=\"8 x\"\r\n", "P", "k", 8, "8 x"},
    {"quoted number", "[P]\r\nk=\"8\"\r\n", "P", "k", 8, "8"},
    {"unmatched quote kept", "[P]\r\nk=\"8\r\n", "P", "k", 0, "\"8"},
    {"value with file name and comment", "[Dateien]\r\nMen101=gws1.txt,Grundwortschatz\r\n",
     "Dateien", "Men101", 0, "gws1.txt,Grundwortschatz"},
    {"windows-1252 value", "[Lobe]\r\nLob1=Spitze, gro\xDF" "artig!\r\n", "Lobe", "Lob1", 0,
     "Spitze, gro\xDF" "artig!"},
    {"no file content", "", "P", "k", 42, "vorgabe"},
    {"empty value is present", "[P]\r\nk=\r\n", "P", "k", 0, ""},
    {"line without equals sign", "[P]\r\nk\r\n", "P", "k", 42, "vorgabe"},
    {"minus sign is no digit", "[P]\r\nk=-5\r\n", "P", "k", 0, "-5"},
    {"plus sign is no digit", "[P]\r\nk=+7\r\n", "P", "k", 0, "+7"},
    {"hexadecimal is not read", "[P]\r\nk=0x10\r\n", "P", "k", 0, "0x10"},
    {"digits past 32 bits wrap", "[P]\r\nk=4294967297\r\n", "P", "k", 1, "4294967297"},
};
// clang-format on

}  // namespace lexomo_test
