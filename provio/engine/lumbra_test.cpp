#include "lumbra.h"

#include <gtest/gtest.h>

#include "lumbra_memory.h"

namespace provio {
namespace {

TEST(LumbraEngine, OpensNothingWithoutAFile) {
  MemoryFileSystem files;
  FixedClock clock({2026, 12, 16});
  LumbraEngine engine(files, clock);
  EXPECT_FALSE(engine.DbOpen("provio.dat"));
  EXPECT_EQ(engine.DbCount(), 0);
  EXPECT_EQ(engine.DbRead(0), kNoRecord);
}

}  // namespace
}  // namespace provio
