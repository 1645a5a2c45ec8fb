/*
 * Builds the page that edits a parameter translation and keeps the two in step. The constructor
 * binds each edit to a setter that writes to the object as the user types; SetupEdits goes the
 * other way and fills the edits from the object.
 */
#include "geotechnics/ui/analysis/TWFRM_Torvid_ParameterTranslation.h"

#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"

using namespace Qt::StringLiterals;
using namespace TorvidFrameControls;

TWFRM_Torvid_ParameterTranslation::TWFRM_Torvid_ParameterTranslation(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    int top = 8;
    FEDXMLName = AddEdit(this, panel, u"EDXMLName"_s, u"LBXMLName"_s, 5066, top, [this](const QString& text) {
        if (TWClass_Torvid_ParameterTranslation* edited = Edited()) {
            edited->SetXMLName(text.trimmed());
            RefreshClassName();
        }
    });
    FEDDisplName = AddEdit(this, panel, u"EDDisplName"_s, u"DisplName"_s, 2237, top, [this](const QString& text) {
        if (TWClass_Torvid_ParameterTranslation* edited = Edited()) {
            edited->SetDisplayName(text.trimmed());
            RefreshClassName();
        }
    });
    // AddEdit has moved top past both rows, 8 + 28 + 28 = 64, so the page becomes 72 high.
    SetDesignSize(PageWidth, top + 8);
}

// Null when the frame has no object or one of another class, so callers test the result before
// use.
TWClass_Torvid_ParameterTranslation* TWFRM_Torvid_ParameterTranslation::Edited() const
{
    return dynamic_cast<TWClass_Torvid_ParameterTranslation*>(GetPropertyClassObject());
}

void TWFRM_Torvid_ParameterTranslation::SetupEdits()
{
    const TWClass_Torvid_ParameterTranslation* edited = Edited();
    if (!edited)
        return;
    TSetupGuard guard(this);
    FEDXMLName->setText(edited->XMLName());
    FEDDisplName->setText(edited->DisplayName());
}
