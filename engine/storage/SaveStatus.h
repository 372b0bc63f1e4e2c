#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Whether a store's writes reach the disk, for telling the player. A store reports each
// failure it meets; a screen that has shown one trouble tells a new one by its number.
class SaveStatus {
public:
    enum class Trouble {
        None,
        // The disk (or the user's quota) is full: saving comes back once there is space.
        NoSpace,
        // The data folder cannot be written (read-only, unreachable, failing).
        CannotWrite,
    };

    // A trouble that is already the current one counts again only after a successful save.
    void Report(Trouble trouble, std::string detail);
    void Saved();

    Trouble trouble() const { return mTrouble; }
    const std::string& detail() const { return mDetail; }
    // Troubles reported since the store opened, each once until saving works again.
    std::uint64_t reports() const { return mReports; }
    // A current trouble the player has not been told of yet; Told marks it told.
    bool Untold() const { return mTrouble != Trouble::None && mTold < mReports; }
    void Told() { mTold = mReports; }

private:
    Trouble mTrouble = Trouble::None;
    std::string mDetail;
    std::uint64_t mReports = 0;
    std::uint64_t mTold = 0;
};

}  // namespace engine
