#include "export/ui/TWFRM_SurferScriptContainer.h"

#include "export/gridding/TW_InterpolationExport.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRM_SurferScriptContainerDetail {

constexpr int FrameWidth = 420;
constexpr uint16_t TextScripterPath = 8148;
constexpr uint16_t TextExecuteParam = 8149;
constexpr uint16_t TextProgramFilter = 11764;

} // namespace TWFRM_SurferScriptContainerDetail

TWFRM_SurferScriptContainer::TWFRM_SurferScriptContainer(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_SurferScriptContainerDetail;
    SetDesignSize(FrameWidth, 104);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBScripterPath"_s, LocalizedStringColon(TextScripterPath), 8, 8);
    FEditScripterPath = new TBorlexButtonEdit(panel);
    FEditScripterPath->setObjectName(u"Edit_ScripterPath"_s);
    FEditScripterPath->SetButtonGlyph(btglyph_3Dots);
    FEditScripterPath->setGeometry(8, 26, FrameWidth - 16, 21);
    SetControlIdent(FEditScripterPath, TWClass_SurferScriptContainer::PropScripterPath);
    FEditScripterPath->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] { ChooseScripter(); });
    };
    connect(FEditScripterPath, &QLineEdit::textChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_SurferScriptContainer* container = Container())
                container->SetScripterPath(FEditScripterPath->text());
        });
    });
    TBorlexLabel::Place(panel, u"LBExecParam"_s, LocalizedStringColon(TextExecuteParam), 8, 56);
    FEditExecParam = new TBorlexEdit(panel);
    FEditExecParam->setObjectName(u"Edit_ExecParam"_s);
    FEditExecParam->setGeometry(8, 74, FrameWidth - 16, 21);
    SetControlIdent(FEditExecParam, TWClass_SurferScriptContainer::PropScripterExecuteParam);
    connect(FEditExecParam, &QLineEdit::textChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_SurferScriptContainer* container = Container())
                container->SetScripterExecuteParam(FEditExecParam->text());
        });
    });
}

TWClass_SurferScriptContainer* TWFRM_SurferScriptContainer::Container() const
{
    return dynamic_cast<TWClass_SurferScriptContainer*>(GetPropertyClassObject());
}

void TWFRM_SurferScriptContainer::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const TWClass_SurferScriptContainer* container = Container()) {
        FEditScripterPath->setText(container->ScripterPath());
        FEditExecParam->setText(container->ScripterExecuteParam());
    }
}

void TWFRM_SurferScriptContainer::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEditScripterPath->setText(QString::fromUtf16(DefaultScripterPath));
    FEditExecParam->setText(QString::fromUtf16(DefaultScripterExecuteParam));
}

void TWFRM_SurferScriptContainer::ChooseScripter()
{
    using namespace TWFRM_SurferScriptContainerDetail;
    QString fileName = FEditScripterPath->text();
    if (!ExecuteOpenFileDialog(LocalizedString(TextProgramFilter), fileName))
        return;
    // The edit's change stores the chosen path.
    FEditScripterPath->setText(fileName);
}
