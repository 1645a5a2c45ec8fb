/*
 * Lets the user type a page's width and height in centimetres while callers work in whole
 * hundredths of a centimetre. The constructor divides by 100 for display, and ConfirmInput checks
 * both sides before it rounds them back into FFX and FFY. EditPageSizeDialog compares these with
 * the caller's numbers, so an OK without a change counts as no edit.
 */
#include "graphics/documents/ui/dialogs/TWRF_PageSizes.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpinEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWRFPageSizesDetail {

constexpr uint16_t TextWidth = 1050;
constexpr uint16_t TextHeight = 1051;
constexpr uint16_t TextOutOfRange = 10820;
constexpr uint16_t TextInputControl = 1635;

// The side as typed, in range; false for no number or one outside it.
bool CheckedSide(const TBorlexSpinEdit& edit, double& centimetres)
{
    // An empty field is refused here, and centimetres is then not written; after this test it
    // holds the typed number even when the range check fails.
    if (edit.IsEmpty() || !edit.HasValidText())
        return false;
    centimetres = edit.Value();
    return std::isfinite(centimetres) && centimetres >= TWRF_PageSizes::MinSize &&
           centimetres <= TWRF_PageSizes::MaxSize;
}

} // namespace TWRFPageSizesDetail

TWRF_PageSizes::TWRF_PageSizes(int32_t x, int32_t y, int defField, const QPoint& screenPoint, QWidget* parent)
    : TBorlexPointDlgForm(QString(), screenPoint, parent), FFX(x), FFY(y)
{
    using namespace TWRFPageSizesDetail;
    setObjectName(u"TWRF_PageSizes"_s);
    Label()->hide();
    auto* grid = new QWidget(this);
    grid->setObjectName(u"PNSizes"_s);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    // Builds one row and returns its edit. The last letter of the name also names the labels:
    // "REX" gives "LBX" and "LBUnitX".
    const auto side = [this, grid, layout](int row, const QString& name, uint16_t caption, int32_t value) {
        auto* label = new QLabel(LocalizedStringColon(caption), grid);
        label->setObjectName(u"LB"_s + name.back());
        auto* edit = new TBorlexSpinEdit(grid);
        edit->setObjectName(name);
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(2);
        edit->SetIncrement(1);
        edit->SetMinValue(MinSize);
        edit->SetMaxValue(MaxSize);
        edit->Editor()->setMaxLength(10);
        // 2970 hundredths are shown as 29.7 cm.
        edit->SetValue(value / 100.0);
        auto* unit = new QLabel(u"cm"_s, grid);
        unit->setObjectName(u"LBUnit"_s + name.back());
        layout->addWidget(label, row, 0);
        layout->addWidget(edit, row, 1);
        layout->addWidget(unit, row, 2);
        return edit;
    };
    FREX = side(0, u"REX"_s, TextWidth, x);
    FREY = side(1, u"REY"_s, TextHeight, y);
    SetInput(grid);
    TBorlexSpinEdit* focused = defField == 1 ? FREX : FREY;
    focused->setFocus();
    focused->Editor()->selectAll();
}

void TWRF_PageSizes::ConfirmInput()
{
    using namespace TWRFPageSizesDetail;
    double width = 0.0;
    double height = 0.0;
    // The width is checked first. The first side that fails gets the message and the focus, and
    // FFX and FFY keep their old values.
    for (TBorlexSpinEdit* edit : {FREX, FREY}) {
        double value = 0.0;
        if (CheckedSide(*edit, value))
            continue;
        // The lower left corner of the refused field, in screen coordinates, so that the message
        // appears beside it.
        const QPoint at = edit->mapToGlobal(QPoint(0, edit->height()));
        MessageBoxTextAt(LocalizedString(TextOutOfRange), LocalizedString(TextInputControl), mtError, at.x(), at.y());
        edit->setFocus();
        return;
    }
    // Both sides have passed the loop, so these calls only fetch the numbers and their results
    // need no test.
    CheckedSide(*FREX, width);
    CheckedSide(*FREY, height);
    // Rounded, not truncated: a product lying just below 2159 still gives 2159. The largest side,
    // 1000 cm, gives 100000 and fits easily.
    FFX = int32_t(std::lround(width * 100.0));
    FFY = int32_t(std::lround(height * 100.0));
    accept();
}

bool EditPageSizeDialog(int32_t& x, int32_t& y, int defField, const QPoint& screenPoint)
{
    TWRF_PageSizes dialog(x, y, defField, screenPoint, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted || (dialog.FX() == x && dialog.FY() == y))
        return false;
    x = dialog.FX();
    y = dialog.FY();
    return true;
}
