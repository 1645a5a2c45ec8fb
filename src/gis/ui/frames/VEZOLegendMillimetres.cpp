/*
 * Converts between stored tenths and the whole millimetres of an edit row, multiplying by ten on
 * storing and dividing on showing.
 */
#include "gis/ui/frames/VEZOLegendMillimetres.h"

#include "gui/TBorlexSpinEdit.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace VEZOLegendMillimetres {

namespace {

// Integer division gives 3276, and 3276 mm are 32760 tenths, which still fit int16_t.
constexpr double MaxMillimetres = std::numeric_limits<int16_t>::max() / 10;

} // namespace

TBorlexSpinEdit* Row(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& caption,
                     std::function<void(int16_t tenths)> onTenths)
{
    TBorlexSpinEdit* edit = SectionPageControls::UnitRow(
        parent, grid, row, name, caption, u"mm"_s, 0, MaxMillimetres, 0,
        [onTenths = std::move(onTenths)](double millimetres) {
            onTenths(int16_t(std::nearbyint(millimetres * 10)));
        });
    edit->setToolTip(caption);
    return edit;
}

void Show(TBorlexSpinEdit* edit, int16_t tenths)
{
    // Integer division drops the rest: 127 tenths show as 12.
    edit->SetValue(tenths / 10);
}

} // namespace VEZOLegendMillimetres
