/*
 * Builds the property page of one transform rule: two text edits bound to the rule's properties
 * and a memo for its remarks. The memo bypasses BindText, so SetupEdits fills it and a textChanged
 * handler stores it, with the setup guard keeping the two from feeding each other.
 */
#include "import/ui/TWFRM_SvzCodeTransformItem.h"

#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TW3PropertyBinders.h"
#include "import/conversion/TW_SvzCodeTransformItem.h"
#include "schema/ui/SchemaUiControls.h"

using namespace Qt::StringLiterals;

namespace TWFRM_SvzCodeTransformItemDetail {

constexpr uint16_t RuleChange = 202;

} // namespace TWFRM_SvzCodeTransformItemDetail

TWFRM_SvzCodeTransformItem::TWFRM_SvzCodeTransformItem(QWidget* owner) : TW3PropertyFrame(owner)
{
    using TWFRM_SvzCodeTransformItemDetail::RuleChange;
    using P = TWClass_SvzCodeTransformItem;
    SetDesignSize(400, 200);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LB1"_s, 3999, 8, 4);
    Edit_InputCode = PlaceSchemaEdit(panel, u"Edit_InputCode"_s, QRect(8, 22, 380, 21));
    PlaceSchemaLabel(panel, u"LB2"_s, 4000, 8, 48);
    Edit_OutputCode = PlaceSchemaEdit(panel, u"Edit_OutputCode"_s, QRect(8, 66, 380, 21));
    PlaceSchemaLabel(panel, u"LB5"_s, 5765, 8, 92);
    Mem_Bemerkung = new TBorlexMemo(panel);
    Mem_Bemerkung->setObjectName(u"Mem_Bemerkung"_s);
    Mem_Bemerkung->setGeometry(8, 110, 380, 80);
    // The blanks of a rule are part of what it looks for: the texts are stored as typed.
    BindText(this, Edit_InputCode, P::PropInputCode, btr_NoTrim, RuleChange);
    // Only this edit refreshes the class name, after a change of the output text.
    BindText(this, Edit_OutputCode, P::PropOutputCode, btr_NoTrim, RuleChange, [this] { RefreshClassName(); });
    connect(Mem_Bemerkung, &QPlainTextEdit::textChanged, this, [this] {
        // Skips the signal that SetupEdits itself causes, and typing while the page has no rule.
        if (InSetup() || !Item())
            return;
        Item()->SetRemarks(Mem_Bemerkung->toPlainText());
    });
}

TWClass_SvzCodeTransformItem* TWFRM_SvzCodeTransformItem::Item() const
{
    // Gives null for a missing object or one of another class; callers must test it.
    return dynamic_cast<TWClass_SvzCodeTransformItem*>(GetPropertyClassObject());
}

void TWFRM_SvzCodeTransformItem::SetupEdits()
{
    const TWClass_SvzCodeTransformItem* item = Item();
    if (!item)
        return;
    const TSetupGuard guard(this);
    Mem_Bemerkung->setPlainText(item->Remarks());
}
