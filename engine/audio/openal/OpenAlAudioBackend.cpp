/*
 * Plays each voice through an OpenAL source while mClock, a headless backend, decides when that
 * voice waits, runs and ends. Start creates the source but does not play it; Advance moves the
 * clock, releases the sources of ended voices, then plays or pauses the others to match. Changes
 * to a voice go to mClock first and reach the source in mSources under the same id, at once or at
 * the next Advance. Voices of one clip share a buffer through mBuffers.
 */
#include "engine/audio/openal/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::openal {

namespace {

constexpr int kToneRate = 22050;
constexpr float kMaxToneSeconds = 30.0f;

// Our world is left-handed (z forward), OpenAL's right-handed.
void ToAl(const Vector3& v, float out[3]) {
    // Flipping z keeps x and y as they are: (1, 2, 3) becomes (1, 2, -3), still in front of a
    // listener who now looks along -z.
    out[0] = v.x, out[1] = v.y, out[2] = -v.z;
}

}  // namespace

// Owns the device and its context, also when only half set up: an early return from Open releases
// whatever was made so far. The order matters, since a context must not be current when destroyed
// and a device closes only after its contexts are gone.
struct OpenAlAudioBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        Log::Warning("No sound device; the game runs silent");
        return nullptr;
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Log::Warning("The sound device cannot be used; the game runs silent");
        return nullptr;
    }
    // Distance gain follows the reference and maximum distances that Apply sets on each source;
    // nearer or farther than those, it changes no more.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(device)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> device) : mDevice(std::move(device)) {}

// The body runs before mDevice is destroyed, so the context still exists for these calls. Sources
// go first because OpenAL refuses to delete a buffer that a source still uses.
OpenAlAudioBackend::~OpenAlAudioBackend() {
    for (auto& [id, s] : mSources) {
        alSourceStop(s.name);
        alDeleteSources(1, &s.name);
    }
    for (auto& [key, buffer] : mBuffers) alDeleteBuffers(1, &buffer.second);
}

double OpenAlAudioBackend::MixedSeconds() const {
    ALCdevice* device = mDevice->device;
    // Each way of failing ends in -1: no extension, no entry point, or a query that leaves
    // nanoseconds untouched. A clock of 2500000000 gives 2.5.
    if (!alcIsExtensionPresent(device, "ALC_SOFT_device_clock")) return -1;
    const auto get = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
    ALCint64SOFT nanoseconds = -1;
    if (get) get(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return nanoseconds < 0 ? -1 : static_cast<double>(nanoseconds) / 1e9;
}

// Returns the clip's cached buffer or builds one. The key is a bare address and the weak_ptr does
// not keep the clip alive, so a new clip can turn up at an old one's address; comparing lock()
// with the clip catches that and the entry is rebuilt. A null clip is cached too, under the null
// key, as an empty weak_ptr locks to null.
unsigned OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = mBuffers.find(clip.get());
    if (it != mBuffers.end() && it->second.first.lock() == clip) return it->second.second;
    if (it != mBuffers.end()) {
        alDeleteBuffers(1, &it->second.second);
        mBuffers.erase(it);
    }
    // A stand-in: a soft tone of the clip's length, its pitch from the clip's name, faded at the
    // ends so it does not click.
    const float seconds = std::clamp(clip ? clip->length() : 0.0f, 0.05f, kMaxToneSeconds);
    // The clamp keeps count between 1102 samples (0.05 s) and 661500 (30 s), so it is never zero,
    // and a longer clip still gets a 30 second tone.
    const std::size_t count = static_cast<std::size_t>(seconds * kToneRate);
    // The remainder runs from 0 to 439, so tones lie between 220 and 659 Hz, and clips of the same
    // name sound alike.
    const float hz = 220.0f + static_cast<float>(std::hash<std::string>{}(clip ? clip->name() : "") % 440);
    std::vector<std::int16_t> samples(count);
    // The fade is 220 samples, about 10 ms, at each end. Even the shortest tone has room for both
    // ramps without overlap; at sample 110 the gain is half of 0.15.
    const std::size_t fade = std::min<std::size_t>(count / 2, kToneRate / 100);
    for (std::size_t i = 0; i < count; ++i) {
        float gain = 0.15f;
        if (i < fade) gain *= static_cast<float>(i) / static_cast<float>(fade);
        if (count - i < fade) gain *= static_cast<float>(count - i) / static_cast<float>(fade);
        const float t = static_cast<float>(i) / kToneRate;
        samples[i] = static_cast<std::int16_t>(32767.0f * gain * std::sin(6.2831853f * hz * t));
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the vector may go when this returns. The format is mono
    // because OpenAL positions only mono buffers in space.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                 kToneRate);
    mBuffers[clip.get()] = {clip, buffer};
    return buffer;
}

// Pushes all parameters to the source, on start and on each Update. The clamps keep values within
// what OpenAL accepts: a negative gain becomes 0, a pitch of 0 becomes 0.01 and one of -1.5 plays
// as 1.5.
void OpenAlAudioBackend::Apply(unsigned source, const VoiceParams& p) {
    alSourcef(source, AL_GAIN, p.mute ? 0.0f : std::max(p.gain, 0.0f));
    // OpenAL cannot play backwards; a reversed clip plays forwards at the same speed.
    alSourcef(source, AL_PITCH, std::clamp(std::fabs(p.pitch), 0.01f, 3.0f));
    alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    float pos[3];
    if (p.spatialBlend >= 0.5f) {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        ToAl(p.position, pos);
    } else {
        // Flat sounds sit on the listener, panned left or right.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // The point lies on a unit half circle ahead of the listener, so panning does not change
        // the distance: 0 gives (0, 0, -1) and 0.6 gives (0.6, 0, -0.8).
        pos[0] = std::clamp(p.panStereo, -1.0f, 1.0f), pos[1] = 0, pos[2] = -std::sqrt(1.0f - pos[0] * pos[0]);
    }
    alSourcefv(source, AL_POSITION, pos);
    alSourcef(source, AL_REFERENCE_DISTANCE, std::max(p.minDistance, 0.01f));
    alSourcef(source, AL_MAX_DISTANCE, std::max(p.maxDistance, p.minDistance));
}

VoiceId OpenAlAudioBackend::Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                  double startPosition, double delay) {
    // The buffer must be fetched first, since the next line moves clip away.
    const unsigned buffer = BufferFor(clip);
    const VoiceId id = mClock.Start(std::move(clip), params, startPosition, delay);
    Source s;
    alGenSources(1, &s.name);
    alSourcei(s.name, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(s.name, params);
    mSources[id] = s;
    return id;
}

// Does nothing for an id without a source, so stopping a voice that has already ended or been
// stopped is harmless here.
void OpenAlAudioBackend::Release(VoiceId voice) {
    auto it = mSources.find(voice);
    if (it == mSources.end()) return;
    alSourceStop(it->second.name);
    alDeleteSources(1, &it->second.name);
    mSources.erase(it);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
    mClock.Stop(voice);
    Release(voice);
}

// Only the clock is told; the source pauses or resumes at the next Advance.
void OpenAlAudioBackend::SetPaused(VoiceId voice, bool paused) { mClock.SetPaused(voice, paused); }

void OpenAlAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
    mClock.Update(voice, params);
    if (auto it = mSources.find(voice); it != mSources.end()) Apply(it->second.name, params);
}

void OpenAlAudioBackend::Seek(VoiceId voice, double position) {
    mClock.Seek(voice, position);
    // A source not yet started needs no offset here, because Advance takes the clock's position
    // when it first plays it.
    if (auto it = mSources.find(voice); it != mSources.end() && it->second.started)
        alSourcef(it->second.name, AL_SEC_OFFSET, static_cast<float>(mClock.Position(voice)));
}

void OpenAlAudioBackend::SetListener(const ListenerParams& listener) {
    mClock.SetListener(listener);
    // Kept for Advance, which needs the listener's paused flag to decide which sources to hold.
    mListener = listener;
    alListenerf(AL_GAIN, std::clamp(listener.volume, 0.0f, 1.0f));
    float pos[3];
    ToAl(listener.position, pos);
    alListenerfv(AL_POSITION, pos);
    float forward[3], up[3];
    ToAl(listener.rotation * Vector3{0, 0, 1}, forward);
    ToAl(listener.rotation * Vector3{0, 1, 0}, up);
    const float orientation[6] = {forward[0], forward[1], forward[2], up[0], up[1], up[2]};
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlAudioBackend::Advance(double now) {
    mClock.Advance(now);
    // Release erases from mSources, which would break the loop over it, so the ended ids are
    // collected first.
    std::vector<VoiceId> ended;
    for (auto& [id, s] : mSources)
        if (!mClock.IsPlaying(id)) ended.push_back(id);
    for (VoiceId id : ended) Release(id);
    // Start what is due, and hold what the clock holds.
    for (const auto& info : mClock.Voices()) {
        auto it = mSources.find(info.id);
        if (it == mSources.end()) continue;
        Source& s = it->second;
        const bool held = info.waiting || info.paused || (mListener.paused && !info.params.ignoreListenerPause);
        ALint state = 0;
        alGetSourcei(s.name, AL_SOURCE_STATE, &state);
        if (held) {
            if (state == AL_PLAYING) alSourcePause(s.name);
            continue;
        }
        // The offset is set once, before the first play, and covers both the start position and a
        // Seek made during the delay. After a pause the source resumes from where it stopped.
        if (!s.started) {
            alSourcef(s.name, AL_SEC_OFFSET, static_cast<float>(info.position));
            s.started = true;
        }
        // A stopped source has played its clip out; the clock ends the voice very soon.
        if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(s.name);
    }
}

}  // namespace engine::openal
