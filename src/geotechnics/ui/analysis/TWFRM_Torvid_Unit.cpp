/*
 * Builds and fills the page of a unit: two edits that write to the unit as the user types, and a
 * label that only shows its GUID. Both directions go through Edited, so nothing is read or written
 * while no unit is shown.
 */
#include "geotechnics/ui/analysis/TWFRM_Torvid_Unit.h"

#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"

using namespace Qt::StringLiterals;
using namespace TorvidFrameControls;

TWFRM_Torvid_Unit::TWFRM_Torvid_Unit(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    int top = 8;
    FEDLongName = AddEdit(this, panel, u"EDLongName"_s, u"LBLongName"_s, 2051, top, [this](const QString& text) {
        if (TWClass_Torvid_Unit* edited = Edited()) {
            edited->SetLongName(Ext_TrimRightBlanks(text));
            RefreshClassName();
        }
    });
    FEDShortName = AddEdit(this, panel, u"EDShortName"_s, u"LBShortName"_s, 4585, top, [this](const QString& text) {
        if (TWClass_Torvid_Unit* edited = Edited()) {
            edited->SetShortName(Ext_TrimRightBlanks(text));
            RefreshClassName();
        }
    });
    // Created empty, because the GUID is known only once SetupEdits has a unit. AddLabel does not
    // advance top, so the row is added by hand.
    FLBGUID = AddLabel(panel, u"LBGUID"_s, QString(), Left, top, PageWidth - 2 * Left);
    top += RowHeight;
    SetDesignSize(PageWidth, top + 8);
}

TWClass_Torvid_Unit* TWFRM_Torvid_Unit::Edited() const
{
    return dynamic_cast<TWClass_Torvid_Unit*>(GetPropertyClassObject());
}

void TWFRM_Torvid_Unit::SetupEdits()
{
    const TWClass_Torvid_Unit* edited = Edited();
    if (!edited)
        return;
    // While the guard lives the store callbacks do nothing, so filling the edits cannot write
    // back.
    TSetupGuard guard(this);
    FEDLongName->setText(edited->LongName());
    FEDShortName->setText(edited->ShortName());
    FLBGUID->SetCaption(u"GUID: "_s + edited->GUID());
}
