#include "queries/ui/TWFRM_NamedPreSelection.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexEdit.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_PreSelection.h"

using namespace Qt::StringLiterals;

TWFRM_NamedPreSelection::TWFRM_NamedPreSelection(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 40);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBName"_s, LocalizedStringColon(2051), 8, 11);
    FEDName = PlaceQueryEdit(panel, u"EDName"_s, 170, 8, 240, 100);
    // The node's caption follows; no change is reported, the selection is no part of a layout.
    connect(FEDName, &QLineEdit::textChanged, this, [this] {
        auto* selection = dynamic_cast<TWClass_PreSelection*>(GetPropertyClassObject());
        if (InSetup() || !selection)
            return;
        selection->SetSelectionName(Ext_TrimRightBlanks(FEDName->text()));
        RefreshClassName();
    });
}

void TWFRM_NamedPreSelection::SetupEdits()
{
    const auto* selection = dynamic_cast<const TWClass_PreSelection*>(GetPropertyClassObject());
    FEDName->setText(selection ? selection->SelectionName() : QString());
}
