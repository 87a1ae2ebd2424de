// Any table the engine opens, edited as the program edits it: one record appended, one flagged,
// one cleared, then packed. Reopened, the table holds the expected count; every record the edit
// did not touch keeps its data as stored, the appended one holds what was set, and the pack
// drops exactly the flagged records and leaves no file of its own behind. The bytes are tried
// as a whole table file and as the records of a table with the proverb fields.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "provio/engine/lumbra.h"
#include "provio/engine/lumbra_memory.h"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

constexpr char kTable[] = "provio.dat";

// The data of record n (without its flag, `width` bytes) as the file stores it.
provio::Bytes StoredData(const provio::Bytes& file, const provio::LumbraEngine& engine, std::int32_t n,
                         std::size_t width) {
    const auto& header = engine.DbHeader();
    const std::size_t headerLength = header[8] | header[9] << 8;
    const std::size_t recordLength = header[10] | header[11] << 8;
    const std::size_t start = headerLength + static_cast<std::size_t>(n) * recordLength + 1;
    Require(start + width <= file.size());
    return provio::Bytes(file.begin() + start, file.begin() + start + width);
}

struct Record {
    provio::Bytes data;  // as stored, the fields' bytes only
    bool kept;           // active when the pack runs
};

// Every field's text (untrimmed) in the record buffer, looked up by name as the program does.
std::vector<std::string> BufferTexts(const provio::LumbraEngine& engine) {
    std::vector<std::string> texts;
    for (const provio::FieldInfo& field : engine.DbFields())
        texts.push_back(engine.DbGetField(field.name, false));
    return texts;
}

// The field a name finds: the first whose name matches regardless of ASCII letter case.
const provio::FieldInfo& FieldNamed(const provio::LumbraEngine& engine, const std::string& name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (const provio::FieldInfo& field : engine.DbFields()) {
        if (field.name.size() != name.size()) continue;
        if (std::equal(name.begin(), name.end(), field.name.begin(),
                       [&](char a, char b) { return lower(a) == lower(b); }))
            return field;
    }
    __builtin_trap();
}

std::size_t FieldBytes(const provio::LumbraEngine& engine) {
    std::size_t width = 0;
    for (const provio::FieldInfo& field : engine.DbFields()) width += field.length;
    return width;
}

// Reopens the table in a second engine and checks count and every record against `expected`;
// the last record, when `appended` is given, by its field texts instead of its stored bytes.
void ExpectTable(provio::MemoryFileSystem& files, const provio::Clock& clock, const std::string& key,
                 const std::vector<Record>& expected, const std::vector<std::string>* appended) {
    provio::LumbraEngine engine(files, clock);
    engine.DbSetKey(key);
    Require(engine.DbOpen(kTable));
    Require(engine.DbCount() == static_cast<std::int32_t>(expected.size()));
    const provio::Bytes file = files.Get(kTable);
    const std::size_t width = FieldBytes(engine);
    for (std::int32_t n = 0; n < engine.DbCount(); ++n) {
        const int state = engine.DbRead(n);
        Require(state == (expected[n].kept ? provio::kRecordActive : provio::kRecordDeleted));
        if (appended && n + 1 == engine.DbCount())
            Require(BufferTexts(engine) == *appended);
        else
            Require(StoredData(file, engine, n, width) == expected[n].data);
    }
}

void EditAndPack(provio::MemoryFileSystem& files, const provio::Clock& clock, const std::string& key,
                 std::size_t choice) {
    provio::LumbraEngine engine(files, clock);
    engine.DbSetKey(key);
    if (!engine.DbOpen(kTable)) return;

    const std::int32_t count = engine.DbCount();
    const std::size_t width = FieldBytes(engine);
    std::vector<Record> records;
    const provio::Bytes before = files.Get(kTable);
    for (std::int32_t n = 0; n < count; ++n) {
        const int state = engine.DbRead(n);
        Require(state != provio::kNoRecord);
        records.push_back({StoredData(before, engine, n, width), state == provio::kRecordActive});
    }

    // The new record starts from the last one read, with every field set as the program does.
    int index = 0;
    for (const provio::FieldInfo& field : engine.DbFields()) {
        const std::string text = "Neu " + std::to_string(index++);
        engine.DbSetField(field.name, text);
        const int length = FieldNamed(engine, field.name).length;
        std::string padded = text.substr(0, length);
        padded.resize(length, ' ');
        Require(engine.DbGetField(field.name, false) == padded);
    }
    const std::vector<std::string> appended = BufferTexts(engine);
    Require(engine.DbAppend());
    Require(engine.DbCount() == count + 1);
    records.push_back({{}, true});

    const std::int32_t total = count + 1;
    const auto flagged = static_cast<std::int32_t>(choice % total);
    engine.DbSetDeleted(flagged);
    records[flagged].kept = false;
    if (total > 1) {
        const auto cleared =
            static_cast<std::int32_t>((flagged + 1 + choice / total % (total - 1)) % total);
        engine.DbClearDeleted(cleared);
        records[cleared].kept = true;
    }
    engine.DbClose();
    ExpectTable(files, clock, key, records, &appended);

    Require(engine.DbOpen(kTable));
    Require(engine.DbPack());
    Require(files.Names() == std::vector<std::string>{kTable});
    std::vector<Record> packed;
    const std::vector<std::string>* packedAppended = nullptr;
    for (std::size_t n = 0; n < records.size(); ++n) {
        if (!records[n].kept) continue;
        packed.push_back(records[n]);
        if (n + 1 == records.size()) packedAppended = &appended;
    }
    engine.DbClose();
    ExpectTable(files, clock, key, packed, packedAppended);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    provio::FixedClock clock({2026, 12, 17});
    const std::string key = size % 2 ? "tevrak" : "";
    const std::size_t choice = size ? data[0] | data[size - 1] << 8 : 0;
    {
        provio::MemoryFileSystem files;
        files.Put(kTable, provio::Bytes(data, data + size));
        EditAndPack(files, clock, key, choice);
    }

    // The same bytes as the records (flags included) of a table with the proverb fields.
    provio::MemoryFileSystem files;
    provio::LumbraEngine creator(files, clock);
    Require(creator.DbCreate(kTable, {{"ENGLISCH", 'C', 80}, {"DEUTSCH", 'C', 80}, {"GRUPPE", 'C', 3}}));
    provio::Bytes table = files.Get(kTable);
    table.pop_back();  // the end mark goes after the records
    table.insert(table.end(), data, data + size);
    const std::uint32_t count = static_cast<std::uint32_t>(size / 164 + (size % 164 ? 1 : 0));
    for (int i = 0; i < 4; ++i) table[4 + i] = static_cast<std::uint8_t>(count >> (8 * i));
    files.Put(kTable, table);
    EditAndPack(files, clock, key, choice);
    return 0;
}
