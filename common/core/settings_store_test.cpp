/*
 * Checks that the in-memory store keeps a key stored empty apart from a missing key or section,
 * and that a refused write leaves both the values and the write log untouched.
 */
#include "common/core/settings_store.h"

#include <gtest/gtest.h>

namespace {

TEST(CommonSettingsStore, TellsAMissingKeyFromAnEmptyOne) {
    suite::MemorySettingsStore store;
    store.Write("Config", "Empty", "");

    EXPECT_EQ(store.Read("Config", "Empty"), std::optional<std::string>(""));
    EXPECT_EQ(store.Read("Config", "Missing"), std::nullopt);
    EXPECT_EQ(store.Read("Other", "Empty"), std::nullopt);
    // The fallback keeps its blanks; a stored empty value wins over it.
    EXPECT_EQ(store.ReadOr("Config", "Missing", "You "), "You ");
    EXPECT_EQ(store.ReadOr("Config", "Empty", "You "), "");
}

TEST(CommonSettingsStore, RefusedWritesLeaveTheStoreAlone) {
    suite::MemorySettingsStore store;
    store.refuseWrites = true;
    EXPECT_FALSE(store.Write("Config", "Key", "1"));
    EXPECT_EQ(store.Read("Config", "Key"), std::nullopt);
    // Write returns before it logs when writes are refused, so the log stays empty as well.
    EXPECT_TRUE(store.writeLog.empty());
}

}  // namespace
