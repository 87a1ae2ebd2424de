// Arbitrary bytes as a whole table file, and as the records of a well-formed proverb table:
// open, read, search, flag, append and pack.
#include <cstddef>
#include <cstdint>

#include "provio/engine/lumbra.h"
#include "provio/engine/lumbra_memory.h"

namespace {

void Exercise(provio::LumbraEngine& engine) {
    const std::int32_t count = engine.DbCount();
    for (std::int32_t n = 0; n < count && n < 64; ++n) {
        if (engine.DbRead(n) == provio::kNoRecord) break;
        for (const provio::FieldInfo& field : engine.DbFields()) engine.DbGetField(field.name, true);
    }
    if (!engine.DbFields().empty()) {
        const std::string name = engine.DbFields().back().name;
        for (std::int32_t hit = engine.DbFind(name, "e"); hit >= 0 && hit < 64;
             hit = engine.DbFindNext()) {
        }
        engine.DbSetField(name, "A new proverb");
    }
    engine.DbFind("NOSUCHFIELD", "x");
    engine.DbSetDeleted(0);
    engine.DbRewrite();
    engine.DbAppend();
    engine.DbPack();
    engine.DbRead(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    provio::MemoryFileSystem files;
    files.SetSizeLimit(1 << 20);
    provio::FixedClock clock({2026, 12, 16});
    provio::LumbraEngine engine(files, clock);
    engine.DbSetKey(size % 2 ? "tevrak" : "");

    files.Put("raw.dat", provio::Bytes(data, data + size));
    if (engine.DbOpen("raw.dat")) Exercise(engine);

    // The same bytes as the records (flags included) of a table with the proverb fields.
    if (!engine.DbCreate("provio.dat",
                         {{"ENGLISCH", 'C', 80}, {"DEUTSCH", 'C', 80}, {"GRUPPE", 'C', 3}})) {
        return 0;
    }
    provio::Bytes table = files.Get("provio.dat");
    table.pop_back();  // the end mark goes after the records
    table.insert(table.end(), data, data + size);
    const std::uint32_t count = static_cast<std::uint32_t>(size / 164 + (size % 164 ? 1 : 0));
    for (int i = 0; i < 4; ++i) table[4 + i] = static_cast<std::uint8_t>(count >> (8 * i));
    files.Put("provio.dat", table);
    if (engine.DbOpen("provio.dat")) Exercise(engine);
    return 0;
}
