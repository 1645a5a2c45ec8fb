#include "graphicswindow/ui/qvconfig/TWFRM_QVC_Coordinates.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "graphics/documents/quickview/TW_QVC_Coordinates.h"
#include "gui/TBorlexLabel.h"
#include "gui/TW_FieldEntry.h"
#include "gui/TBorlexSpinEdit.h"

#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMQVCCoordinatesDetail {

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Spin,
     .Name = u"REX",
     .Label = u"LBX",
     .Ident = TWClass_QVC_Coordinates::PropX,
     .Decimals = 3,
     .HelpValue = 1000},
    {.Kind = lpk_Spin,
     .Name = u"REY",
     .Label = u"LBY",
     .Ident = TWClass_QVC_Coordinates::PropY,
     .Decimals = 3,
     .HelpValue = 2000},
};

constexpr int EditWidth = 160;

} // namespace TWFRMQVCCoordinatesDetail

TWFRM_QVC_Coordinates::TWFRM_QVC_Coordinates(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMQVCCoordinatesDetail::Controls, 220)
{
    using namespace TWFRMQVCCoordinatesDetail;
    BuildControls();
    const struct
    {
        QString Edit;
        QString Label;
        QString Caption;
    } fields[] = {{u"REX"_s, u"LBX"_s, u"X:"_s}, {u"REY"_s, u"LBY"_s, u"Y:"_s}};
    for (const auto& field : fields) {
        auto* edit = ControlAs<TBorlexSpinEdit>(field.Edit);
        // Unbounded, stepped by 100.
        edit->SetMinValue(0);
        edit->SetMaxValue(0);
        edit->SetIncrement(100);
        edit->Editor()->setMaxLength(20);
        edit->resize(EditWidth, edit->height());
        edit->setToolTip(field.Caption.chopped(1));
        edit->setAccessibleName(field.Caption.chopped(1));
        edit->installEventFilter(this);
        edit->Editor()->installEventFilter(this);
        if (auto* label = findChild<TBorlexLabel*>(field.Label)) {
            label->SetCaption(field.Caption);
            label->setBuddy(edit);
        }
    }
}

void TWFRM_QVC_Coordinates::FillControl(const TLayerPageControl& row, QWidget* control)
{
    static_cast<TBorlexSpinEdit*>(control)->SetValue(FPropBorlex->GetPVReal(row.Ident));
}

bool TWFRM_QVC_Coordinates::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    auto* edit = static_cast<TBorlexSpinEdit*>(control);
    // A text that is no number is refused by the edit when it is left; the point stays.
    if (edit->IsEmpty() || !edit->HasValidText() || !std::isfinite(edit->Value()))
        return false;
    const double typed = edit->Value();
    if (typed == FPropBorlex->GetPVReal(row.Ident))
        return false;
    FPropBorlex->SetPVReal(row.Ident, typed);
    return true;
}

bool TWFRM_QVC_Coordinates::EditInDialog()
{
    if (!FPropBorlex || FInDialog || InDialog || ShowDisabled())
        return false;
    // Set while the dialog is open, also when it fails.
    const QScopedValueRollback<bool> inDialog(FInDialog, true);
    const bool confirmed = ExecuteAsDialog(PointChange);
    return confirmed;
}

bool TWFRM_QVC_Coordinates::eventFilter(QObject* watched, QEvent* event)
{
    if (!InDialog && !FInDialog && !InSetup() && !HelpMode() && FieldEnteredByUser(event))
        // Opened after the focus change has ended: the dialog takes the focus itself.
        QMetaObject::invokeMethod(
            this, [this] { ApplicationRunGuarded([this] { EditInDialog(); }); }, Qt::QueuedConnection);
    return TWFRM_LayerColumnPage::eventFilter(watched, event);
}
