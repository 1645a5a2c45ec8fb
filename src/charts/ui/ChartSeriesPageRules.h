#pragma once

// The rules of the regression, time-line series and quick-view assistant pages that are more than
// a plain binding: what the test pages write beside their formulas, which list item a stored
// value selects, which calculated lines a place offers, and how pen widths are stored.

#include "charts/timeline/TW_WDTimeLineDerived.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace ChartSeriesPageRules {

// "a = " with the level (halved when two-sided) with three decimals and a dot: the text beside
// both tails of the t distribution.
QString TailLevelText(double level, bool twoSided);
// The formula label: the format's two "%s" filled with the field's text and the level in whole
// percent ("0,05" and 0.05 give "a = 0,05 (5%)").
QString LevelFormulaText(const QString& format, const QString& fieldText, double level);
// The data-type code of a list item: the text in its last brackets, else the whole item.
QString DataTypeCodeOfItem(const QString& item);
// The text numbers of the time-unit lists, in the order of their units (minutes to years).
QList<uint16_t> TimeUnitTextNumbers();
// The list item a stored time unit selects: the unit 0 to 4 itself, months (3) for anything else.
int TimeUnitItem(int storedUnit);
// What a chosen time-unit item stores: its index, months (3) when none is chosen.
uint8_t TimeUnitOfItem(int itemIndex);
// The calculated-line types a place offers, in list order, with their text numbers: the weighted
// average and the object value only within a time-line series.
QList<std::pair<TtlsLine, uint16_t>> CalculatedLineTypes(bool withinTimeLineSeries);
// The list index of the stored type in the offered list; the mean value (index 1) when the type is
// not offered.
int CalculatedLineItem(const QList<std::pair<TtlsLine, uint16_t>>& offered, TtlsLine stored);
// Switching a stack's type changes the Y scale first: to the percent scale (false) when a stacked
// type becomes a percent type, back to the value scale (true) the other way; none otherwise.
std::optional<bool> StackScaleSwitch(TWDTimeLineStackGraphicType stored, TWDTimeLineStackGraphicType chosen);
// A pixel pen width is stored as the count less one.
int32_t StoredPixelWidth(int pixels);

} // namespace ChartSeriesPageRules
