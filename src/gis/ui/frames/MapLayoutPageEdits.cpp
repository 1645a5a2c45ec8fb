/*
 * Builds spin edits that work in millimetres while the caller's store function receives whole
 * tenths, so 12.3 in the edit arrives as 123.
 */
#include "gis/ui/frames/MapLayoutPageEdits.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyFrame.h"

#include <QLineEdit>

#include <cmath>

TBorlexSpinEdit* AddMillimetreEdit(TW3PropertyFrame& frame, QWidget* panel, const QString& name,
                                   uint8_t ident, int x, int y, double minimum, double maximum,
                                   const std::function<void(int16_t tenths)>& store)
{
    auto* edit = new TBorlexSpinEdit(panel);
    edit->setObjectName(name);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(1);
    edit->SetMinValue(minimum);
    edit->SetMaxValue(maximum);
    edit->setGeometry(x, y, 100, 22);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    // The frame is the connection's context, so the handler is dropped when the frame dies. The
    // store function is captured by copy because it is called long after this function has
    // returned.
    QObject::connect(edit->Editor(), &QLineEdit::textChanged, &frame, [&frame, edit, store] {
        if (frame.InSetup() || edit->IsEmpty() || !edit->HasValidText())
            return;
        ApplicationRunGuarded(
            [edit, &store] { store(static_cast<int16_t>(std::lround(edit->CheckedValue() * 10.0))); });
    });
    return edit;
}

double ShownMillimetres(int16_t tenths)
{
    return tenths / 10;
}
