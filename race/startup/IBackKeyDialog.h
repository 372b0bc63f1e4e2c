#pragma once

namespace vd {

// A dialog of a start-up scene that the back key answers while it is open: the message box
// closes, the privacy dialog quits the game.
class IBackKeyDialog {
public:
    virtual ~IBackKeyDialog() = default;
    virtual bool IsBackKeyOpen() const = 0;
    virtual void OnBackKey() = 0;
};

}  // namespace vd
