/*
 * Keeps the state of the room and routes messages to and from it. Participants are held twice, in
 * a map for lookup by id and in a list for order, and adding, removing and resetting keep the two
 * in step. Sorted ids decide the leader. Outgoing messages are serialised here and handed to the
 * implementation's SendFrame, while incoming ones are passed to the views by id.
 */
#include "multiplayer/gameservice/RtmInterface.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"

namespace vd {

RtmInterface::RtmInterface() = default;
RtmInterface::~RtmInterface() = default;

void RtmInterface::Initialize() {
    mLeaderBoardIDs.clear();
    mParticipants.clear();
    mParticipantList.clear();
    mViews.clear();
    // Runs after the maps are emptied, so the leaderboard ids an implementation adds here survive.
    OnInitialize();
    mInitialized = true;
}

void RtmInterface::GetAvatarTexture(std::function<void(Avatar)> onReady) {
    if (!onReady) return;
    mOnProfilePhotoReadyAction = onReady;
    // The player's avatar needs both a sign-in and a texture; otherwise the guest's is passed,
    // which is null until one has been set.
    onReady(IsAuthenticated() && mPlayerAvatarTexture ? mPlayerAvatarTexture : mGuestAvatarTexture);
}

std::string RtmInterface::LeaderboardId(const std::string& key) const {
    auto it = mLeaderBoardIDs.find(key);
    return it == mLeaderBoardIDs.end() ? std::string() : it->second;
}

void RtmInterface::LeaveRoom() {
    // Marks the local participant first. If the platform reported the room as left during the next
    // call, Reset would drop that participant before its flag could be cleared.
    mRoom.LeavingRoom();
    LeavePlatformRoom();
}

void RtmInterface::SendToAll(bool reliable, const netproto::Message& message, std::uint8_t targetViewId) {
    // A null recipient stands for everyone else in the room; SendToParticipant passes an id
    // instead.
    SendFrame(reliable, netproto::RtmDataManipulator::SerializeMessage(message, targetViewId), nullptr);
}

void RtmInterface::SendToParticipant(bool reliable, const std::string& participantId,
                                     const netproto::Message& message, std::uint8_t targetViewId) {
    SendFrame(reliable, netproto::RtmDataManipulator::SerializeMessage(message, targetViewId), &participantId);
}

void RtmInterface::Reset() {
    mParticipants.clear();
    mParticipantList.clear();
    mViews.clear();
    mParticipantSelf.reset();
}

void RtmInterface::AddParticipant(RtmParticipantPtr participant) {
    if (!participant) return;
    // A duplicate id leaves the first participant in place and never reaches the list, so the map
    // and the list hold the same members.
    if (!mParticipants.emplace(participant->Id, participant).second) {
        engine::Log::Error("Room participant '" + participant->Id + "' added twice");
        return;
    }
    mParticipantList.push_back(std::move(participant));
}

RtmParticipantPtr RtmInterface::GetParticipant(const std::string& id) const {
    auto it = mParticipants.find(id);
    return it == mParticipants.end() ? nullptr : it->second;
}

std::vector<std::string> RtmInterface::GetSortedParticipantIdList() const {
    std::vector<std::string> ids;
    ids.reserve(mParticipantList.size());
    for (const auto& p : mParticipantList) ids.push_back(p->Id);
    // Plain string comparison, not numeric: "10" comes before "9", and "B" before "a". Devices
    // with the same ids therefore get the same order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void RtmInterface::SortParticipantIdList() {
    std::stable_sort(mParticipantList.begin(), mParticipantList.end(),
                     [](const RtmParticipantPtr& a, const RtmParticipantPtr& b) { return a->Id < b->Id; });
}

void RtmInterface::AssignLeader() {
    const auto ids = GetSortedParticipantIdList();
    // The smallest id leads, so both sides choose the same leader without exchanging a message. An
    // empty room has none.
    mParticipantLeader = ids.empty() ? nullptr : GetParticipant(ids.front());
}

void RtmInterface::RemoveParticipant(const std::string& id) {
    auto it = mParticipants.find(id);
    if (it == mParticipants.end()) return;
    // This copy keeps the participant alive after the map entry goes; the list and the views are
    // still compared with it below.
    RtmParticipantPtr participant = it->second;
    participant->InRoom = false;
    mParticipants.erase(it);
    std::erase(mParticipantList, participant);
    // Drops at most one view, the first that belongs to the participant. The loop must stop there
    // because erasing invalidates the iterator. Views already destroyed read as null and are
    // passed over.
    for (auto view = mViews.begin(); view != mViews.end(); ++view)
        if (RtmView* v = view->second.get(); v && v->OwnerParticipant == participant) {
            mViews.erase(view);
            break;
        }
}

RtmView* RtmInterface::FindView(std::uint8_t viewId) const {
    auto it = mViews.find(viewId);
    return it == mViews.end() ? nullptr : it->second.get();
}

void RtmInterface::UpdateViewDictionary(RtmView* view) {
    // A view registered under an id already in use replaces the earlier one.
    if (view) mViews[view->ViewId()] = view;
}

void RtmInterface::DistributeMessageToViews(std::uint8_t targetViewId, bool isReliable, const std::string& senderId,
                                            const netproto::Message& message) {
    if (targetViewId == RtmView::AllViews) {
        // A copy: a handler may register or drop views.
        std::vector<engine::Ref<RtmView>> views;
        for (const auto& [id, view] : mViews) views.push_back(view);
        // Each reference is checked again at its turn, since an earlier handler may have destroyed
        // a later view.
        for (auto& view : views)
            if (RtmView* v = view.get()) v->OnMessageToView(isReliable, senderId, message);
        return;
    }
    RtmView* view = FindView(targetViewId);
    if (!view) {
        ++mFrames.noView;
        return;
    }
    view->OnMessageToView(isReliable, senderId, message);
}

std::uint64_t RtmInterface::FrameCounts::Dropped() const {
    // The sum starts from a 64-bit zero because accumulate adds in the type of its start value; a
    // plain 0 would add in int.
    return std::accumulate(malformed.begin(), malformed.end(), std::uint64_t{0}) + fromSelf + stranger + notOwner +
           noView;
}

}  // namespace vd
