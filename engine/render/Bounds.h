#pragma once

// Bounds are shared with physics; they live with the maths.
#include "engine/math/Bounds.h"
