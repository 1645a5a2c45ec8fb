#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QGridLayout;
class QWidget;
class TBorlexSpinEdit;

// The lengths of the legend options: stored in tenths of a millimetre, shown and typed in whole
// millimetres.
namespace VEZOLegendMillimetres {

// A row of the grid: the caption and a whole-millimetre edit; onTenths hears the tenths to store.
TBorlexSpinEdit* Row(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& caption,
                     std::function<void(int16_t tenths)> onTenths);
// The stored tenths as the edit shows them (whole millimetres, the rest dropped).
void Show(TBorlexSpinEdit* edit, int16_t tenths);

} // namespace VEZOLegendMillimetres
