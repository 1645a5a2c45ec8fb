#pragma once

#include <cstdint>

class TW_Borlex;
class TWClass_GraphicPage;

// Where the points of polylines read from an ungenerate file go on a page. Each point keeps the
// file's coordinates as its real coordinates; its page coordinates (tenths of a millimetre) come
// from them: through the page's projection with the file values times the unit factor, or without
// projection the file values read as centimetres. A value whose page coordinate does not fit the
// 32-bit page units is a coordinate error, never a wrapped or clamped number.
namespace TWG_UngeneratePlacement {

// The page coordinate of a file value; false (and 0) when it is outside the page units or the
// projection cannot place it.
bool PaperX(const TWClass_GraphicPage& page, bool useProjection, double fileValue, double unitFactor,
            int32_t& paper);
bool PaperY(const TWClass_GraphicPage& page, bool useProjection, double fileValue, double unitFactor,
            int32_t& paper);
// Places every point of the polylines of the element list in order; stops at the first point that
// cannot be placed (it gets 0, 0) and answers false. Each placed polyline takes its extent.
bool PlacePolylines(const TWClass_GraphicPage& page, const TW_Borlex& elements, double unitFactor);

} // namespace TWG_UngeneratePlacement
