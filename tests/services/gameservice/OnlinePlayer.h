/*
 * Bundles one player's service, facade and manager for tests against the duel server, and writes
 * the events of the service as short texts that tests compare whole. The texts are matched
 * literally, so changing one here means changing the tests that expect it.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "multiplayer/gameservice/MessageFacade.h"
#include "multiplayer/gameservice/MultiplayerManager.h"
#include "services/gameservice/RtmOnline.h"

namespace vd::testing {

// One game of a duel test: its online game service, message facade and match manager, and the
// room's events as it saw them, in order.
struct OnlinePlayer {
    // The handlers capture this, so an OnlinePlayer must stay at the address where it was built;
    // keep it behind a pointer if it lives in a growing container.
    OnlinePlayer(const RtmOnline::Settings& settings, RtmOnline::SessionFactory sessions, RtmOnline::Clock clock = {})
        : rtm(std::make_unique<RtmOnline>(settings, std::move(sessions), std::move(clock))),
          messages(std::make_unique<MessageFacade>(*rtm)) {
        rtm->Initialize();
        rtm->OnAuthenticatedEvent.Subscribe([this](bool ok) { events.push_back(ok ? "signed in" : "sign-in failed"); });
        rtm->RoomConnectedEvent.Subscribe([this](bool ok) { events.push_back(ok ? "room" : "no room"); });
        rtm->LeftRoomEvent.Subscribe([this] { events.push_back("left"); });
        rtm->StartStampedEvent.Subscribe([this] { events.push_back("start"); });
        rtm->ParticipantDisconnectedEvent.Subscribe([this](const RtmParticipantPtr& p) {
            events.push_back(std::string("participant gone, in room ") + (p->InRoom ? "yes" : "no"));
        });
        rtm->PeersDisconnectedEvent.Subscribe([this](const std::vector<std::string>&) {
            // The count is taken while the event runs, so "known 1" says that the departed peer
            // was already off the list.
            events.push_back("peers gone, known " + std::to_string(rtm->Participants().size()));
        });
        rtm->OnInvitationReceivedEvent.Subscribe([this](const std::string& from, bool asked) {
            events.push_back("invited by " + from + (asked ? " (asked)" : ""));
        });
        auto* go = engine::GameObject::Create("Match");
        match = go->AddComponent<MultiplayerManager>();
        match->Bind(*rtm, *messages);
        match->OnLoadGameEvent.Subscribe([this] { ++loads; });
    }

    bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    // The car view this player drives: 1 for the first sorted id.
    std::uint8_t View() const {
        const auto ids = rtm->GetSortedParticipantIdList();
        // The empty test comes first so that ParticipantSelf is not followed outside a room, where
        // the view is 1. With two ids and its own second, the player drives view 2.
        return ids.empty() || ids[0] == rtm->ParticipantSelf()->Id ? 1 : 2;
    }

    // The facade refers to *rtm, so rtm is declared first and destroyed after messages.
    std::unique_ptr<RtmOnline> rtm;
    std::unique_ptr<MessageFacade> messages;
    MultiplayerManager* match = nullptr;
    int loads = 0;
    std::vector<std::string> events;
};

}  // namespace vd::testing
