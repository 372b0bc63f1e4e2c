/*
 * Runs one set of tests against the memory store and the SQLite store, so that callers can swap
 * one for the other. Each test gets a store that its Backend opens in a fresh temporary folder.
 * Values go in through the typed setters and come back through Find, which gives nothing for a
 * missing key or another type, or through Get, which gives the caller's fallback instead. Batches
 * add state on top: a group sees its own writes at once, but a failure at any level of nesting
 * loses the whole group.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

// The behaviour every backend shares, run against each of them.
namespace engine {
namespace {

// open gets the test's folder so that a store on disk has a file of its own; the memory store
// ignores it. name ends up in the test's name.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path& folder)> open;
};

class PreferenceStoreContract : public ::testing::TestWithParam<Backend> {
protected:
    // Opened here and not in a constructor because ASSERT_NE can only return from a void function.
    // If it fails, googletest skips the test body.
    void SetUp() override {
        store = GetParam().open(folder.Path());
        ASSERT_NE(store, nullptr);
    }
    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // database file.
    testing::TempFolder folder;
    LogCapture log;
    std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreContract, TypedValuesRoundTrip) {
    EXPECT_TRUE(store->SetString("name", "Player"));
    EXPECT_TRUE(store->SetInt("cash", -2500));
    EXPECT_TRUE(store->SetFloat("volume", 0.75f));

    EXPECT_TRUE(store->HasKey("name"));
    EXPECT_EQ(store->FindString("name"), "Player");
    EXPECT_EQ(store->FindInt("cash"), -2500);
    EXPECT_EQ(store->FindFloat("volume"), 0.75f);
    EXPECT_EQ(store->GetString("name", "x"), "Player");
    EXPECT_EQ(store->GetInt("cash", 7), -2500);
    EXPECT_EQ(store->GetFloat("volume", 1.0f), 0.75f);

    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->FindInt("missing"), std::nullopt);
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    EXPECT_EQ(store->GetString("missing", "def"), "def");
    EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
}

TEST_P(PreferenceStoreContract, ReadingAsAnotherTypeGivesNothing) {
    // All three values read as twelve, so a silent conversion between text, integer and float
    // would show up as a value found.
    store->SetString("s", "12");
    store->SetInt("i", 12);
    store->SetFloat("f", 12.0f);
    EXPECT_EQ(store->FindInt("s"), std::nullopt);
    EXPECT_EQ(store->FindFloat("s"), std::nullopt);
    EXPECT_EQ(store->FindString("i"), std::nullopt);
    EXPECT_EQ(store->FindFloat("i"), std::nullopt);
    EXPECT_EQ(store->FindString("f"), std::nullopt);
    EXPECT_EQ(store->FindInt("f"), std::nullopt);
    // Get treats a wrong type like a missing key and returns the fallback, although HasKey still
    // reports the key.
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_TRUE(store->HasKey("s"));
}

TEST_P(PreferenceStoreContract, ANewTypeReplacesTheOldValue) {
    store->SetInt("k", 5);
    store->SetString("k", "five");
    // A key holds one value whatever its type, so the 5 must be gone and not kept beside the
    // string.
    EXPECT_EQ(store->FindInt("k"), std::nullopt);
    EXPECT_EQ(store->FindString("k"), "five");
    store->SetFloat("k", 5.5f);
    EXPECT_EQ(store->FindString("k"), std::nullopt);
    EXPECT_EQ(store->FindFloat("k"), 5.5f);
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    EXPECT_TRUE(store->DeleteKey("a"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_TRUE(store->DeleteKey("a")) << "deleting a missing key is not a failure";
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->SetInt("b", 3)) << "usable after DeleteAll";
    EXPECT_EQ(store->FindInt("b"), 3);
}

TEST_P(PreferenceStoreContract, NonFiniteFloatsAreRefusedAndTheOldValueKept) {
    store->SetFloat("speed", 1.5f);
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(store->SetFloat("speed", bad));
        EXPECT_EQ(store->FindFloat("speed"), 1.5f);
        // A refused write must not leave an empty entry behind either, so a key that never had a
        // value is tried too.
        EXPECT_FALSE(store->SetFloat("never", bad));
        EXPECT_FALSE(store->HasKey("never"));
    }
}

TEST_P(PreferenceStoreContract, ExtremeNumbersKeepEveryBit) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int v : ints) {
        ASSERT_TRUE(store->SetInt("i", v));
        EXPECT_EQ(store->FindInt("i"), v);
    }
    // 0.1f and a third have no exact binary form, and denorm_min is the smallest float above zero.
    // Rounding through short text or flushing tiny values to zero would change them.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3.0f,
                            -123456.789f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min()};
    for (float v : floats) {
        ASSERT_TRUE(store->SetFloat("f", v));
        auto back = store->FindFloat("f");
        ASSERT_TRUE(back.has_value()) << v;
        // Compared as bits because -0.0f == 0.0f is true: a lost sign shows only as 0x80000000
        // against 0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(v)) << v;
    }
}

TEST_P(PreferenceStoreContract, StringsAreStoredByteForByte) {
    // The length of 10 covers the zero byte and what follows it (3 + 1 + 6). A store that stopped
    // at the zero would give back just the first three bytes.
    const std::vector<std::string> values = {"",
                                             "plain",
                                             std::string("nul\0inside", 10),
                                             "\xc3\xa9t\xc3\xa9 \xe2\x82\xac",
                                             "line\nbreak",
                                             std::string(100000, 'x')};
    for (const auto& v : values) {
        ASSERT_TRUE(store->SetString("s", v));
        EXPECT_EQ(store->FindString("s"), v);
    }
    // An empty view with no storage behind it is still an empty string, not a missing value.
    ASSERT_TRUE(store->SetString("empty", std::string_view{}));
    EXPECT_EQ(store->FindString("empty"), "");
}

// Keys that look like SQL or patterns must be plain text, each its own entry.
TEST_P(PreferenceStoreContract, KeysAreLiteralText) {
    // Each key is stored with its index as the value, so a% gets 5 and ab gets 8. If two keys were
    // taken for the same entry, the later write would replace the earlier and the second loop
    // would find the wrong number.
    const std::vector<std::string> keys = {"'",
                                           "\"",
                                           "it's",
                                           "a;b",
                                           "%",
                                           "a%",
                                           "_",
                                           "a_",
                                           "ab",
                                           "*",
                                           "'; DROP TABLE prefs; --",
                                           "x' OR '1'='1",
                                           "?1",
                                           ":name",
                                           "",
                                           " ",
                                           std::string("k\0ey", 4),
                                           "\xe5\x90\x8d\xe5\x89\x8d"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(store->SetInt(keys[i], static_cast<int>(i))) << keys[i];
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->FindInt(keys[i]), static_cast<int>(i)) << "key [" << keys[i] << "]";
    // Neither key was written. Finding k would mean that the key with a zero byte in it had been
    // cut off there.
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("k"));
    // Taken as a pattern, % would match every key and the delete would empty the store; the reads
    // below show that the other entries survive.
    EXPECT_TRUE(store->DeleteKey("%"));
    EXPECT_TRUE(store->DeleteKey("'; DROP TABLE prefs; --"));
    EXPECT_FALSE(store->HasKey("%"));
    EXPECT_EQ(store->FindInt("a%"), 5);
    EXPECT_EQ(store->FindInt("ab"), 8);
    EXPECT_EQ(store->FindInt("it's"), 2);
}

// A batch is all or nothing: committed, every write stays; a failed write, a rollback or an
// exception (at any depth of nesting) puts every value of the group back as it was.
TEST_P(PreferenceStoreContract, ABatchKeepsAllOrNothing) {
    store->SetInt("cash", 100);
    store->SetString("car", "bmw_1");
    store->SetFloat("gone", 1.0f);
    // Runs after each undone case. This is also the state the next case starts from, so a group
    // that leaks would upset the later cases too.
    const auto unchanged = [&] {
        EXPECT_EQ(store->FindInt("cash"), 100);
        EXPECT_EQ(store->FindString("car"), "bmw_1");
        EXPECT_EQ(store->FindFloat("gone"), 1.0f);
        EXPECT_FALSE(store->HasKey("new"));
        EXPECT_FALSE(store->InBatch());
    };
    // Covers overwriting, deleting and adding a key. cash goes from 100 to 200 to 300, so undoing
    // must bring back 100, the value before the group, and not the 200 before the last write.
    const auto writeGroup = [&] {
        EXPECT_TRUE(store->SetInt("cash", 200));
        EXPECT_TRUE(store->SetInt("cash", 300));
        EXPECT_TRUE(store->SetString("car", "ToyotaGT86"));
        EXPECT_TRUE(store->DeleteKey("gone"));
        EXPECT_TRUE(store->SetInt("new", 1));
        EXPECT_EQ(store->FindInt("cash"), 300);  // the group reads its own writes
    };
    const std::vector<std::pair<const char*, std::function<void()>>> undone = {
        {"a refused write",
         [&] {
             auto batch = store->BeginBatch();
             writeGroup();
             // A value that is refused counts as a failed write, so it dooms the group as well.
             // Commit then returns false and the writes made before it are undone.
             EXPECT_FALSE(store->SetFloat("f", NAN));
             EXPECT_FALSE(store->SetInt("after", 1));  // the group is lost: nothing more goes in
             EXPECT_FALSE(batch.Commit());
         }},
        {"a rollback",
         [&] {
             auto batch = store->BeginBatch();
             writeGroup();
             batch.Rollback();
         }},
        {"an inner rollback",
         [&] {
             auto outer = store->BeginBatch();
             writeGroup();
             {
                 auto inner = store->BeginBatch();
                 EXPECT_TRUE(store->SetInt("new", 2));
                 inner.Rollback();
             }
             // Every write here succeeded, but the inner rollback already lost the whole group, so
             // the outer Commit has to report failure.
             EXPECT_FALSE(outer.Commit());
         }},
        {"an exception",
         [&] {
             // Nobody calls Commit or Rollback here. The two scopes end while the exception
             // unwinds, inner first, and must undo their writes, whereas a scope that ends
             // normally keeps them.
             try {
                 auto outer = store->BeginBatch();
                 writeGroup();
                 auto inner = store->BeginBatch();
                 throw std::runtime_error("midway");
             } catch (const std::runtime_error&) {
             }
         }},
        {"a delete of everything rolled back",
         [&] {
             auto batch = store->BeginBatch();
             writeGroup();
             // car was stored before the batch. It must vanish for reads inside the group and be
             // bmw_1 again after the rollback.
             EXPECT_TRUE(store->DeleteAll());
             EXPECT_FALSE(store->HasKey("car"));
             batch.Rollback();
         }},
    };
    for (const auto& [name, run] : undone) {
        SCOPED_TRACE(name);
        run();
        unchanged();
    }

    {
        auto outer = store->BeginBatch();
        {
            auto inner = store->BeginBatch();
            writeGroup();
            EXPECT_TRUE(inner.Commit());
        }
        // The inner Commit closes only its own level, and the group stays open until the outer one
        // commits.
        EXPECT_TRUE(store->InBatch());
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(store->FindInt("cash"), 300);
    EXPECT_EQ(store->FindString("car"), "ToyotaGT86");
    EXPECT_FALSE(store->HasKey("gone"));
    // A scope that simply ends keeps its writes, and the next batch starts clean.
    {
        auto batch = store->BeginBatch();
        EXPECT_TRUE(store->SetInt("new", 5));
    }
    EXPECT_EQ(store->FindInt("new"), 5);
}

// The last function names the instances, so a failing test ends in /Sqlite or /Memory and not in a
// number.
INSTANTIATE_TEST_SUITE_P(
    Backends, PreferenceStoreContract,
    ::testing::Values(
        Backend{"Memory",
                [](const std::filesystem::path&) -> std::unique_ptr<PreferenceStore> {
                    return std::make_unique<MemoryPreferenceStore>();
                }},
        Backend{"Sqlite",
                [](const std::filesystem::path& folder) -> std::unique_ptr<PreferenceStore> {
                    return SqlitePreferenceStore::Open(folder / "prefs.db");
                }}),
    [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
