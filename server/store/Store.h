#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "netproto/ControlRecord.h"

namespace vdserver {

using PublicKey = std::array<std::uint8_t, netproto::kPublicKeyBytes>;

struct Account {
    std::string id;    // 16 hex characters
    std::string name;  // the name of the last sign-in
    bool created = false;
};

struct SavedGameRow {
    std::int64_t savedAtUnix = 0;
    std::string description;
    std::vector<std::uint8_t> data;
};

// What the server keeps of one duel; the multiplayer board is counted from these.
struct MatchRecord {
    std::string room;
    std::uint32_t variant = 0;
    std::array<std::string, 2> accounts;  // by seat (first sorted participant id first)
    std::optional<std::int32_t> seed;     // as the leader's set-up carried it
    std::optional<std::uint64_t> startMs;  // room time of the start stamp
    std::array<std::optional<float>, 2> finishTime;
    std::array<std::optional<std::uint64_t>, 2> finishMs, leftMs;
    std::array<std::uint32_t, 2> refusals{};
    std::array<bool, 2> kicked{};
    std::optional<int> winner;  // seat
    std::int64_t endedAtUnix = 0;
};

// Accounts, boards, saved games and match records. Every call answers through its callback,
// which runs on the caller's thread inside Drain, never inside the call: a store may answer
// from a disk, a database server or a cluster without the rooms noticing.
class Store {
public:
    virtual ~Store() = default;

    // The account bound to the key, made on the key's first use (the name is the display name
    // and may change); none when the store fails.
    virtual void SignIn(const PublicKey& key, const std::string& name,
                        std::function<void(std::optional<Account>)> done) = 0;
    // Keeps the best value per account and board.
    virtual void PostScore(const std::string& account, std::uint8_t board, std::int64_t value,
                           std::function<void(bool)> done) = 0;
    // A page of a board, best first, with the asking account's row; the multiplayer board is
    // the won duels of the match records.
    virtual void ReadBoard(std::uint8_t board, std::uint16_t first, std::uint8_t count, const std::string& account,
                           std::function<void(std::optional<netproto::Board>)> done) = 0;
    virtual void PutSave(const std::string& account, SavedGameRow save, std::function<void(bool)> done) = 0;
    // The account's saved game (an empty optional inside: none yet); the outer none: a failure.
    virtual void GetSave(const std::string& account,
                         std::function<void(std::optional<std::optional<SavedGameRow>>)> done) = 0;
    virtual void RecordMatch(const MatchRecord& record, std::function<void(bool)> done) = 0;

    // Runs the answers that are ready.
    virtual void Drain() = 0;
    // Waits until every call made so far has been answered and drained (shutdown, tests).
    virtual void Finish() = 0;
};

}  // namespace vdserver
