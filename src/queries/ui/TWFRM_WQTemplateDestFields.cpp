/*
 * Builds a column of seven text edits through AddQueryFrameEdit and keeps them in FEdits in the
 * order they are made. In help mode it fills the first three with sample column names. That step
 * reaches the edits by position, so the order of the appends in the constructor must not change.
 */
#include "queries/ui/TWFRM_WQTemplateDestFields.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "queries/ui/QueriesUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_WQTemplateDestFields::TWFRM_WQTemplateDestFields(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 226);
    QWidget* panel = FindFramePanel();
    // The number passed here is one above the index in FEdits: EDPRJID passes 1 and is Edit(0),
    // EDEPSG passes 7 and is Edit(6).
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDPRJID"_s, LocalizedString(3470) + u" PRJ_ID:"_s, 1,
                                    btr_Trim, 306, 8));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDLOCID"_s, LocalizedString(3470) + u" LOCID:"_s, 2,
                                    btr_Trim, 306, 38));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDINVID"_s, LocalizedString(3470) + u" INVID:"_s, 3,
                                    btr_Trim, 306, 68));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDXCOORD"_s, LocalizedString(3470) + u" XCOORD:"_s, 4,
                                    btr_Trim, 306, 98));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDYCOORD"_s, LocalizedString(3470) + u" YCOORD:"_s, 5,
                                    btr_Trim, 306, 128));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDOID"_s, LocalizedString(3470) + u" OID:"_s, 6, btr_Trim,
                                    306, 158));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDEPSG"_s, LocalizedString(3470) + u" EPSG:"_s, 7,
                                    btr_Trim, 306, 188));
}

void TWFRM_WQTemplateDestFields::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The guard must stand before the setText calls, so that the sample names count as setup and
    // not as input.
    TSetupGuard guard(this);
    FEdits.value(0)->setText(u"BORLEX_LOC_LOCREG.PRJ_ID"_s);
    FEdits.value(1)->setText(u"BORLEX_LOC_LOCREG.LOCID"_s);
    FEdits.value(2)->setText(u"BORLEX_LOC_LOCREG.INVID"_s);
}
