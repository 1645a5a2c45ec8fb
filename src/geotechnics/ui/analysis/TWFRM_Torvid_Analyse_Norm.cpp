#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_Norm.h"

#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"

using namespace Qt::StringLiterals;
using namespace TorvidFrameControls;

TWFRM_Torvid_Analyse_Norm::TWFRM_Torvid_Analyse_Norm(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    int top = 8;
    FEDName = AddEdit(this, panel, u"EDName"_s, u"LBName"_s, 2051, top, [this](const QString& text) {
        if (TWClass_Torvid_Analyse_Norm* edited = Edited()) {
            edited->SetName(Ext_TrimRightBlanks(text));
            RefreshClassName();
        }
    });
    FEDXMLName = AddEdit(this, panel, u"EDXMLName"_s, u"LBXML"_s, 5066, top, [this](const QString& text) {
        if (TWClass_Torvid_Analyse_Norm* edited = Edited()) {
            edited->SetXMLName(Ext_TrimRightBlanks(text));
        }
    });
    FLBGUID = AddLabel(panel, u"LBGuid"_s, QString(), Left, top, PageWidth - 2 * Left);
    top += RowHeight;
    FCBDefault = AddCheck(this, panel, u"CBDefault"_s, LocalizedString(4580), 8, top, [this](bool checked) {
        if (TWClass_Torvid_Analyse_Norm* edited = Edited())
            edited->SetUseAsDefault(checked);
    });
    FCBIsActive = AddCheck(this, panel, u"CBIsActive"_s, LocalizedString(4357), 8, top, [this](bool checked) {
        if (TWClass_Torvid_Analyse_Norm* edited = Edited())
            edited->SetIsActive(checked);
    });
    AddLabel(panel, u"LB_Exclusiv_for"_s, LocalizedStringColon(3804), Left, top, PageWidth - 2 * Left);
    top += 24;
    FCheck_Analysis = AddCheck(this, panel, u"Check_Analysis"_s, LocalizedString(4974), 28, top, [this](bool checked) {
        if (TWClass_Torvid_Analyse_Norm* edited = Edited())
            edited->SetUseForExclusiveAnalysis(checked);
    });
    FCheck_GroundModel = AddCheck(this, panel, u"Check_GroundModel"_s, LocalizedString(5065), 28, top, [this](bool checked) {
        if (TWClass_Torvid_Analyse_Norm* edited = Edited())
            edited->SetUseForExclusiveGroundModel(checked);
    });
    FCheck_Foundation = AddCheck(this, panel, u"Check_Foundation"_s, LocalizedString(4977), 28, top, [this](bool checked) {
        if (TWClass_Torvid_Analyse_Norm* edited = Edited())
            edited->SetUseForExclusiveFoundation(checked);
    });
    SetDesignSize(PageWidth, top + 8);
}

TWClass_Torvid_Analyse_Norm* TWFRM_Torvid_Analyse_Norm::Edited() const
{
    return dynamic_cast<TWClass_Torvid_Analyse_Norm*>(GetPropertyClassObject());
}

void TWFRM_Torvid_Analyse_Norm::SetupEdits()
{
    const TWClass_Torvid_Analyse_Norm* edited = Edited();
    if (!edited)
        return;
    TSetupGuard guard(this);
    FEDName->setText(edited->Name());
    FEDXMLName->setText(edited->XMLName());
    FCBDefault->setChecked(edited->UseAsDefault());
    FCBIsActive->setChecked(edited->IsActive());
    FCheck_Analysis->setChecked(edited->UseForExclusiveAnalysis());
    FCheck_GroundModel->setChecked(edited->UseForExclusiveGroundModel());
    FCheck_Foundation->setChecked(edited->UseForExclusiveFoundation());
    FLBGUID->SetCaption(u"GUID: "_s + edited->GUID());
}
