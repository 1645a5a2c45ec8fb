#include "export/ui/TWFRM_CommandScript.h"

#include "export/gridding/TW_CommandScript.h"
#include "export/ui/TBasicScriptEdit.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TW3PropertyBinders.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRM_CommandScriptDetail {

constexpr int FrameWidth = 520;
constexpr int ScriptTop = 184;

} // namespace TWFRM_CommandScriptDetail

TWFRM_CommandScript::TWFRM_CommandScript(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_CommandScriptDetail;
    AlignClient = true;
    SetDesignSize(FrameWidth, 420);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBDisplayName"_s, LocalizedStringColon(2051), 8, 8);
    FEditDisplayName = new TBorlexEdit(panel);
    FEditDisplayName->setObjectName(u"Edit_DisplayName"_s);
    FEditDisplayName->setGeometry(8, 26, FrameWidth - 16, 21);
    BindText(this, FEditDisplayName, TWClass_CommandScript::PropDisplayName, btr_NoTrim, 0,
             [this] { RefreshClassName(); });

    TBorlexLabel::Place(panel, u"LBDescriptionText"_s, LocalizedStringColon(11760), 8, 56);
    FMemoDescriptionText = new TBorlexMemo(panel);
    FMemoDescriptionText->setObjectName(u"Memo_DescriptionText"_s);
    FMemoDescriptionText->setGeometry(8, 74, FrameWidth - 16, 52);
    SetControlIdent(FMemoDescriptionText, TWClass_CommandScript::PropDescriptionText);
    connect(FMemoDescriptionText, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_CommandScript* script = Script()) {
                script->SetDescriptionText(FMemoDescriptionText->toPlainText());
                PropertyChange(0);
            }
        });
    });

    TBorlexLabel::Place(panel, u"LBCSVFormat"_s, LocalizedStringColon(11761), 8, 138);
    FRBUSFormat = new TBorlexRadioButton(panel);
    FRBUSFormat->setObjectName(u"RB_USFormat"_s);
    FRBUSFormat->setText(LocalizedString(11762));
    FRBUSFormat->setGeometry(120, 134, 150, 21);
    FRBLocalSettings = new TBorlexRadioButton(panel);
    FRBLocalSettings->setObjectName(u"RB_LocalSettings"_s);
    FRBLocalSettings->setText(LocalizedString(11763));
    FRBLocalSettings->setGeometry(280, 134, 220, 21);
    auto* group = new QButtonGroup(this);
    group->addButton(FRBUSFormat);
    group->addButton(FRBLocalSettings);
    SetControlIdent(FRBUSFormat, TWClass_CommandScript::PropCSVTempFileFormat);
    SetControlIdent(FRBLocalSettings, TWClass_CommandScript::PropCSVTempFileFormat);
    const auto storeFormat = [this](bool checked) {
        if (InSetup() || !checked)
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_CommandScript* script = Script()) {
                script->SetCSVTempFileFormat(FRBLocalSettings->isChecked()
                                                 ? TSurferCSVTempFileFormat::sctf_LocalSettings
                                                 : TSurferCSVTempFileFormat::sctf_US);
                PropertyChange(0);
            }
        });
    };
    connect(FRBUSFormat, &QRadioButton::toggled, this, storeFormat);
    connect(FRBLocalSettings, &QRadioButton::toggled, this, storeFormat);

    FLBScript = TBorlexLabel::Place(panel, u"LBScript"_s, LocalizedStringColon(5740), 8, ScriptTop - 18);
    FScriptEdit = new TBasicScriptEdit(panel);
    FScriptEdit->setObjectName(u"ScriptEdit"_s);
    SetControlIdent(FScriptEdit, TWClass_CommandScript::PropScript);
    connect(FScriptEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_CommandScript* script = Script()) {
                script->SetScript(FScriptEdit->ScriptText());
                PropertyChange(0);
            }
        });
    });
    PlaceScriptEdit();
}

TWClass_CommandScript* TWFRM_CommandScript::Script() const
{
    return dynamic_cast<TWClass_CommandScript*>(GetPropertyClassObject());
}

void TWFRM_CommandScript::SetupEdits()
{
    using namespace TWFRM_CommandScriptDetail;
    const TSetupGuard guard(this);
    const TWClass_CommandScript* script = Script();
    if (!script)
        return;
    FMemoDescriptionText->setPlainText(script->DescriptionText());
    FScriptEdit->SetScriptText(script->Script());
    const bool local = script->CSVTempFileFormat() == TSurferCSVTempFileFormat::sctf_LocalSettings;
    FRBLocalSettings->setChecked(local);
    FRBUSFormat->setChecked(!local);
}

void TWFRM_CommandScript::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRM_CommandScriptDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEditDisplayName->setText(u"Isolines"_s);
    FMemoDescriptionText->setPlainText(u"Calculate Isolines (distance = 1m)"_s);
    FScriptEdit->SetScriptText(u"Sub Main()\r"
                               "'==========================================================\r"
                               "'Template script for calculate\r"
                               "'Borlex geo data systems\r"
                               "Dim SurferApp As Object\r"
                               "Dim Doc As Object"_s);
    FRBUSFormat->setChecked(true);
}

void TWFRM_CommandScript::resizeEvent(QResizeEvent* event)
{
    using namespace TWFRM_CommandScriptDetail;
    TW3PropertyFrame::resizeEvent(event);
    PlaceScriptEdit();
}

void TWFRM_CommandScript::PlaceScriptEdit()
{
    using namespace TWFRM_CommandScriptDetail;
    if (!FScriptEdit)
        return;
    const QWidget* panel = FindFramePanel();
    const int width = std::max(panel->width(), FrameWidth) - 16;
    const int height = std::max(panel->height() - ScriptTop - 8, 80);
    FScriptEdit->setGeometry(8, ScriptTop, width, height);
}
