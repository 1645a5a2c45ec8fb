/*
 * Asks for a "from" and a "to" number in a small frameless dialog placed at a screen point.
 * ConfirmInput reads both fields through ReadRangeField, checks their order and only then stores
 * them in FFrom and FTo, which SelectRangeValues copies to its caller after acceptance. A refused
 * input leaves the dialog open and the stored values as they were.
 */
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TFRMDLGRangeDetail {

constexpr uint16_t TextFrom = 1149;
constexpr uint16_t TextTo = 1150;
constexpr uint16_t TextToNotAbove = 1222;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextNoRealNumber = 6064;

// The typed number of the field, or false after refusing it with its message at the field.
bool ReadRangeField(TBorlexSpinEdit* spin, double& value)
{
    const QString text = spin->Text().trimmed();
    // The finiteness test is needed besides the limits: a NaN is neither below the minimum nor
    // above the maximum and would pass the range check that follows.
    if (text.isEmpty() || !Ext_TryStrToFloat(text, value) || !std::isfinite(value)) {
        RefuseEditValueAt(spin, LocalizedString(TextNoRealNumber));
        spin->setFocus();
        return false;
    }
    // The limits themselves are allowed: 500000000 passes, 500000001 is refused.
    if (value < spin->MinValue() || value > spin->MaxValue()) {
        RefuseEditValueAt(spin, OutOfRangeMessage(spin->MinValue(), spin->MaxValue(), spin->FloatDecimals()));
        spin->setFocus();
        return false;
    }
    return true;
}

} // namespace TFRMDLGRangeDetail

TFRM_DLG_Range::TFRM_DLG_Range(double from, double to, bool focusTo, const QPoint& screenPoint, QWidget* parent)
    : TBorlexPointDlgForm(QString(), screenPoint, parent), FFrom(from), FTo(to), FFocusTo(focusTo)
{
    using namespace TFRMDLGRangeDetail;
    setWindowFlag(Qt::FramelessWindowHint);
    Label()->hide();
    // Without a caption the dialog is told from the page behind it by its highlighted border.
    auto* body = new QFrame(this);
    body->setObjectName(u"BorderPanel"_s);
    body->setFrameShape(QFrame::Box);
    body->setLineWidth(2);
    QPalette border = body->palette();
    // A plain QFrame box is drawn in the WindowText colour, so replacing that one role colours the
    // border.
    border.setColor(QPalette::WindowText, border.color(QPalette::Highlight));
    body->setPalette(border);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(4, 4, 4, 4);
    // Builds one label and field pair in two neighbouring grid columns: column 0 uses 0 and 1,
    // column 2 uses 2 and 3. The label's object name is derived from the field's, "REVon" giving
    // "LBVon".
    const auto field = [&](const char* name, uint16_t caption, double value, int maxLength, int column) {
        auto* label = new TBorlexLabel(body);
        label->setObjectName(QString::fromLatin1(name).replace(u"RE"_s, u"LB"_s));
        label->SetCaption(LocalizedStringColon(caption));
        auto* spin = new TBorlexSpinEdit(body);
        spin->setObjectName(QString::fromLatin1(name));
        spin->SetSpinValueType(vtFloat);
        spin->SetFloatDecimals(5);
        // The number type, decimals and limits are set before the value, so the field is fully
        // configured when it receives it.
        spin->SetMinValue(-Limit);
        spin->SetMaxValue(Limit);
        spin->SetIncrement(1);
        spin->Editor()->setMaxLength(maxLength);
        spin->SetValue(value);
        spin->setToolTip(LocalizedString(caption));
        label->setBuddy(spin);
        grid->addWidget(label, 0, column);
        grid->addWidget(spin, 0, column + 1);
        return spin;
    };
    FREVon = field("REVon", TextFrom, from, 15, 0);
    FREBis = field("REBis", TextTo, to, 10, 2);
    SetInput(body);
    ButtonOK()->setObjectName(u"BtOK"_s);
    ButtonCancel()->setObjectName(u"BtCancel"_s);
}

double TFRM_DLG_Range::From() const
{
    return FFrom;
}

double TFRM_DLG_Range::To() const
{
    return FTo;
}

// Focus is set once the dialog is being shown; selecting the whole text lets typing replace the
// old number.
void TFRM_DLG_Range::showEvent(QShowEvent* event)
{
    TBorlexPointDlgForm::showEvent(event);
    TBorlexSpinEdit* focused = FFocusTo ? FREBis : FREVon;
    focused->setFocus();
    focused->Editor()->selectAll();
}

void TFRM_DLG_Range::ConfirmInput()
{
    using namespace TFRMDLGRangeDetail;
    double from = 0;
    double to = 0;
    // The short circuit stops at the first refused field, so the user gets one message at a time.
    if (!ReadRangeField(FREVon, from) || !ReadRangeField(FREBis, to))
        return;
    // Equal values are refused too: from 5 to 5 brings the warning just below the "to" field, from
    // 5 to 5.1 is accepted.
    if (to <= from) {
        const QPoint at = FREBis->mapToGlobal(QPoint(0, FREBis->height()));
        MessageBoxTextAt(LocalizedString(TextToNotAbove), LocalizedString(TextInputControl), mtWarning, at.x(),
                         at.y());
        FREBis->setFocus();
        return;
    }
    FFrom = from;
    FTo = to;
    accept();
}

bool SelectRangeValues(double& from, double& to, bool focusTo, const QPoint& screenPoint)
{
    TFRM_DLG_Range dialog(from, to, focusTo, screenPoint);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    from = dialog.From();
    to = dialog.To();
    return true;
}
