/*
 * Exercises the SQLite store on a real file in the temporary directory: accounts, score boards,
 * match records and saved games. Requests take a callback, and Finish returns once the pending
 * ones are answered, so the helpers SignIn and Board wrap request, Finish and result into one
 * plain call. Each test has a file of its own, removed before and after, and closing and reopening
 * it stands for a restart of the process.
 */
#include "server/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vdserver {
namespace {

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFile = std::filesystem::temp_directory_path() /
                ("vd-store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db");
        // Clears what a run that stopped before TearDown may have left, since old accounts would
        // change the results.
        Remove();
        mStore = SqliteStore::Open(mFile);
        ASSERT_TRUE(mStore);
    }
    void TearDown() override {
        // The store is closed first so that its files are no longer in use when they are removed.
        mStore.reset();
        Remove();
    }
    void Remove() {
        // In write-ahead mode SQLite keeps -wal and -shm files beside the database. Removing a
        // file that does not exist is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(mFile.string() + suffix);
    }
    // The key is one byte repeated, so the same keyByte means the same account and another byte a
    // different one.
    Account SignIn(std::uint8_t keyByte, const std::string& name) {
        PublicKey key{};
        key.fill(keyByte);
        std::optional<Account> account;
        mStore->SignIn(key, name, [&](std::optional<Account> a) { account = a; });
        mStore->Finish();
        EXPECT_TRUE(account);
        return account.value_or(Account{});
    }
    // Reads up to 50 rows after skipping the given first ones, with account as the player whose
    // own row is wanted.
    netproto::Board Board(std::uint8_t board, const std::string& account, std::uint16_t first = 0) {
        std::optional<netproto::Board> page;
        mStore->ReadBoard(board, first, 50, account, [&](std::optional<netproto::Board> p) { page = p; });
        mStore->Finish();
        EXPECT_TRUE(page);
        return page.value_or(netproto::Board{});
    }

    std::filesystem::path mFile;
    std::unique_ptr<SqliteStore> mStore;
};

TEST_F(SqliteStoreTest, AnswersComeOnlyFromDrainAndAccountsOutliveTheProcess) {
    PublicKey key{};
    key.fill(1);
    bool answered = false;
    mStore->SignIn(key, "zoë", [&](std::optional<Account>) { answered = true; });
    EXPECT_FALSE(answered) << "never inside the call";
    mStore->Finish();
    EXPECT_TRUE(answered);

    const Account first = SignIn(2, "alpha");
    EXPECT_TRUE(first.created);
    // Closes the store but keeps the file, so the id found below must have come from disk.
    mStore.reset();
    mStore = SqliteStore::Open(mFile);
    const Account again = SignIn(2, "alpha renamed");
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.id, first.id);
    EXPECT_NE(SignIn(3, "alpha").id, first.id);
}

TEST_F(SqliteStoreTest, BoardsKeepTheBestRankTiesByIdAndShowTheOwnRow) {
    const Account a = SignIn(1, "a"), b = SignIn(2, "b"), c = SignIn(3, "c");
    // a's later 300 must not replace its 500. That leaves b with 800 and a tie between a and c.
    for (auto [account, value] : {std::pair{a.id, 500}, {a.id, 300}, {b.id, 800}, {c.id, 500}})
        mStore->PostScore(account, 0, value, {});
    mStore->Finish();
    const netproto::Board page = Board(0, c.id);
    ASSERT_EQ(page.rows.size(), 3u);
    EXPECT_EQ(page.total, 3u);
    EXPECT_EQ(page.rows[0].name, "b");
    EXPECT_EQ(page.rows[0].value, 800);
    EXPECT_EQ(page.rows[1].value, 500);
    // Ids are made by the store, so the test cannot know which of the two is smaller and accepts
    // the order that follows from them.
    EXPECT_EQ(page.rows[1].name, a.id < c.id ? "a" : "c");
    ASSERT_TRUE(page.own);
    EXPECT_EQ(page.own->name, "c");
    // Tied rows still get ranks of their own: c is third if a's id is smaller, otherwise second.
    EXPECT_EQ(page.own->rank, a.id < c.id ? 3u : 2u);
    EXPECT_EQ(Board(0, c.id, 2).rows.size(), 1u);
    EXPECT_TRUE(Board(1, a.id).rows.empty());
}

TEST_F(SqliteStoreTest, TheMultiplayerBoardCountsRecordedWinsOnly) {
    const Account a = SignIn(1, "a"), b = SignIn(2, "b");
    mStore->PostScore(b.id, 3, 9999, {});  // never posted by the server, and never counted
    for (int duel = 0; duel < 3; ++duel) {
        MatchRecord record;
        record.room = "room" + std::to_string(duel);
        record.accounts = {a.id, b.id};
        // The winner is an index into accounts: duels 0 and 1 go to a and duel 2 to b, which gives
        // 2 wins against 1.
        record.winner = duel == 2 ? 1 : 0;
        mStore->RecordMatch(record, {});
    }
    MatchRecord undecided;
    undecided.room = "undecided";
    undecided.accounts = {a.id, b.id};
    // No winner was set, so neither count may rise.
    mStore->RecordMatch(undecided, {});
    mStore->Finish();
    const netproto::Board page = Board(3, b.id);
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].name, "a");
    EXPECT_EQ(page.rows[0].value, 2);
    EXPECT_EQ(page.rows[1].value, 1);
    EXPECT_TRUE(page.rows[1].self);
}

TEST_F(SqliteStoreTest, OneSavedGamePerAccount) {
    const Account a = SignIn(1, "a");
    // The outer optional tells whether the callback ran, the inner one whether there is a saved
    // game.
    std::optional<std::optional<SavedGameRow>> read;
    mStore->GetSave(a.id, [&](auto r) { read = r; });
    mStore->Finish();
    ASSERT_TRUE(read);
    EXPECT_FALSE(*read);
    for (std::uint8_t fill : {1, 2}) {
        bool ok = false;
        // The two saves carry the times 101 and 102, so reading back 102 and bytes of 2 shows that
        // the second replaced the first.
        mStore->PutSave(a.id, SavedGameRow{100 + fill, "d", std::vector<std::uint8_t>(1000, fill)}, [&](bool r) { ok = r; });
        mStore->Finish();
        EXPECT_TRUE(ok);
    }
    mStore->GetSave(a.id, [&](auto r) { read = r; });
    mStore->Finish();
    ASSERT_TRUE(read && *read);
    EXPECT_EQ((*read)->savedAtUnix, 102);
    EXPECT_EQ((*read)->data, std::vector<std::uint8_t>(1000, 2));
}

}  // namespace
}  // namespace vdserver
