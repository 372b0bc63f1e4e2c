#pragma once

#include "content/meshes/BodyFigures.h"

namespace vd {

// What a body style fixes of the shape beyond a file's figures: how the windscreen and the rear
// window slope, how the overhangs split, how the nose and tail drop below the window line, how
// much the glasshouse narrows and how many side windows it has.
struct StyleShape {
    float windscreenRun;  // the windscreen's run over its rise
    float rearWindowRun;  // the rear window's run over its rise
    float frontOverhang;  // share of the overhangs in front of the front axle
    float noseDrop;       // share of the height the bonnet's front sits below the window line
    float tailDrop;       // the same at the tail
    float glassInset;     // share of the width the roof sits in from each side
    int sideWindows;      // windows along each side
    bool spoiler;

    static const StyleShape& Of(BodyStyle style);
};

// Figures for a traffic model from its style and its box: the wheels, floor and shape a car
// of that kind has (the traffic file gives only the box).
BodyFigures TrafficBodyFigures(BodyStyle style, float length, float width, float height);

}  // namespace vd
