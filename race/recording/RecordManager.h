#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace vd {

// The older recorder and player of a car's pose, with a simpler file of its own: the count, the
// object name, two metadata groups (bool, float, int), then eight lines a sample (position,
// rotation w first, time). It keeps its own real-time clock, samples every 0.25 s and replays
// with a plain linear target. Nothing in the game uses it.
class RecordManager : public engine::Behaviour {
public:
    struct RecordElement {
        engine::Vector3 mPosition{0, 0, 0};
        engine::Quaternion mRotation = engine::Quaternion::identity();
        float mTime = 0;
    };
    struct RecordData {
        std::vector<RecordElement> RecordList;
        std::string mObjectName;
        std::string mFileName;
        bool mBoolMetaData0 = false;
        float mFloatMetaData0 = 0;
        int mIntMetaData0 = 0;
        bool mBoolMetaData1 = false;
        float mFloatMetaData1 = 0;
        int mIntMetaData1 = 0;
    };
    static constexpr float kSampleInterval = 0.25f;

    RecordManager() = default;
    RecordManager(const RecordManager& other) : engine::Behaviour(other) {}

    // The file is "<level>_<car>_chge" for mode 1, else "_srvl"; false for a level or car that
    // makes no record name.
    bool Init(std::string_view level, std::string_view car, int mode);
    void StartRecord();
    std::shared_ptr<RecordData> StopRecord(bool aSaveToDisk, int aDistanceTravelled);
    std::shared_ptr<RecordData> LoadRecord() const;
    bool StartPlay(std::shared_ptr<RecordData> data);
    void StopPlay() { mPlay = false; }
    bool IsPlaying() const { return mPlay; }

    static std::vector<std::string> Lines(const RecordData& data);
    // The same faults and the same message as the newer record file.
    static std::shared_ptr<RecordData> Parse(const std::string& text, const std::string& source);

    void Update() override;

private:
    std::string mFileName;
    std::string mObjectName;
    std::shared_ptr<RecordData> mRecording;
    std::shared_ptr<RecordData> mPlaying;
    bool mRecord = false;
    bool mPlay = false;
    float mClock = 0;
    float mLastSample = 0;
    int mPlayIndex = 0;
    float mInterpolation = 0;
    engine::Vector3 mVelocity{0, 0, 0};
};

}  // namespace vd
