/*
 * Shows the FROM text of a join object in a memo and writes it back on each text change outside
 * setup. SetupEdits carries the text from the object to the memo, the textChanged handler the
 * other way.
 */
#include "queries/ui/TWFRM_WQTemplateJoin.h"

#include "gui/TBorlexMemo.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQTemplateJoin.h"

using namespace Qt::StringLiterals;

TWFRM_WQTemplateJoin::TWFRM_WQTemplateJoin(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 200);
    FEDFrom = PlaceQueryMemo(FindFramePanel(), u"EDFrom"_s, 8, 8, 414, 184);
    connect(FEDFrom, &QPlainTextEdit::textChanged, this, [this] {
        auto* join = dynamic_cast<TWClass_WQTemplateJoin*>(GetPropertyClassObject());
        // setPlainText emits textChanged too, so this test keeps text filled in during setup from
        // being stored as an edit.
        if (InSetup() || !join)
            return;
        join->SetFrom(QueryOneLine(FEDFrom->toPlainText()));
        PropertyChange(306);
    });
}

void TWFRM_WQTemplateJoin::SetupEdits()
{
    const auto* join = dynamic_cast<const TWClass_WQTemplateJoin*>(GetPropertyClassObject());
    FEDFrom->setPlainText(join ? join->From() : QString());
}

void TWFRM_WQTemplateJoin::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDFrom->setPlainText(u"BORLEX_LOC_LOCREG"_s);
}
