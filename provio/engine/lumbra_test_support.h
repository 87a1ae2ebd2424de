// Shared by the engine's tests: a proverb table in memory and raw header access.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "provio/engine/lumbra.h"
#include "provio/engine/lumbra_memory.h"

namespace provio_test {

using provio::Bytes;
using provio::FieldSpec;
using provio::LocalDate;
using provio::LumbraEngine;

inline constexpr LocalDate kToday{2026, 12, 16};

// One row; its members fill ENGLISCH, DEUTSCH and GRUPPE in that order.
struct Proverb {
    std::string english;
    std::string german;
    std::string group;
};

inline std::vector<FieldSpec> ProverbFields() {
    // Widths 80, 80 and 3 plus the flag byte give the 164-byte record that RecordAt steps by.
    return {{"ENGLISCH", 'C', 80}, {"DEUTSCH", 'C', 80}, {"GRUPPE", 'C', 3}};
}

inline std::vector<Proverb> SampleProverbs() {
    // Five rows; flagging rows 1 and 3 and packing leaves kPackedSample. The last group, "255",
    // fills the 3-byte field.
    return {
        {"Civility costs nothing",
         "H\xF6"
         "flichkeit kostet nichts",
         "16"},
        {"Time is money", "Zeit ist Geld", "8"},
        {"A friend in need is a friend indeed", "Freunde erkennt man in der Not", "4"},
        {"Still waters run deep", "Stille Wasser sind tief", "32"},
        {"\xDC"
         "ber den Berg",
         "Gro\xDF und klein", "255"},
    };
}

// The sample with records 1 and 3 flagged and the table packed, as ReadAll shows it.
inline const std::vector<std::string> kPackedSample = {
    " Civility costs nothing|H\xF6"
    "flichkeit kostet nichts|16",
    " A friend in need is a friend indeed|Freunde erkennt man in der Not|4",
    " \xDC"
    "ber den Berg|Gro\xDF und klein|255"};

// Creates `name` with the proverb fields and appends the proverbs; leaves it open.
inline bool WriteTable(LumbraEngine& engine, const std::string& name,
                       const std::vector<Proverb>& proverbs) {
    // DbCreate alone does not open the table, so the appends need DbOpen; the first refused step
    // returns false.
    if (!engine.DbCreate(name, ProverbFields()) || !engine.DbOpen(name)) return false;
    for (const Proverb& p : proverbs) {
        engine.DbSetField("ENGLISCH", p.english);
        engine.DbSetField("DEUTSCH", p.german);
        engine.DbSetField("GRUPPE", p.group);
        // The fields set just above become the new record.
        if (!engine.DbAppend()) return false;
    }
    return true;
}

// Every record as "flag english|german|group", trimmed.
inline std::vector<std::string> ReadAll(LumbraEngine& engine) {
    std::vector<std::string> rows;
    for (std::int32_t n = 0; n < engine.DbCount(); ++n) {
        int result = engine.DbRead(n);
        // '?' marks any other result, such as kNoRecord.
        rows.push_back(std::string(result == provio::kRecordActive    ? " "
                                   : result == provio::kRecordDeleted ? "*"
                                                                      : "?") +
                       engine.DbGetField("ENGLISCH") + "|" + engine.DbGetField("DEUTSCH") + "|" +
                       engine.DbGetField("GRUPPE"));
    }
    return rows;
}

inline std::uint32_t U32At(const Bytes& bytes, std::size_t at) {
    // Little-endian; the top byte is cast so shifting it by 24 stays unsigned.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}
inline unsigned U16At(const Bytes& bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }
inline void SetU16At(Bytes& bytes, std::size_t at, unsigned value) {
    // Stores the low 16 bits, little-endian; higher bits are dropped.
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void SetU32At(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace provio_test
