#include "geotechnics/ui/analysis/TWFRM_Torvid_FoundationClass.h"

#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

using namespace Qt::StringLiterals;
using namespace TorvidFrameControls;

TWFRM_Torvid_FoundationClass::TWFRM_Torvid_FoundationClass(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    int top = 8;
    FEDName = AddEdit(this, panel, u"EDName"_s, u"LBName"_s, 2051, top, [this](const QString& text) {
        if (TWClass_Torvid_FoundationClass* edited = Edited()) {
            edited->SetName(Ext_TrimRightBlanks(text));
            RefreshClassName();
        }
    });
    FCBActive = AddCheck(this, panel, u"CBActive"_s, LocalizedString(4357), Left, top, [this](bool checked) {
        if (TWClass_Torvid_FoundationClass* edited = Edited())
            edited->SetIsActive(checked);
    });
    FBTRefreshPreDef = new TBorlexButton(panel);
    FBTRefreshPreDef->setObjectName(u"BTRefreshPreDef"_s);
    FBTRefreshPreDef->setText(LocalizedString(4355));
    FBTRefreshPreDef->setToolTip(LocalizedString(4355));
    FBTRefreshPreDef->setIcon(GlyphButtonIcon(GlyphI_Refresh));
    FBTRefreshPreDef->setGeometry(Left, top + 4, 300, 26);
    top += 38;
    connect(FBTRefreshPreDef, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (TWClass_Torvid_FoundationClass* edited = Edited(); edited && !InSetup() && edited->FoundationTypes())
                edited->FoundationTypes()->PreparePreDefinedFoundations();
        });
    });
    SetDesignSize(PageWidth, top + 8);
}

TWClass_Torvid_FoundationClass* TWFRM_Torvid_FoundationClass::Edited() const
{
    return dynamic_cast<TWClass_Torvid_FoundationClass*>(GetPropertyClassObject());
}

void TWFRM_Torvid_FoundationClass::SetupEdits()
{
    const TWClass_Torvid_FoundationClass* edited = Edited();
    if (!edited)
        return;
    TSetupGuard guard(this);
    FEDName->setText(edited->Name());
    FCBActive->setChecked(edited->IsActive());
}
