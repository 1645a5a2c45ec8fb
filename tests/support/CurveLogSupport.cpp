/*
 * Prepares curve logs for tests: it derives further boreholes from the fixture B1, finds the curve
 * column in a finished layout and restyles its first series so that the single frame objects can
 * be told apart.
 */
#include "CurveLogSupport.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"

using namespace Qt::StringLiterals;

namespace CurveLogSupport {

LayerColumnFixture::TFixtureBorehole B1Variant(const QString& name,
                                               const std::function<double(double depth, double value)>& change)
{
    LayerColumnFixture::TFixtureBorehole borehole = LayerColumnFixture::ReadFixture(u"B1.tsv"_s);
    borehole.Name = name;
    // Only the first character of the name is replaced, so "B12" becomes "B 12".
    borehole.Title = u"B "_s + name.mid(1);
    // Only the first data sequence changes, and it must exist. Depth texts stay as read, while
    // values are rewritten with two decimals: doubling "1.25" gives "2.50".
    for (auto& [depth, value] : borehole.DataSequences.front().second)
        value = QString::number(change(depth.toDouble(), value.toDouble()), 'f', 2);
    return borehole;
}

TWClass_DrawDataSequence* FirstCurveColumn(const TWClass_Graphic& layout)
{
    TWClass_DrawDataSequence* column = nullptr;
    TWClass_GraphicObjects::ForEachDeep(layout.GraphicObjects(), [&column](TWClass_GraphicElementar& element) {
        // The walk visits the remaining elements too, so the test for null keeps the first match
        // from being overwritten.
        if (!column)
            column = dynamic_cast<TWClass_DrawDataSequence*>(&element);
    });
    return column;
}

void DrawEveryFrameObjectAsLine(TWClass_DrawDataSequence& column)
{
    TWClass_DataSeqSerie* serie = column.Series()->Serie(0);
    serie->ParamDef()->SetMFrameObjIndex(0);
    TWClass_SignOutLine* outline = serie->Graphic()->Curve()->SignOutLine();
    outline->SetBrushSign(0, 0xFFFFFFu);
    outline->OutLine()->SetExtendedPen(true);
    // The width is in hundredths of a millimetre: 60 gives the 0.6 mm.
    outline->OutLine()->SetWidthHMM(60);
}

} // namespace CurveLogSupport
