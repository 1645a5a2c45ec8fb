#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QButtonGroup;
class QWidget;
class TBorlexLabel;
class TBorlexRadioButton;
class TW_Borlex;

// Controls the report frames place alike.
TBorlexLabel* AddReportLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width);
TBorlexRadioButton* AddReportRadio(QWidget* parent, const QString& name, const QString& text, int left, int top,
                                   int width);

// The cell content types of a column and of a cell design: numeric, alphanumeric, date and
// timestamp, stored as 2, 0, 4 and 8; any other stored value shows as numeric.
using TCellFormatButtons = std::array<TBorlexRadioButton*, 4>;
// The four options in two rows inside the group, named RBContentType0..3 and added to the
// button group under their index.
TCellFormatButtons AddCellFormatButtons(QWidget* group, QButtonGroup* buttons);
uint8_t CellFormatOfIndex(int index);
int CellFormatIndex(uint8_t format);

// The graphic element the object belongs to lies inside a multi-object frame.
bool ReportElementInMultiObjectFrame(const TW_Borlex* object);
