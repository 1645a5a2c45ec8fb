/*
 * Edits the name and condition of a link with just two condition types to choose from. SetupEdits
 * fills the buttons and the memo from the link, TypeChosen stores the chosen type, and
 * EditCondition stores the text from the macro editor. The memo's enabled state follows the
 * buttons, so they have to be set before EnableMemo runs.
 */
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

constexpr uint16_t TextCondition = 1948;
constexpr std::array<uint16_t, 2> TypeCaptions{5907, 3440};
constexpr uint16_t ChangeLink = 203;

} // namespace TWFRMWLConditionLinkSimpleDetail

TWFRM_WLConditionLink_Simple::TWFRM_WLConditionLink_Simple(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWLConditionLinkSimpleDetail;
    SetDesignSize(320, 180);
    const TPortalConditionRows rows =
        AddPortalConditionRows(this, TypeCaptions, FTypeButtons, 58, [this] { EditCondition(); });
    FEdName = rows.Name;
    FTypes = rows.Types;
    FTextMemo = rows.Condition;
    // Long condition lines are not wrapped, so a line on screen is a line of the text.
    FTextMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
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
    // Qt does not let the checked button of an exclusive group be unchecked, which is why the
    // group is opened for these two calls. If the last link had no condition and this one has a
    // cell-content condition, both calls pass false, and button 0 would otherwise stay checked.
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
    // Only a checked first button counts as no condition. With neither button checked, as for a
    // cell-content condition, the memo stays enabled in edit mode.
    FTextMemo->setEnabled(!FTypeButtons[0]->isChecked() && FEditMode && ShowEnabled());
}

void TWFRM_WLConditionLink_Simple::TypeChosen()
{
    auto* link = dynamic_cast<TWClass_WLConditionLink*>(FPropBorlex);
    if (InSetup() || !link)
        return;
    // The type is read from the buttons, and with neither checked nothing is stored, so a type
    // that this page cannot show is not overwritten by accident.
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
    // The memo's enabled state stands for both the condition type and the edit mode, so one test
    // covers them.
    if (InSetup() || !link || !FTextMemo->isEnabled())
        return;
    QString macro = link->Condition();
    if (!EditPortalMacro(*this, TLink::PropCondition,
                         LocalizedStringColonBlank(TextCondition) + link->GetUserClassName(), {}, macro,
                         tedmt_formel))
        return;
    link->SetCondition(macro.trimmed());
    {
        // The memo is filled under the guard with what the link now holds, so the trimmed text
        // appears without counting as another edit.
        const TSetupGuard guard(this);
        FTextMemo->setPlainText(link->Condition());
    }
    PropertyChange(ChangeLink);
}
