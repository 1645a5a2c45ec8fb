#pragma once

#include "BoreholeLogStore.h"

#include <QString>

#include <functional>

class TWClass_DrawDataSequence;
class TWClass_Graphic;

// The curve log over several boreholes, for the log and the window tests.
namespace CurveLogSupport {

// B1 under another name ("B2" titled "B 2"), its cone resistance changed by the function of depth
// and value.
LayerColumnFixture::TFixtureBorehole B1Variant(const QString& name,
                                               const std::function<double(double depth, double value)>& change);

// The first measured-curve column of the layout; none.
TWClass_DrawDataSequence* FirstCurveColumn(const TWClass_Graphic& layout);

// The column's series draws every object of its multi-object frame, as lines wide enough to be
// told apart (0.6 mm) without a fill under them.
void DrawEveryFrameObjectAsLine(TWClass_DrawDataSequence& column);

} // namespace CurveLogSupport
