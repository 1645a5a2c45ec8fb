/*
 * Draws a scale bar whose segments each stand for a round map length. GetElementList converts the
 * wished width from layout to map units, rounds the length of one segment with
 * RoundScaleBarLength, converts the total back to layout units and adds the rectangles and a
 * label. The drawn bar can therefore be shorter than the width asked for. Fills, alignment,
 * divider count and font come from the ScaleBarParams child.
 */
#include "gis/layout/TW_VEZO_MapScaleBar.h"

#include "gis/layout/TW_ScaleBar.h"
#include "gis/layout/TW_ScaleBarParams.h"
#include "gis/layout/TW_ScaleBarText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "sections/siteplan/TSitePlanGraphicOf.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_MapScaleBar, TW_Borlex)

namespace TWVEZOMapScaleBarDetail {

// Text alignment "centred on x, top at y".
constexpr uint16_t CentreTop = 6;

} // namespace TWVEZOMapScaleBarDetail

void TWClass_VEZO_MapScaleBar::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawScaleBar);
    InitProperty<TW_PropertyInt16>(PropX1);
    InitProperty<TW_PropertyInt16>(PropY1);
    if (InitProperty<TW_PropertyInt16>(PropScaleBarHeight))
        SetPVInt16(PropScaleBarHeight, 20);
    InitBorlexClass<TWClass_ScaleBarParams>(PropScaleBarParams, 0);
    if (InitProperty<TW_PropertyInt16>(PropScaleBarWidthPercent))
        SetScaleBarWidthPercent(20);
}

void TWClass_VEZO_MapScaleBar::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10569;
}

QString TWClass_VEZO_MapScaleBar::GetUserClassName() const
{
    return LocalizedString(8144);
}

TWClass_ScaleBarParams* TWClass_VEZO_MapScaleBar::ScaleBarParams() const
{
    return ChildAs<TWClass_ScaleBarParams>(PropScaleBarParams);
}

// Works on the text of the number, so it cuts rather than rounds to the nearest: 199 gives 100. A
// sign or an exponent letter ends the loop, which leaves the exponent and a negative number as
// they are.
double TWClass_VEZO_MapScaleBar::RoundScaleBarLength(double length)
{
    QString text = QString::number(length, 'g', 15).toUpper();
    bool first = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' || c == u'0')
            continue;
        if (!c.isDigit())
            break;
        if (first)
            text[i] = u'0';
        first = true;
    }
    bool ok = false;
    const double rounded = text.replace(u',', u'.').toDouble(&ok);
    return ok ? rounded : length;
}

void TWClass_VEZO_MapScaleBar::GetElementList(TW_Borlex& elementList, uint8_t layer, const QString& mapUnits,
                                              int32_t barWidth, int32_t mapWidth, double xMin, double xMax,
                                              int32_t x1, int32_t y1) const
{
    using namespace TWVEZOMapScaleBarDetail;
    TWClass_Graphic* graphic = SitePlanGraphicOf(*this);
    const TWClass_ScaleBarParams* params = ScaleBarParams();
    const TWClass_ScaleBar* bar = params ? params->ScaleBar() : nullptr;
    // The negated comparison refuses a NaN limit too; together the two range conditions keep the
    // scale below positive and its division valid.
    if (!graphic || !bar || mapWidth <= 0 || !(xMax > xMin))
        return;
    const double unitsPerLayoutUnit = (xMax - xMin) / mapWidth;
    const double length = barWidth * unitsPerLayoutUnit;
    const int n = bar->Dividers() + 1;
    // For example, 1000 map units on 2000 layout units give 0.5 per unit; a bar of 500 is then 250
    // long, four segments of 62.5 become 60 each, the total is 240 and a segment is 480 / 4 = 120
    // wide.
    const double total = n * RoundScaleBarLength(length / n);
    // The whole-number division keeps the segments equal; up to n - 1 layout units of the total
    // are dropped.
    const int32_t segment = static_cast<int32_t>(std::lround(total / unitsPerLayoutUnit)) / n;
    const bool right = bar->Alignment() == taRightJustify;
    for (int i = 0; i < n; ++i) {
        // A right-aligned bar grows leftwards from x1, so its first segment is the rightmost one.
        const int32_t x = right ? x1 - (i + 1) * segment : x1 + i * segment;
        graphic->OBJECTS_AddRectangle(&elementList, x, y1, segment, ScaleBarHeight(), layer,
                                      i % 2 == 0 ? static_cast<const TW_Borlex*>(params->FirstBar())
                                                 : static_cast<const TW_Borlex*>(params->SecondBar()));
    }
    QLocale locale;
    // 12000 is written without a thousands separator; the decimal sign follows the default locale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString label = locale.toString(total, 'g', 15) + u" "_s + (mapUnits.isEmpty() ? bar->MapUnits() : mapUnits);
    const int32_t labelX = right ? x1 - n * segment / 2 : x1 + n * segment / 2;
    TWO_DeviceContext information(nullptr);
    graphic->OBJECTS_AddText(&elementList, labelX, y1 + ScaleBarHeight() + 5, layer, label, CentreTop,
                             params->ScaleBarText() ? params->ScaleBarText()->Font() : nullptr, information);
}
