#pragma once

// The feedback of a log column while it is moved: the corners of its rectangle and its column box,
// and the position point that stands on the column.

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/util/TW_Geometry.h"

#include <cstdint>
#include <functional>

class TWClass_GraphicPage;
class TWO_DeviceContext;
class TWO_System;

// Marks at the four corners of the rectangle, arms of 5 units along its edges.
void DrawLogCornerMarks(TWO_DeviceContext& dc, const TWO_System& world, const TWRect& r);

// The corners of the outer rectangle and the inner box, both moved by byX, byY; nothing in the
// erasing pass.
void DrawLogMoveFeedback(TWO_DeviceContext& dc, TWL_FaxMode faxMode, const TWO_System& world, const TWRect& outer,
                         const TWRect& inner, int32_t byX, int32_t byY);

// The inner box of the element's outer rectangle.
using TLogPositionInner = std::function<TWRect(const TWRect& outer)>;
// The column at the point's old new position while it changes (status 1 or 2) and at its new one
// (status 0 or 1): the corners of the rectangle of the point's size at the point less dx, dy (the
// element's origin), and its inner box.
void DrawLogPositionFeedback(TWO_DeviceContext& dc, const TWO_System& world, const TWL_ObjPKoord& point, int32_t dx,
                             int32_t dy, const TLogPositionInner& inner);

// The page's position point moved by dx, dy onto the column, with its world coordinates.
void ShiftLogPositionPoint(TWClass_GraphicPage& page, int32_t dx, int32_t dy);
