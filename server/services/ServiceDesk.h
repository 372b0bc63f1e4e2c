#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "netproto/ControlRecord.h"
#include "server/node/Outbox.h"
#include "server/node/Session.h"
#include "server/store/Store.h"

namespace vdserver {

// Boards and the saved game of signed-in players. Scores keep each player's best; the
// multiplayer board is never posted to (it is counted from the duels the server refereed).
class ServiceDesk {
public:
    ServiceDesk(SessionDirectory& sessions, Outbox& out, Store& store, std::function<std::int64_t()> unixNow,
                std::function<void(const std::string&)> log);

    void ReportScore(Session& s, const netproto::ReportScore& record);
    void BoardGet(Session& s, const netproto::BoardGet& record);
    void SavePut(Session& s, const netproto::SavePut& record);
    void SaveGet(Session& s);

private:
    SessionDirectory& mSessions;
    Outbox& mOut;
    Store& mStore;
    std::function<std::int64_t()> mUnixNow;
    std::function<void(const std::string&)> mLog;
};

}  // namespace vdserver
