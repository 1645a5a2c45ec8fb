#include "graphics/documents/ui/TWFRM_UserClassName.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRMUserClassNameDetail {

constexpr uint16_t TextName = 2051;
constexpr uint16_t TextReadOnly = 3250;
constexpr uint16_t ChangeName = 208;

} // namespace TWFRMUserClassNameDetail

TWFRM_UserClassName::TWFRM_UserClassName(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUserClassNameDetail;
    SetDesignSize(300, 56);
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBName"_s);
    label->move(8, 6);
    label->SetCaption(LocalizedStringColon(TextName));
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 24, 284, 21);
    FEDName->setMaxLength(MaxNameLength);
    connect(FEDName, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !FPropBorlex || ShowDisabled())
            return;
        FPropBorlex->SetUserClassName(Ext_TrimRightBlanks(FEDName->text()));
        RefreshClassName();
        PropertyChange(TWFRMUserClassNameDetail::ChangeName);
    });
}

void TWFRM_UserClassName::SetupEdits()
{
    FEDName->setText(FPropBorlex ? FPropBorlex->GetUserClassName() : QString());
    FEDName->setReadOnly(!FPropBorlex || ShowDisabled());
}

void TWFRM_UserClassName::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    // The help picture shows a sample name; the inherited help handling is not wanted here.
    const TSetupGuard guard(this);
    FEDName->setText(helpCtrlClassMode ? u"S3SCHDAT"_s : QString());
}

TWFRM_HintGraphicReadOnly::TWFRM_HintGraphicReadOnly(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 48);
    QWidget* panel = FindFramePanel();
    FLBHint = new TBorlexLabel(panel);
    FLBHint->setObjectName(u"LBHint"_s);
    FLBHint->setWordWrap(true);
    FLBHint->setGeometry(8, 8, 284, 32);
    FLBHint->SetCaption(LocalizedString(TWFRMUserClassNameDetail::TextReadOnly));
}
