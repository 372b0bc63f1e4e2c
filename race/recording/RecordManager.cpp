/*
 * Samples the pose of its own transform into a list, saves that list as text with one value per
 * line, and plays such a list back onto the same transform. Init has to succeed before StartRecord
 * does anything, because the name it builds marks the recorder as ready and later becomes the file
 * path. Update can record and replay in one frame, sampling first, on a single clock that
 * StartRecord and StartPlay each set to zero. Lines and Parse must change together, since a line's
 * position is its only label.
 */
#include "race/recording/RecordManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/storage/AtomicFile.h"
#include "engine/time/Time.h"
#include "profile/Config.h"
#include "profile/NumberText.h"
#include "race/recording/RecordFile.h"
#include "race/recording/Tools.h"

namespace vd {

using Recording::RecordFile;

bool RecordManager::Init(std::string_view level, std::string_view car, int mode) {
    const auto name = Recording::Tools::RecordFileName(level, car, mode);
    // A refused level or car leaves the names of an earlier successful Init in place.
    if (!name) {
        engine::Log::Warning("RecordManager: '" + std::string(level) + "' and '" + std::string(car) + "' name no record file");
        return false;
    }
    mFileName = *name;
    mObjectName = std::string(car);
    return true;
}

void RecordManager::StartRecord() {
    if (mFileName.empty()) return;
    // A new object each time, so a recording handed out by an earlier StopRecord is not touched.
    mRecording = std::make_shared<RecordData>();
    mRecording->mObjectName = mObjectName;
    mRecording->mFileName = mFileName;
    mClock = 0;
    // One interval in the past, so the first sample is due at once: at clock 0.02 the difference
    // is 0.27, above 0.25.
    mLastSample = -kSampleInterval;
    mRecord = true;
}

std::shared_ptr<RecordManager::RecordData> RecordManager::StopRecord(bool aSaveToDisk, int aDistanceTravelled) {
    // A second stop in a row gives null, because the first one cleared mRecord.
    if (!mRecord || !mRecording) return nullptr;
    mRecord = false;
    mRecording->mBoolMetaData0 = false;
    mRecording->mFloatMetaData0 = static_cast<float>(aDistanceTravelled);
    mRecording->mIntMetaData0 = 0;
    mRecording->mBoolMetaData1 = false;
    mRecording->mFloatMetaData1 = 0;
    mRecording->mIntMetaData1 = 0;
    if (aSaveToDisk) {
        const auto path = Recording::Tools::RecordPath(mFileName);
        std::string text;
        for (const std::string& line : Lines(*mRecording)) text += line + "\n";
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        // A failed save is only logged; the caller still gets the recording.
        if (!path || !engine::AtomicFile::Write(*path, std::span<const std::uint8_t>(bytes, text.size())))
            engine::Log::Error("The recording '" + mFileName + "' could not be written");
    }
    return mRecording;
}

std::shared_ptr<RecordManager::RecordData> RecordManager::LoadRecord() const {
    const auto path = Recording::Tools::RecordPath(mFileName);
    if (!path) return nullptr;
    std::vector<std::uint8_t> bytes;
    switch (engine::AtomicFile::Read(*path, RecordFile::kMaxFileBytes, bytes)) {
        case engine::AtomicFile::ReadResult::Ok: break;
        case engine::AtomicFile::ReadResult::Missing: return nullptr;
        default:
            engine::Log::Error(RecordFile::kLoadError);
            return nullptr;
    }
    return Parse(std::string(bytes.begin(), bytes.end()), path->string());
}

std::vector<std::string> RecordManager::Lines(const RecordData& d) {
    std::vector<std::string> lines;
    lines.push_back(NumberText::FormatInt(static_cast<int>(d.RecordList.size())));
    lines.push_back(d.mObjectName);
    lines.push_back(d.mBoolMetaData0 ? "True" : "False");
    lines.push_back(RecordFile::FormatFloat(d.mFloatMetaData0));
    lines.push_back(NumberText::FormatInt(d.mIntMetaData0));
    lines.push_back(d.mBoolMetaData1 ? "True" : "False");
    lines.push_back(RecordFile::FormatFloat(d.mFloatMetaData1));
    lines.push_back(NumberText::FormatInt(d.mIntMetaData1));
    // Rotation goes out w first, and Parse puts it back into x, y, z, w order. Two samples give 8
    // + 2 * 8 = 24 lines.
    for (const RecordElement& e : d.RecordList)
        for (float v : {e.mPosition.x, e.mPosition.y, e.mPosition.z, e.mRotation.w, e.mRotation.x, e.mRotation.y,
                        e.mRotation.z, e.mTime})
            lines.push_back(RecordFile::FormatFloat(v));
    return lines;
}

std::shared_ptr<RecordManager::RecordData> RecordManager::Parse(const std::string& text, const std::string& source) {
    std::vector<std::string_view> lines;
    const bool fits = RecordFile::SplitLines(text, lines);
    int count = 0;
    // A bad count returns silently, but text that failed to split falls through to the logged
    // failure below.
    if (fits && (lines.empty() || !RecordFile::ParseInt(lines[0], count) || count <= 0)) return nullptr;
    auto fail = [] {
        engine::Log::Error(RecordFile::kLoadError);
        return std::shared_ptr<RecordData>();
    };
    // Surplus lines are ignored: a count of 2 needs 24 lines, and 25 also pass.
    if (!fits || lines.size() < 8 + 8 * static_cast<std::size_t>(count)) return fail();
    auto data = std::make_shared<RecordData>();
    data->mObjectName = std::string(lines[1]);
    data->mFileName = source;
    if (!RecordFile::ParseBool(lines[2], data->mBoolMetaData0) || !RecordFile::ParseFloat(lines[3], data->mFloatMetaData0) ||
        !RecordFile::ParseInt(lines[4], data->mIntMetaData0) || !RecordFile::ParseBool(lines[5], data->mBoolMetaData1) ||
        !RecordFile::ParseFloat(lines[6], data->mFloatMetaData1) || !RecordFile::ParseInt(lines[7], data->mIntMetaData1))
        return fail();
    // Reserved only after the line check, so the count cannot ask for more samples than the text
    // holds.
    data->RecordList.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        float v[8];
        for (std::size_t k = 0; k < 8; ++k)
            if (!RecordFile::ParseFloat(lines[8 + 8 * i + k], v[k])) return fail();
        const engine::Quaternion q{v[4], v[5], v[6], v[3]};
        const float length = std::sqrt(engine::Quaternion::Dot(q, q));
        // The negated comparison also rejects NaN. Finite components can still overflow when
        // squared, as 1e20 does in a float, and the second test catches that. A rotation of w 2
        // and x, y, z 0 has length 2 and is stored with w 1.
        if (!(length > 1e-6f) || !std::isfinite(length)) return fail();
        data->RecordList.push_back({{v[0], v[1], v[2]}, {q.x / length, q.y / length, q.z / length, q.w / length}, v[7]});
    }
    return data;
}

bool RecordManager::StartPlay(std::shared_ptr<RecordData> data) {
    if (!data || data->RecordList.empty()) return false;
    mPlaying = std::move(data);
    mPlayIndex = 0;
    mInterpolation = 0;
    mClock = 0;
    // SmoothDamp carries this from frame to frame, so speed left from an earlier playback would
    // disturb the new start.
    mVelocity = engine::Vector3::zero();
    mPlay = true;
    return true;
}

void RecordManager::Update() {
    const float scale = engine::Time::timeScale();
    // Near a pause the clock, sampling and playback all stand still, and the division below stays
    // away from zero.
    if (scale <= 0.1f) return;
    // Takes the time scale out again: 0.01 s at scale 0.5 counts as 0.02 s.
    mClock += engine::Time::deltaTime() / scale;
    engine::Transform* t = transform();
    if (mRecord && mRecording && mClock - mLastSample >= kSampleInterval) {
        mRecording->RecordList.push_back({t->position(), t->rotation(), mClock});
        mLastSample = mClock;
    }
    if (!mPlay || !mPlaying) return;
    const auto& list = mPlaying->RecordList;
    // The size is made signed before subtracting, so an empty list gives -1 instead of wrapping.
    // At the last sample the transform is no longer moved, but mPlay stays true until StopPlay.
    if (mPlayIndex >= static_cast<int>(list.size()) - 1) return;
    const RecordElement& b = list[static_cast<std::size_t>(mPlayIndex)];
    const RecordElement& a = list[static_cast<std::size_t>(mPlayIndex + 1)];
    mInterpolation = std::min(1.0f, mInterpolation + engine::Time::smoothDeltaTime() / Config::Game::TimeScale / kSampleInterval);
    const engine::Vector3 target = engine::Vector3::Lerp(b.mPosition, a.mPosition, mInterpolation);
    // Position is eased towards the target and trails it, while rotation below is set directly.
    t->SetPosition(engine::Vector3::SmoothDamp(t->position(), target, mVelocity, 0.2f, engine::Time::deltaTime()));
    t->SetRotation(engine::Quaternion::Slerp(b.mRotation, a.mRotation, mInterpolation));
    if (mClock > b.mTime) {
        ++mPlayIndex;
        mInterpolation = 0;
    }
}

}  // namespace vd
