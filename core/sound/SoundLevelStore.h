#pragma once

namespace vd {

// Where the sound panel's levels are kept between runs. The game's start-up installs the profile
// (core includes no profile header); without it the levels start at full and last for the run
// only.
class SoundLevelStore {
public:
    virtual ~SoundLevelStore() = default;

    virtual float MusicLevel() const = 0;
    virtual float SoundLevel() const = 0;
    virtual bool SetMusicLevel(float value) = 0;
    virtual bool SetMusicEnabled(bool value) = 0;
    virtual bool SetSoundLevel(float value) = 0;
    virtual bool SetSoundEnabled(bool value) = 0;

    // `current` is asked on every use, so a store made later is still the one used.
    using Accessor = SoundLevelStore& (*)();
    static void Install(Accessor current) { sCurrent = current; }
    static SoundLevelStore* Current() { return sCurrent ? &sCurrent() : nullptr; }

private:
    static inline Accessor sCurrent = nullptr;
};

}  // namespace vd
