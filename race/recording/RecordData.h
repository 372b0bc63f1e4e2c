#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "profile/Config.h"
#include "race/recording/Tools.h"

namespace vd::Recording {

enum class RecordRaceMode { Survival = 0, Challange = 1, Multiplayer = 2 };

// One sample: world pose, the shown steering angle (degrees) and the race clock (s).
struct RecordElement {
    engine::Vector3 mPosition{0, 0, 0};
    engine::Quaternion mRotation = engine::Quaternion::identity();
    float mSteerAngle = 0;
    float mTime = 0;
};

// One recorded run with its metadata groups: group 0 carries the distance driven (whole metres),
// group 1 the sample interval and the software version.
struct RecordData {
    std::vector<RecordElement> RecordList;
    std::string mObjectName;
    std::string mFileName;

    bool mBoolMetaData0 = false;
    float mFloatMetaData0 = 0;
    int mIntMetaData0 = -1;
    std::string mStringMetaData0 = "x";
    bool mBoolMetaData1 = false;
    float mFloatMetaData1 = Tools::RECORD_INTERVAL;
    int mIntMetaData1 = Config::Game::SoftwareVersion;
    std::string mStringMetaData1 = "y";
    bool mBoolMetaData2 = false;
    float mFloatMetaData2 = -1;
    int mIntMetaData2 = -1;
    std::string mStringMetaData2 = "z";

    RecordRaceMode mRaceMode = RecordRaceMode::Survival;  // carried, not written
};

}  // namespace vd::Recording
