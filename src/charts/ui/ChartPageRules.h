#pragma once

#include "graphics/elements/text/TWO_ChartTypeSource.h"

#include <QString>

#include <cstdint>
#include <optional>

// The rules of the chart pages that are more than a plain binding of a control to a property.
// The pages call these; the tests check them as a table.

// Distances in tenths of a millimetre and angles in tenths of a degree, as a field shows them
// (one decimal: 25 shows 2.5) and as a typed number is stored (decimal comma or point): none for
// a text that is no number or one with more than one decimal, which a field refuses.
double ChartPage_TenthsShown(int64_t tenths);
std::optional<int64_t> ChartPage_TenthsStored(const QString& typed);

// A memo text: stored with one carriage return between lines, shown with the memo's own line
// breaks; stored without trailing blanks and line breaks.
QString ChartPage_MemoShown(const QString& stored);
QString ChartPage_MemoStored(const QString& shown);

// The trimmed text inside the last pair of square brackets ("Nitrat   [WAN:NO3]" gives
// "WAN:NO3"); empty without a closed pair.
QString ChartPage_BracketContent(const QString& text);

// The field of a data source's selection: the default field (compared without regard to case) is
// stored empty, and an empty value shows the default field.
QString ChartPage_StoredField(const QString& chosen, const QString& defaultField);
QString ChartPage_ShownField(const QString& stored, const QString& defaultField);

// The investigation kind a data-source radio shows for a stored kind: 0 query, 1 object,
// 8 filters, any other value samples (9). Only these four are ever stored.
uint8_t ChartPage_DataSourceKindShown(uint8_t stored);

// Whether a change of the chart type rebuilds the chart's property tree: time lines, pie/bar
// charts and Stiff diagrams have a tree of their own, so leaving or choosing one of them
// rebuilds it; between two other types only the series nodes refresh.
bool ChartPage_TypeChangeRebuildsTree(TCTO_DiagrammTyp oldType, TCTO_DiagrammTyp newType);
