// Opens arbitrary bytes as a table, then reads, searches, flags, appends and packs it.
#include <cstddef>
#include <cstdint>

#include "lumbra.h"
#include "lumbra_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  provio::MemoryFileSystem files;
  provio::FixedClock clock({2026, 12, 16});
  files.Put("provio.dat", provio::Bytes(data, data + size));
  provio::LumbraEngine engine(files, clock);
  engine.DbSetKey(size % 2 ? "tevrak" : "");
  if (!engine.DbOpen("provio.dat")) return 0;

  const std::int32_t count = engine.DbCount();
  for (std::int32_t n = 0; n < count && n < 64; ++n) {
    if (engine.DbRead(n) == provio::kNoRecord) break;
    for (const provio::FieldInfo& field : engine.DbFields()) engine.DbGetField(field.name, true);
  }
  if (!engine.DbFields().empty()) {
    const std::string name = engine.DbFields().front().name;
    for (std::int32_t hit = engine.DbFind(name, "e"); hit >= 0 && hit < 64; hit = engine.DbFindNext()) {
    }
    engine.DbSetField(name, "A new proverb");
  }
  engine.DbFind("NOSUCHFIELD", "x");
  engine.DbSetDeleted(0);
  engine.DbRewrite();
  engine.DbAppend();
  engine.DbPack();
  engine.DbRead(0);
  return 0;
}
