/*
 * Checks each frame of a two-player race against its format, its sender and the phase, and keeps
 * the state those checks need. Admit handles the one-off messages that move the phase from SetUp
 * through Lobby, CountDown and Racing to Result; AdmitState handles the car states, which are
 * bound by position and rate instead of phase. When both seats ask for another race, NewRace
 * returns the phase to SetUp. A refused frame leaves the phase and the seat's flags as they were.
 */
#include "server/room/Referee.h"

#include <algorithm>

#include "netproto/ControlRecord.h"
#include "netproto/FrameRules.h"
#include "netproto/RtmDataManipulator.h"

namespace vdserver {
namespace {

using netproto::DuelChannel;

Referee::Verdict Refuse(Refusal r) { return {r, Referee::Change::None}; }
Referee::Verdict Pass(Referee::Change change = Referee::Change::None) { return {std::nullopt, change}; }

}  // namespace

// Checks run from the general to the particular: kind, channel, exact size, target, then phase.
// The index must be 0 or 1, as it selects the seat and, through 1 - index, the opponent.
Referee::Verdict Referee::Admit(int index, std::uint8_t channel, std::span<const std::uint8_t> frame,
                                std::uint64_t nowMs) {
    Seat& seat = mSeats[static_cast<std::size_t>(index)];
    // Both the kind byte and the target byte are read below, so a shorter frame must stop here.
    if (frame.size() < 2) return Refuse(Refusal::WrongSize);
    const std::uint8_t id = frame[0];
    const netproto::MessageKindInfo* kind = netproto::RtmDataManipulator::Find(id);
    // The query kind is registered but never sent by the game.
    if (!kind || id == netproto::QueryInt::MESSAGEID) return Refuse(Refusal::UnknownId);
    const bool isState = id == netproto::PlayerState::MESSAGEID;
    // Works both ways: a car state must come on States, and no other kind may.
    if (isState != (channel == static_cast<std::uint8_t>(DuelChannel::States))) return Refuse(Refusal::WrongChannel);
    if (frame.size() != kind->FrameSize()) return Refuse(Refusal::WrongSize);
    if (isState) return AdmitState(seat, index, frame, nowMs);
    if (!kind->TargetAllowed(frame[1])) return Refuse(Refusal::WrongTarget);

    std::uint8_t target = 0;
    netproto::FrameFault fault = netproto::FrameFault::None;
    const auto message = netproto::RtmDataManipulator::DeserializeMessageAsSent(frame, target, &fault);
    Seat& other = mSeats[static_cast<std::size_t>(1 - index)];
    const bool setUpPhase = mPhase == Phase::SetUp;
    switch (id) {
        case netproto::VersionInfo::MESSAGEID:
            if (!setUpPhase || seat.version) return Refuse(Refusal::OutOfPhase);
            seat.version = true;
            return Pass();
        case netproto::RoomSetup::MESSAGEID:
            if (!setUpPhase || seat.setUp) return Refuse(Refusal::OutOfPhase);
            seat.setUp = true;
            if (index == 0 && message) mSeed = message->As<netproto::RoomSetup>()->RandomSeed;
            // The first set-up only marks its seat; the second moves the room on. Ready and
            // race-again messages pair up in the same way.
            if (!other.setUp) return Pass();
            mPhase = Phase::Lobby;
            return Pass(Change::SetUpDone);
        case netproto::ReadyInfo::MESSAGEID:
            if (mPhase != Phase::Lobby || seat.ready) return Refuse(Refusal::OutOfPhase);
            seat.ready = true;
            if (!other.ready) return Pass();
            mPhase = Phase::CountDown;
            return Pass(Change::BothReady);
        case netproto::StartInfo::MESSAGEID:
            // The first start already moves the phase to Racing, so the other seat's start must be
            // accepted there too.
            if ((mPhase != Phase::CountDown && mPhase != Phase::Racing) || seat.started)
                return Refuse(Refusal::OutOfPhase);
            seat.started = true;
            mPhase = Phase::Racing;
            return Pass();
        case netproto::FinishInfo::MESSAGEID: {
            // Tests the seat's own start, not the phase, because the first finish sets Result
            // while the other car may still be driving.
            if (!seat.started || seat.finishTime) return Refuse(Refusal::OutOfPhase);
            if (!message) return Refuse(Refusal::ImplausibleFinish);  // not a number
            const float time = message->As<netproto::FinishInfo>()->Time;
            // At 150 m/s the 3000 m take at least 20 s, so a time of 19.9 is refused. The last
            // admitted state must also lie at 2850 m or beyond, and a seat with no state in this
            // race cannot finish.
            if (time < kRaceDistanceM / kMaxSpeedMs || !seat.lastZ ||
                *seat.lastZ < kRaceDistanceM - kFinishReachM)
                return Refuse(Refusal::ImplausibleFinish);
            seat.finishTime = time;
            // At most two entries are written, since finishTime blocks a second finish from the
            // same seat.
            mOrder[static_cast<std::size_t>(mFinishes++)] = index;
            mPhase = Phase::Result;
            return Pass(Change::Finished);
        }
        case netproto::RaceAgain::MESSAGEID:
            if (mPhase != Phase::Result || seat.raceAgain) return Refuse(Refusal::OutOfPhase);
            seat.raceAgain = true;
            if (!other.raceAgain) return Pass();
            NewRace();
            return Pass(Change::Rematch);
        default: break;
    }
    (void)fault;
    return Refuse(Refusal::UnknownId);
}

Referee::Verdict Referee::AdmitState(Seat& seat, int index, std::span<const std::uint8_t> frame, std::uint64_t nowMs) {
    // A car's states go only to its own view.
    if (frame[1] != index + 1) return Refuse(Refusal::ForeignView);
    std::uint8_t target = 0;
    netproto::FrameFault fault = netproto::FrameFault::None;
    const auto message = netproto::RtmDataManipulator::DeserializeMessageAsSent(frame, target, &fault);
    if (!message) return Refuse(fault == netproto::FrameFault::NonFinite ? Refusal::NonFinite : Refusal::WrongSize);
    const netproto::PlayerState& state = *message->As<netproto::PlayerState>();
    if (!netproto::FrameRules::InRange(state)) return Refuse(Refusal::OutOfRange);
    // Forward only as far as the car could have come since its last state; backwards is free
    // (a new race starts at the line again).
    if (seat.lastZ) {
        // Measured from the last admitted state, as refused ones do not move lastZ or lastStateMs.
        // After 100 ms the car may be 150 * 0.1 + 20 = 35 m further on.
        const float seconds = static_cast<float>(nowMs - seat.lastStateMs) / 1000.0f;
        if (state.PositionZ - *seat.lastZ > kMaxSpeedMs * seconds + kAdvanceSlackM)
            return Refuse(Refusal::ImplausibleAdvance);
    }
    // Comes after the other checks so that a state refused for its content costs no token.
    if (!TakeToken(seat, nowMs)) return Refuse(Refusal::Rate);
    seat.lastZ = state.PositionZ;
    seat.lastStateMs = nowMs;
    return Pass();
}

// A token bucket: a seat starts with 5 tokens, regains 12 per second up to 5, and pays one per
// state. With the bucket empty, the next state passes after about 84 ms.
bool Referee::TakeToken(Seat& seat, std::uint64_t nowMs) {
    if (!seat.tokensStarted) {
        seat.tokensStarted = true;
        seat.tokensMs = nowMs;
    }
    seat.tokens = std::min(kStateBurst, seat.tokens + static_cast<double>(nowMs - seat.tokensMs) * kStatesPerSecond / 1000.0);
    seat.tokensMs = nowMs;
    if (seat.tokens < 1.0) return false;
    seat.tokens -= 1.0;
    return true;
}

// Clearing lastZ lets the first state of the new race stand anywhere in range. The tokens carry
// over, so a rematch brings no fresh burst, and mSeed stays until seat 0's next set-up.
void Referee::NewRace() {
    for (Seat& seat : mSeats) {
        seat.version = seat.setUp = seat.ready = seat.started = seat.raceAgain = false;
        seat.finishTime.reset();
        seat.lastZ.reset();
    }
    mOrder = {-1, -1};
    mFinishes = 0;
    mPhase = Phase::SetUp;
}

}  // namespace vdserver
