#pragma once

namespace vd {

// The result of a car's offline performance test: acceleration and braking between 50 and
// 150 km/h and the top speed, plus the rating the garage computes from them. The player car's
// result is kept between scenes in Config::Game::PlayerVehiclePerformancedata.
struct VehiclePerformanceData {
    float AccTime = 0.0f;         // 50 to 150 km/h, real seconds
    float AccTimeMil = 0.0f;      // 48 to 152 km/h, game seconds
    float BrakingTime = 0.0f;     // 150 down to 50 km/h, real seconds
    float BrakingTimeMil = 0.0f;  // 152 down to 48 km/h, game seconds
    float TopSpeed = 0.0f;        // km/h
    int PerformanceRating = 0;

    // Game seconds to reach each distance: the multiples of 800 m, then the whole thousands
    // that are not multiples of 800.
    float _800MeterSeconds = 0.0f;
    float _1600MeterSeconds = 0.0f;
    float _2400MeterSeconds = 0.0f;
    float _3200MeterSeconds = 0.0f;
    float _4000MeterSeconds = 0.0f;
    float _4800MeterSeconds = 0.0f;
    float _5600MeterSeconds = 0.0f;
    float _6400MeterSeconds = 0.0f;
    float _7200MeterSeconds = 0.0f;
    float _8000MeterSeconds = 0.0f;
    float _8800MeterSeconds = 0.0f;
    float _9600MeterSeconds = 0.0f;
    float _10400MeterSeconds = 0.0f;
    float _11200MeterSeconds = 0.0f;
    float _12000MeterSeconds = 0.0f;
    float _12800MeterSeconds = 0.0f;
    float _13600MeterSeconds = 0.0f;
    float _14400MeterSeconds = 0.0f;
    float _15200MeterSeconds = 0.0f;
    float _16000MeterSeconds = 0.0f;
    float _16800MeterSeconds = 0.0f;
    float _17600MeterSeconds = 0.0f;
    float _18400MeterSeconds = 0.0f;
    float _19200MeterSeconds = 0.0f;
    float _20000MeterSeconds = 0.0f;
    float _1000MeterSeconds = 0.0f;
    float _2000MeterSeconds = 0.0f;
    float _3000MeterSeconds = 0.0f;
    float _5000MeterSeconds = 0.0f;
    float _6000MeterSeconds = 0.0f;
    float _7000MeterSeconds = 0.0f;
    float _9000MeterSeconds = 0.0f;
    float _10000MeterSeconds = 0.0f;
    float _11000MeterSeconds = 0.0f;
    float _13000MeterSeconds = 0.0f;
    float _14000MeterSeconds = 0.0f;
    float _15000MeterSeconds = 0.0f;
    float _17000MeterSeconds = 0.0f;
    float _18000MeterSeconds = 0.0f;
    float _19000MeterSeconds = 0.0f;
};

}  // namespace vd
