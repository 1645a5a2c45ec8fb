#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_FD_Type.h"

#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"
#include "gui/TBorlexCBDropDownList.h"

using namespace Qt::StringLiterals;
using namespace TorvidFrameControls;

TWFRM_Torvid_Analyse_FD_Type::TWFRM_Torvid_Analyse_FD_Type(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    AddLabel(panel, u"LBM"_s, LocalizedStringColon(4979), Left, 10, LabelWidth);
    FCbxName = new TBorlexCBDropDownList(panel);
    FCbxName->setObjectName(u"CbxName"_s);
    FCbxName->setGeometry(Left + LabelWidth + 4, 8, EditWidth, 22);
    SetDesignSize(PageWidth, 40);
    connect(FCbxName, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([this, index] {
            TWClass_Torvid_Analyse_FD_Type* edited = Edited();
            const auto* chosen = static_cast<const TWClass_Torvid_FoundationType*>(FCbxName->itemData(index).value<void*>());
            if (!edited || InSetup() || !chosen)
                return;
            edited->SetFoundationTypeGUID(chosen->GUID());
            RefreshClassName();
        });
    });
}

TWClass_Torvid_Analyse_FD_Type* TWFRM_Torvid_Analyse_FD_Type::Edited() const
{
    return dynamic_cast<TWClass_Torvid_Analyse_FD_Type*>(GetPropertyClassObject());
}

void TWFRM_Torvid_Analyse_FD_Type::SetupEdits()
{
    const TWClass_Torvid_Analyse_FD_Type* edited = Edited();
    if (!edited)
        return;
    TSetupGuard guard(this);
    FCbxName->clear();
    const TWClass_Torvid_Config* configuration = TorvidConfigOf(edited);
    const TWClass_Torvid_FoundationClasses* classes = configuration ? configuration->Torvid_FoundationClasses() : nullptr;
    if (!classes)
        return;
    TBorlexStringList types;
    classes->GetFoundationTypesList(types);
    for (int i = 0; i < types.Count(); ++i)
        FCbxName->addItem(types.Strings(i), QVariant::fromValue(types.Objects(i)));
    const TWClass_Torvid_FoundationType* shown = classes->FoundFoundationType(edited->FoundationTypeGUID());
    FCbxName->setCurrentIndex(shown ? FCbxName->findData(QVariant::fromValue(static_cast<void*>(
                                          const_cast<TWClass_Torvid_FoundationType*>(shown))))
                                    : -1);
}
