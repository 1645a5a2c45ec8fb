/*
 * Lets the user pick one colour and stores it in the attached marker object at once. SetupEdits
 * shows the stored colour, and help mode shows a sample entry; both hold a setup guard so that the
 * combo box handler writes nothing meanwhile.
 */
#include "gis/ui/frames/TWFRM_VEZO_BehaviorSearchMarker.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/query/TW_VEZO_BehaviorSearchMarker.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_VEZO_BehaviorSearchMarker::TWFRM_VEZO_BehaviorSearchMarker(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 60);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    SectionPageControls::Label(panel, layout, u"LB_Color"_s, LocalizedStringColon(1031));
    FColor = new TBorlexGDIComboBox(panel);
    FColor->setObjectName(u"CB_Color"_s);
    FColor->setToolTip(LocalizedString(1031));
    FColor->SetGDIStyle(sbsColor);
    layout->addWidget(FColor);
    layout->addStretch(1);
    SetControlIdent(FColor, TWClass_VEZO_BehaviorSearchMarker::PropCrossColor);
    FColor->OnChange = [this] {
        ApplicationRunGuarded([this] {
            // Null during setup or when another kind of object is attached; the choice then stays
            // in the combo box alone.
            auto* marker = InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_BehaviorSearchMarker*>(FPropBorlex);
            if (marker)
                marker->SetCrossColor(int32_t(FColor->GDIColor()));
        });
    };
}

void TWFRM_VEZO_BehaviorSearchMarker::SetupEdits()
{
    const TSetupGuard guard(this);
    // The object keeps the colour as a signed number and the combo box as an unsigned one. The
    // casts in both directions keep all 32 bits.
    if (const auto* marker = dynamic_cast<TWClass_VEZO_BehaviorSearchMarker*>(FPropBorlex))
        FColor->SetGDIColor(uint32_t(marker->CrossColor()));
}

void TWFRM_VEZO_BehaviorSearchMarker::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the sample colour out of an attached marker.
    const TSetupGuard guard(this);
    FColor->SetGDIIndex(3);
}
