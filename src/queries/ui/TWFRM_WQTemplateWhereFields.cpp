/*
 * Builds three text edits through AddQueryFrameEdit and keeps them in FEdits for access by
 * position. Help mode puts sample column names into them under a setup guard.
 */
#include "queries/ui/TWFRM_WQTemplateWhereFields.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "queries/ui/QueriesUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_WQTemplateWhereFields::TWFRM_WQTemplateWhereFields(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 106);
    QWidget* panel = FindFramePanel();
    // The append order fixes the index: EDPRJID is 0, EDLOCID 1 and EDINVID 2.
    // SetHelpCtrlClassMode relies on it, since value() gives a null pointer for an index outside
    // the list.
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDPRJID"_s, LocalizedString(3470) + u" PRJ_ID:"_s, 1,
                                    btr_Trim, 306, 8));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDLOCID"_s, LocalizedString(3470) + u" LOCID:"_s, 2,
                                    btr_Trim, 306, 38));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDINVID"_s, LocalizedString(3470) + u" INVID:"_s, 3,
                                    btr_Trim, 306, 68));
}

void TWFRM_WQTemplateWhereFields::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEdits.value(0)->setText(u"BORLEX_LOC_LOCREG.PRJ_ID"_s);
    FEdits.value(1)->setText(u"BORLEX_LOC_LOCREG.LOCID"_s);
    FEdits.value(2)->setText(u"BORLEX_LOC_LOCREG.INVID"_s);
}
