#include "automationserver/ui/TWFRM_WLConditionLink_Simple.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TW3PropertyBinders.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMWLConditionLinkSimpleDetail {

using TLink = TWClass_WLConditionLink;

constexpr uint16_t TextName = 2051;
constexpr uint16_t TextCondition = 1948;
constexpr std::array<uint16_t, 2> TypeCaptions{5907, 3440};
constexpr uint16_t ChangeLink = 203;
constexpr uint16_t ChangeName = 293;

} // namespace TWFRMWLConditionLinkSimpleDetail

TWFRM_WLConditionLink_Simple::TWFRM_WLConditionLink_Simple(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWLConditionLinkSimpleDetail;
    SetDesignSize(320, 180);
    QWidget* panel = FindFramePanel();
    FEdName = AddPortalEdit(panel, u"Name"_s, TextName, 8, 4, 304);
    BindText(this, FEdName, TLink::PropConditionLinkName, btr_TrimRight, ChangeName,
             [this] { RefreshClassName(); });

    TBorlexLabel::Place(panel, u"lbl_Condition"_s, LocalizedStringColon(TextCondition), 8, 52);
    FTypes = AddPortalRadioButtons(panel, this, u"Condition"_s, TypeCaptions, 8, 70, 304,
                                   TLink::PropConditionLinkType, FTypeButtons);
    FTextMemo = new TBorlexMemo(panel);
    FTextMemo->setObjectName(u"mem_Condition"_s);
    FTextMemo->setGeometry(8, 116, 304, 58);
    FTextMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Written only through the macro editor, which entering the field opens.
    FTextMemo->setReadOnly(true);
    FTextMemo->setToolTip(LocalizedString(TextCondition));
    SetControlIdent(FTextMemo, TLink::PropCondition);
    OpenOnEnter(FTextMemo, [this] { ApplicationRunGuarded([this] { EditCondition(); }); });
    connect(FTypes, &QButtonGroup::idClicked, this,
            [this] { ApplicationRunGuarded([this] { TypeChosen(); }); });
}

void TWFRM_WLConditionLink_Simple::SetupEdits()
{
    const auto* link = dynamic_cast<const TWClass_WLConditionLink*>(FPropBorlex);
    if (!link)
        return;
    // A cell-content condition (set on the full page) checks neither button.
    FTypes->setExclusive(false);
    FTypeButtons[0]->setChecked(link->ConditionLinkType() == Tcltype::tcl_withoutcondition);
    FTypeButtons[1]->setChecked(link->ConditionLinkType() == Tcltype::tcl_recordcondition);
    FTypes->setExclusive(true);
    if (FTextMemo->toPlainText() != link->Condition())
        FTextMemo->setPlainText(link->Condition());
    EnableMemo();
}

void TWFRM_WLConditionLink_Simple::SetFrameEditMode(bool editMode)
{
    TW3PropertyFrame::SetFrameEditMode(editMode);
    FEditMode = editMode;
    EnableMemo();
}

void TWFRM_WLConditionLink_Simple::EnableMemo()
{
    FTextMemo->setEnabled(!FTypeButtons[0]->isChecked() && FEditMode && ShowEnabled());
}

void TWFRM_WLConditionLink_Simple::TypeChosen()
{
    auto* link = dynamic_cast<TWClass_WLConditionLink*>(FPropBorlex);
    if (InSetup() || !link)
        return;
    if (FTypeButtons[0]->isChecked())
        link->SetConditionLinkType(Tcltype::tcl_withoutcondition);
    else if (FTypeButtons[1]->isChecked())
        link->SetConditionLinkType(Tcltype::tcl_recordcondition);
    else
        return;
    EnableMemo();
    PropertyChange(TWFRMWLConditionLinkSimpleDetail::ChangeLink);
}

void TWFRM_WLConditionLink_Simple::EditCondition()
{
    using namespace TWFRMWLConditionLinkSimpleDetail;
    auto* link = dynamic_cast<TWClass_WLConditionLink*>(FPropBorlex);
    if (InSetup() || !link || !FTextMemo->isEnabled())
        return;
    QString macro = link->Condition();
    if (!EditPortalMacro(*this, TLink::PropCondition,
                         LocalizedStringColonBlank(TextCondition) + link->GetUserClassName(), {}, macro,
                         tedmt_formel))
        return;
    link->SetCondition(macro.trimmed());
    {
        const TSetupGuard guard(this);
        FTextMemo->setPlainText(link->Condition());
    }
    PropertyChange(ChangeLink);
}
