/*
 * Simulates playback without making sound: each voice is a position that Advance moves by real
 * time, pitch and delay. Voices sit in a vector sorted by id, and a voice's presence there is what
 * IsPlaying reports. Stop and the end of a clip both remove the entry, so calls with an old id
 * find nothing and do nothing. Settings given through Update apply from the next Advance.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Ids are unique across backends, so a source holding an id from a replaced backend never
// mistakes a new voice for its own.
VoiceId sNextVoiceId = 1;

double ClipLength(const AudioClip* clip) {
    return clip ? static_cast<double>(clip->length()) : 0.0;
}

}  // namespace

VoiceId NullAudioBackend::Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                double startPosition, double delay) {
    // Ids only grow and new voices go at the back, which keeps the vector sorted as the binary
    // search in Find needs.
    const VoiceId id = sNextVoiceId++;
    Voice voice;
    voice.params = params;
    // Read before the clip is moved into the voice below, after which the parameter is empty.
    const double length = ClipLength(clip.get());
    voice.position = std::isfinite(startPosition) ? std::clamp(startPosition, 0.0, length) : 0.0;
    voice.delay = std::isfinite(delay) && delay > 0.0 ? delay : 0.0;
    ++mStartCount;
    voice.clip = std::move(clip);
    mVoices.emplace_back(id, std::move(voice));
    return id;
}

std::vector<std::pair<VoiceId, NullAudioBackend::Voice>>::iterator NullAudioBackend::Find(VoiceId voice) {
    auto it = std::lower_bound(mVoices.begin(), mVoices.end(), voice,
                               [](const auto& entry, VoiceId id) { return entry.first < id; });
    return it != mVoices.end() && it->first == voice ? it : mVoices.end();
}

std::vector<std::pair<VoiceId, NullAudioBackend::Voice>>::const_iterator NullAudioBackend::Find(
    VoiceId voice) const {
    // Casting const away is sound here because the other overload only searches and changes
    // nothing.
    return const_cast<NullAudioBackend*>(this)->Find(voice);
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (auto it = Find(voice); it != mVoices.end()) mVoices.erase(it);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = Find(voice); it != mVoices.end()) it->second.paused = paused;
}

void NullAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
    if (auto it = Find(voice); it != mVoices.end()) it->second.params = params;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return Find(voice) != mVoices.end();
}

double NullAudioBackend::Position(VoiceId voice) const {
    auto it = Find(voice);
    return it == mVoices.end() ? 0.0 : it->second.position;
}

void NullAudioBackend::Seek(VoiceId voice, double position) {
    auto it = Find(voice);
    if (it == mVoices.end() || !std::isfinite(position)) return;
    it->second.position = std::clamp(position, 0.0, ClipLength(it->second.clip.get()));
}

// Moves voices by the time since the last call and closes the gaps of finished ones in the same
// pass. The count of kept voices never exceeds the index being read, so survivors slide forward
// without overwriting an unread entry, and their id order holds.
void NullAudioBackend::Advance(double now) {
    if (!mStarted) {
        mStarted = true;
        mNow = now;
        return;
    }
    double elapsed = now - mNow;
    mNow = now;
    // Time that stands still or runs backwards moves nothing, but the new time is already stored
    // as the base for the next call.
    if (!(elapsed > 0.0)) return;

    std::size_t kept = 0;
    for (std::size_t i = 0; i < mVoices.size(); ++i) {
        Voice& v = mVoices[i].second;
        // A held voice skips the delay countdown as well, so a sound paused while waiting still
        // has its remaining wait ahead of it.
        const bool held = v.paused || (mListener.paused && !v.params.ignoreListenerPause);
        if (held) {
            if (kept++ != i) mVoices[kept - 1] = std::move(mVoices[i]);
            continue;
        }
        double run = elapsed;
        // The wait uses up elapsed time first and the clip gets the rest: with 0.3 to wait and 0.5
        // elapsed, 0.2 is left to run, which at pitch 2 moves the position by 0.4.
        if (v.delay > 0.0) {
            const double waited = std::min(v.delay, run);
            v.delay -= waited;
            run -= waited;
        }
        // The clip plays at |pitch| times its speed; pitch 0 holds the voice where it is.
        const double rate = std::fabs(static_cast<double>(v.params.pitch));
        v.position += run * rate;
        const double length = ClipLength(v.clip.get());
        bool finished = false;
        if (v.params.loop) {
            // Keeps the overshoot, so a 2 second loop at 4.5 goes on from 0.5. A clip of no length
            // is pinned to 0, as fmod by zero gives NaN.
            if (length > 0.0 && v.position >= length)
                v.position = std::fmod(v.position, length);
            else if (length <= 0.0)
                v.position = 0.0;
        } else if (v.delay <= 0.0 && v.position >= length && (rate > 0.0 || length <= 0.0)) {
            // Reached only after the delay has run out. At pitch 0 a voice resting at its clip's
            // end stays alive, unless the clip has no length.
            finished = true;
        }
        // A finished voice does not raise the count, so a later survivor takes its place; the test
        // against the index avoids moving an entry onto itself.
        if (!finished && kept++ != i) mVoices[kept - 1] = std::move(mVoices[i]);
    }
    mVoices.erase(mVoices.begin() + static_cast<std::ptrdiff_t>(kept), mVoices.end());
}

// Returns copies in id order, which is also the order of starting; later calls to the backend do
// not alter them.
std::vector<NullAudioBackend::VoiceInfo> NullAudioBackend::Voices() const {
    std::vector<VoiceInfo> out;
    out.reserve(mVoices.size());
    for (const auto& [id, v] : mVoices) {
        VoiceInfo info;
        info.id = id;
        info.clipName = v.clip ? v.clip->name() : std::string();
        info.params = v.params;
        info.position = v.position;
        info.paused = v.paused;
        info.waiting = v.delay > 0.0;
        out.push_back(std::move(info));
    }
    return out;
}

}  // namespace engine
