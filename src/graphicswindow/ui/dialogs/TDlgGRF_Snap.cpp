/*
 * Lets the user set the snap distance in whole millimetres while the caller keeps it in tenths.
 * ExecuteObjectSnapDialog builds the dialog from the caller's value, centres and runs it, and
 * writes the distance back only after acceptance. OK goes through Confirm, where the field check
 * can keep the dialog open.
 */
#include "graphicswindow/ui/dialogs/TDlgGRF_Snap.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TDLGGRFObjectSnapDetail {

constexpr uint16_t TextCaption = 1481;
constexpr uint16_t TextSnapSetting = 1482;
constexpr int32_t HelpTopic = 3379;
constexpr int MinMm = 1;
constexpr int MaxMm = 50;

} // namespace TDLGGRFObjectSnapDetail

TDLG_GRF_ObjectSnap::TDLG_GRF_ObjectSnap(int32_t distance, QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDLGGRFObjectSnapDetail;
    setObjectName(u"TDLG_GRF_ObjectSnap"_s);
    setWindowTitle(LocalizedString(TextCaption));
    resize(300, 89);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(LocalizedString(TextSnapSetting), this);
    label->setObjectName(u"LBAbstand"_s);
    row->addWidget(label);
    FREAbstand = new TBorlexSpinEdit(this);
    FREAbstand->setObjectName(u"REAbstand"_s);
    FREAbstand->SetSpinValueType(vtInteger);
    // A field within 1 .. 50 mm makes Distance give 10 .. 500 tenths.
    FREAbstand->SetMinValue(MinMm);
    FREAbstand->SetMaxValue(MaxMm);
    FREAbstand->SetIncrement(1);
    // Whole millimetres: a distance between two is shown rounded.
    FREAbstand->SetIntValue(int(std::lround(distance / 10.0)));
    label->setBuddy(FREAbstand);
    row->addWidget(FREAbstand, 1);
    auto* unit = new QLabel(u"mm"_s, this);
    unit->setObjectName(u"LBmm"_s);
    row->addWidget(unit);
    layout->addLayout(row);
    // The row fills in the button members, so it has to come before the connection and the field
    // check, which both use FButtonOK.
    AddGRFOKCancelHelpRow(this, layout, FButtonOK, FButtonCancel, &FButtonHelp, HelpTopic);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { Confirm(); });
    FFieldCheck = new TGRFDialogFieldCheck(this, FButtonOK);
    FFieldCheck->Watch(FREAbstand);
    FREAbstand->setFocus();
}

void TDLG_GRF_ObjectSnap::SetHelpCtrlClassMode(int /*mode*/)
{
    FREAbstand->SetIntValue(2);
}

int32_t TDLG_GRF_ObjectSnap::Distance() const
{
    // The constructor's rounding is kept even when the user changes nothing: 47 tenths are shown
    // as 5 mm and come back as 50.
    return FREAbstand->CheckedIntValue() * 10;
}

void TDLG_GRF_ObjectSnap::Confirm()
{
    // Returning without accept leaves the dialog running, so the user can correct the field.
    if (FFieldCheck->Refuses())
        return;
    accept();
}

bool ExecuteObjectSnapDialog(int32_t& distance, const QPoint& screenPoint, QWidget* parent)
{
    TDLG_GRF_ObjectSnap dialog(distance, parent);
    CenterGRFDialog(&dialog, screenPoint);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    distance = dialog.Distance();
    return true;
}
