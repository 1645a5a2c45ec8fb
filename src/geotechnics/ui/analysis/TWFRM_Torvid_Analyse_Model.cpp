#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_Model.h"

#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;
using namespace TorvidFrameControls;

TWFRM_Torvid_Analyse_Model::TWFRM_Torvid_Analyse_Model(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    int top = 8;
    FEDName = AddEdit(this, panel, u"EDName"_s, u"LBName"_s, 2051, top, [this](const QString& text) {
        if (TWClass_Torvid_Analyse_Model* edited = Edited()) {
            edited->SetModelName(Ext_TrimRightBlanks(text));
            RefreshClassName();
        }
    });
    FEDXMLName = AddEdit(this, panel, u"EDXMLName"_s, u"LBXML"_s, 5066, top, [this](const QString& text) {
        if (TWClass_Torvid_Analyse_Model* edited = Edited()) {
            edited->SetModelXMLTagName(Ext_TrimRightBlanks(text));
        }
    });
    auto* group = new QGroupBox(LocalizedString(5855), panel);
    group->setObjectName(u"Group1"_s);
    group->setGeometry(Left, top, PageWidth - 2 * Left, 50);
    FLBGUID = AddLabel(group, u"LBGUID"_s, QString(), 8, 22, PageWidth - 4 * Left);
    top += 58;
    SetDesignSize(PageWidth, top + 8);
}

TWClass_Torvid_Analyse_Model* TWFRM_Torvid_Analyse_Model::Edited() const
{
    return dynamic_cast<TWClass_Torvid_Analyse_Model*>(GetPropertyClassObject());
}

void TWFRM_Torvid_Analyse_Model::SetupEdits()
{
    const TWClass_Torvid_Analyse_Model* edited = Edited();
    if (!edited)
        return;
    TSetupGuard guard(this);
    FEDName->setText(edited->ModelName());
    FEDXMLName->setText(edited->ModelXMLTagName());
    FLBGUID->SetCaption(u"GUID: "_s + edited->GUID());
}
