#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "multiplayer/gameservice/RtmParticipant.h"
#include "netproto/Message.h"

namespace vd {

// The message end of one car: frames addressed to its view id reach its subscribers, and its
// car states go out under that id.
class RtmView : public engine::Behaviour {
public:
    enum EnViewId : std::uint8_t { AllViews = 0, NoViews = 255 };

    std::uint8_t ViewId() const { return mViewId; }
    // Registers the view with the game service under the id (replacing an earlier one).
    void SetViewId(std::uint8_t viewId);
    // Sends the car's state unreliably to this view's id.
    void Serialize(const netproto::PlayerState& state);
    void OnMessageToView(bool isReliable, const std::string& senderId, const netproto::Message& message) {
        MessageIncomeEvent.Invoke(isReliable, senderId, message);
    }

    RtmParticipantPtr OwnerParticipant;
    engine::Event<bool, const std::string&, const netproto::Message&> MessageIncomeEvent;

private:
    std::uint8_t mViewId = NoViews;
};

}  // namespace vd
