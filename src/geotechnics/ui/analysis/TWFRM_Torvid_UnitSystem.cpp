/*
 * Builds and fills the page of a unit system, with edits for its texts, a GUID label and three
 * check boxes for its areas of validity. The constructor places the controls from top to bottom
 * and binds them to setters; SetupEdits loads them from the object.
 */
#include "geotechnics/ui/analysis/TWFRM_Torvid_UnitSystem.h"

#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"

using namespace Qt::StringLiterals;
using namespace TorvidFrameControls;

TWFRM_Torvid_UnitSystem::TWFRM_Torvid_UnitSystem(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    int top = 8;
    FEDName = AddEdit(this, panel, u"EDName"_s, u"LBName"_s, 2051, top, [this](const QString& text) {
        if (TWClass_Torvid_UnitSystem* edited = Edited()) {
            edited->SetName(Ext_TrimRightBlanks(text));
            RefreshClassName();
        }
    });
    // Unlike the name, the comment does not call for RefreshClassName, since the node is not named
    // after it.
    FEDComment = AddEdit(this, panel, u"EDComment"_s, u"LBComment"_s, 2778, top, [this](const QString& text) {
        if (TWClass_Torvid_UnitSystem* edited = Edited()) {
            edited->SetComment(Ext_TrimRightBlanks(text));
        }
    });
    FLBGUID = AddLabel(panel, u"LBGUID"_s, QString(), Left, top, PageWidth - 2 * Left);
    top += RowHeight;
    AddLabel(panel, u"LBValid"_s, LocalizedStringColon(4591), Left, top, PageWidth - 2 * Left);
    top += 24;
    // The boxes are independent of each other: any combination may be set. They are indented to 28
    // under their heading.
    FCBGM = AddCheck(this, panel, u"CBGM"_s, LocalizedString(5065), 28, top, [this](bool checked) {
        if (TWClass_Torvid_UnitSystem* edited = Edited())
            edited->SetValidForGroundmass(checked);
    });
    FCBFD = AddCheck(this, panel, u"CBFD"_s, LocalizedString(4977), 28, top, [this](bool checked) {
        if (TWClass_Torvid_UnitSystem* edited = Edited())
            edited->SetValidForFoundation(checked);
    });
    FCBAN = AddCheck(this, panel, u"CBAN"_s, LocalizedString(4974), 28, top, [this](bool checked) {
        if (TWClass_Torvid_UnitSystem* edited = Edited())
            edited->SetValidForAnalysis(checked);
    });
    // Two edits and the GUID row take 28 each, the heading and the three boxes 24 each: 8 + 84 +
    // 96 = 188, so the page is 196 high.
    SetDesignSize(PageWidth, top + 8);
}

TWClass_Torvid_UnitSystem* TWFRM_Torvid_UnitSystem::Edited() const
{
    return dynamic_cast<TWClass_Torvid_UnitSystem*>(GetPropertyClassObject());
}

void TWFRM_Torvid_UnitSystem::SetupEdits()
{
    const TWClass_Torvid_UnitSystem* edited = Edited();
    if (!edited)
        return;
    // Must stand before the first control is filled: InSetup is what the callbacks test before
    // they store.
    TSetupGuard guard(this);
    FEDName->setText(edited->Name());
    FEDComment->setText(edited->Comment());
    FCBGM->setChecked(edited->ValidForGroundmass());
    FCBFD->setChecked(edited->ValidForFoundation());
    FCBAN->setChecked(edited->ValidForAnalysis());
    FLBGUID->SetCaption(u"GUID: "_s + edited->GUID());
}
