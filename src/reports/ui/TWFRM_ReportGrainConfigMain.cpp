#include "reports/ui/TWFRM_ReportGrainConfigMain.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTextButton.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMReportGrainConfigMainDetail {

constexpr uint16_t ChangeReport = 203;
constexpr uint16_t TextBuild = 3138;
constexpr uint16_t HintBuild = 11724;
constexpr uint16_t TextMacroCaption = 1941;

} // namespace TWFRMReportGrainConfigMainDetail

TWFRM_ReportGrainConfigMain::TWFRM_ReportGrainConfigMain(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportGrainConfigMainDetail;
    using M = TWClass_ReportGrainConfigMain;
    SetDesignSize(250, 210);
    QWidget* panel = FindFramePanel();
    FMemParams = new TBorlexMemo(panel);
    FMemParams->setObjectName(u"mem_Params"_s);
    FMemParams->setGeometry(8, 4, 234, 100);
    SetControlIdent(FMemParams, M::PropParams);
    FBtnCreate = AddTextButton(panel, nullptr, u"btn_Create"_s, TextBuild,
                               BorlexStandardIcon(style(), QStyle::SP_FileDialogDetailedView), LocalizedString(HintBuild));
    FBtnCreate->setText(LocalizedString(TextBuild) + u"..."_s);
    FBtnCreate->setGeometry(8, 110, 120, 25);
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"lbl_Wide"_s);
    label->move(8, 144);
    label->SetCaption(LocalizedString(3499));
    FTbxWide = new TBorlexSpinEdit(panel);
    FTbxWide->setObjectName(u"tbx_Wide"_s);
    FTbxWide->setGeometry(8, 162, 120, 21);
    FTbxWide->SetSpinValueType(vtInteger);
    SetControlIdent(FTbxWide, M::PropWide);
    connect(FMemParams, &QPlainTextEdit::textChanged, this, [this] {
        ApplicationRunGuarded([&] {
            if (InSetup() || !FPropBorlex)
                return;
            static_cast<M*>(FPropBorlex)->SetParams(FMemParams->toPlainText());
            PropertyChange(ChangeReport);
        });
    });
    connect(FTbxWide->Editor(), &QLineEdit::textChanged, this, [this] {
        ApplicationRunGuarded([&] {
            if (InSetup() || !FPropBorlex || FTbxWide->IsEmpty() || !FTbxWide->HasValidText())
                return;
            static_cast<M*>(FPropBorlex)->SetWide(uint32_t(std::max(0.0, std::trunc(FTbxWide->Value()))));
            PropertyChange(ChangeReport);
        });
    });
    connect(FBtnCreate, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { btn_CreateClick(); }); });
}

void TWFRM_ReportGrainConfigMain::SetupEdits()
{
    const auto* config = dynamic_cast<const TWClass_ReportGrainConfigMain*>(FPropBorlex);
    if (!config)
        return;
    if (FMemParams->toPlainText() != config->Params())
        FMemParams->setPlainText(config->Params());
    FTbxWide->SetMaxValue(1000000);
    FTbxWide->SetValue(config->Wide());
}

void TWFRM_ReportGrainConfigMain::btn_CreateClick()
{
    using namespace TWFRMReportGrainConfigMainDetail;
    if (!FPropBorlex || ShowDisabled())
        return;
    QString macro = FMemParams->toPlainText();
    if (EditMacroText(FPropBorlex, TWClass_ReportGrainConfigMain::PropParams, LocalizedString(TextMacroCaption),
                      GetCenterPos(), macro, tedmt_makro))
        FMemParams->setPlainText(macro);
}
