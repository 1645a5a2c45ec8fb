#pragma once

// The feedback of a log column while it is moved: marks at the corners of its rectangle.

#include "foundation/util/TW_Geometry.h"

class TWO_DeviceContext;
class TWO_System;

// Marks at the four corners of the rectangle, arms of 5 units along its edges.
void DrawLogCornerMarks(TWO_DeviceContext& dc, const TWO_System& world, const TWRect& r);
