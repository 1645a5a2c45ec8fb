#include "gui/TDlgSelectEPSGCode.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEditRefusal.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace TDlgSelectEPSGCodeDetail {

const QString RegistryKey = u"ChildWindows\\"_s;
const QString RegistrySection = u"GoogleMaps"_s;
constexpr int32_t DefaultEPSGCode = 31467;
constexpr uint16_t TextCaption = 8183;
constexpr uint16_t TextDontShowAgain = 8185;
constexpr uint16_t TextNoCoordinateSystem = 8449;
constexpr uint16_t TextUnknownSystem = 10291;

} // namespace TDlgSelectEPSGCodeDetail

using namespace TDlgSelectEPSGCodeDetail;

TDlgSelectEPSGCode::TDlgSelectEPSGCode(uint16_t informationText, bool alwaysShow, int32_t code, QWidget* parent)
    : TBorlexDlgForm(parent), FAccepted(code)
{
    setObjectName(u"TDlgSelectEPSGCode"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    FInformation = new QLabel(LocalizedString(informationText), this);
    FInformation->setObjectName(u"LBInfo"_s);
    FInformation->setWordWrap(true);
    layout->addWidget(FInformation);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(new QLabel(u"EPSG:"_s, this), 0, 0);
    FCode = new QLineEdit(this);
    FCode->setObjectName(u"EDEPSGCode"_s);
    FCode->setMaxLength(10);
    FCode->setText(code > 0 ? QString::number(code) : QString());
    FCode->selectAll();
    grid->addWidget(FCode, 0, 1);
    FName = new QLabel(this);
    FName->setObjectName(u"LBSystemName"_s);
    FName->setWordWrap(true);
    FName->setMinimumWidth(360);
    grid->addWidget(FName, 1, 1);
    FDontShow = new QCheckBox(LocalizedString(TextDontShowAgain), this);
    FDontShow->setObjectName(u"CBDontShow"_s);
    FDontShow->setVisible(!alwaysShow);
    FDontShow->setChecked(!ExtReg_ReadBool(RegistryKey, RegistrySection, u"ShowCSDialog"_s, true));
    layout->addWidget(FDontShow);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setDefault(true);
    connect(FCode, &QLineEdit::textChanged, this, [this] { ShowName(); });
    ShowName();
}

int32_t TDlgSelectEPSGCode::TypedCode() const
{
    const QString text = FCode->text().trimmed();
    if (text.isEmpty())
        return 0;
    qint64 value = 0;
    if (!Ext_TryStrToInt64(text, value) || value < 0 || value > std::numeric_limits<int32_t>::max())
        return -1;
    return int32_t(value);
}

void TDlgSelectEPSGCode::ShowName()
{
    const int32_t code = TypedCode();
    if (code == 0) {
        FName->setText(LocalizedString(TextNoCoordinateSystem));
        return;
    }
    FName->setText(code > 0 && SystemOf(code).Known ? SystemOf(code).FriendlyName : QString());
}

const TVEZOCoordinateSystem& TDlgSelectEPSGCode::SystemOf(int32_t code)
{
    auto found = FSystems.find(code);
    if (found == FSystems.end())
        found = FSystems.insert(code, VEZOCoordinateSystemByEPSG(code));
    return *found;
}

void TDlgSelectEPSGCode::accept()
{
    const int32_t code = TypedCode();
    if (code < 0 || (code > 0 && !SystemOf(code).Known)) {
        // Refused at its field: the dialog stays open with what was typed.
        FCode->setFocus();
        RefuseEditValueAt(FCode, LocalizedStringFmt(TextUnknownSystem, {TWVariant::FromInt32(code < 0 ? 0 : code)}));
        return;
    }
    FAccepted = code;
    TBorlexDlgForm::accept();
}

bool SelectEPSGCodeDialog(uint16_t informationText, bool alwaysShow, int32_t& code)
{
    const int32_t stored = ExtReg_ReadInteger(RegistryKey, RegistrySection, u"EPSGCode"_s, DefaultEPSGCode);
    if (!alwaysShow && !ExtReg_ReadBool(RegistryKey, RegistrySection, u"ShowCSDialog"_s, true)) {
        code = stored;
        return true;
    }
    TDlgSelectEPSGCode dialog(informationText, alwaysShow, stored, QApplication::activeWindow());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    ExtReg_WriteBool(RegistryKey, RegistrySection, u"ShowCSDialog"_s, !dialog.DontShowAgain()->isChecked());
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"EPSGCode"_s, dialog.Code());
    if (accepted)
        code = dialog.Code();
    return accepted;
}
