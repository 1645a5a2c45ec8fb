/*
 * Edits how map selection works: a target mode chosen by name, a colour and an outline switch. The
 * constructor fills the target list from the settings class, which also turns a chosen name back
 * into its mode, so this page holds no table of modes. User changes go straight to the attached
 * object; colour and outline also report a preference change, while the target mode is only
 * stored. Loading and help mode work under a setup guard.
 */
#include "gis/ui/frames/TWFRM_VEZO_BehaviorSelection.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/query/TW_VEZO_BehaviorSelection.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMVEZOBehaviorSelectionDetail {

constexpr int HelpColorEntry = 3;

// The handlers get their object here. During setup it is null, so filling the controls neither
// stores a value nor raises PropertyChange.
TWClass_VEZO_BehaviorSelection* Edited(const TW3PropertyFrame& frame)
{
    return frame.InSetup() ? nullptr
                           : dynamic_cast<TWClass_VEZO_BehaviorSelection*>(frame.GetPropertyClassObject());
}

} // namespace TWFRMVEZOBehaviorSelectionDetail

TWFRM_VEZO_BehaviorSelection::TWFRM_VEZO_BehaviorSelection(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZOBehaviorSelectionDetail;
    namespace C = SectionPageControls;
    SetDesignSize(300, 150);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    C::Label(panel, layout, u"LB_Target"_s, LocalizedStringColon(4956));
    FTarget = new TBorlexCBDropDownList(panel);
    FTarget->setObjectName(u"CB_Target"_s);
    FTarget->setToolTip(LocalizedString(4956));
    QStringList targets;
    // The entries must be the texts that GetTargetModeEnumByName understands, because the handler
    // below passes the chosen text to it. Changed or decorated entries would break that lookup.
    TWClass_VEZO_BehaviorSelection::FillSelectionTargets(targets);
    FTarget->addItems(targets);
    layout->addWidget(FTarget);
    // Only a user's choice emits activated, so setting the index in SetupEdits does not run this.
    connect(FTarget, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            if (TWClass_VEZO_BehaviorSelection* selection = Edited(*this); selection && index >= 0)
                selection->SetTargetMode(
                    TWClass_VEZO_BehaviorSelection::GetTargetModeEnumByName(FTarget->itemText(index)));
        });
    });
    C::Label(panel, layout, u"LB_Color"_s, LocalizedStringColon(1031));
    FColor = new TBorlexGDIComboBox(panel);
    FColor->setObjectName(u"CB_Color"_s);
    FColor->setToolTip(LocalizedString(1031));
    FColor->SetGDIStyle(sbsColor);
    layout->addWidget(FColor);
    FColor->OnChange = [this] {
        ApplicationRunGuarded([this] {
            if (TWClass_VEZO_BehaviorSelection* selection = Edited(*this)) {
                selection->SetColor(int32_t(FColor->GDIColor()));
                // Comes after the setter, so a listener that reads the preferences again finds the
                // new colour.
                PropertyChange(ChangePreferences);
            }
        });
    };
    FOutline = C::Check(panel, layout, u"CB_OutlineOnly"_s, LocalizedString(5036), [this](bool checked) {
        if (TWClass_VEZO_BehaviorSelection* selection = Edited(*this)) {
            selection->SetShowOnlySelectionOutline(checked);
            PropertyChange(ChangePreferences);
        }
    });
    layout->addStretch(1);
    SetControlIdent(FTarget, TWClass_VEZO_BehaviorSelection::PropTargetMode);
    SetControlIdent(FColor, TWClass_VEZO_BehaviorSelection::PropColor);
    SetControlIdent(FOutline, TWClass_VEZO_BehaviorSelection::PropShowOnlySelectionOutline);
}

void TWFRM_VEZO_BehaviorSelection::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* selection = dynamic_cast<TWClass_VEZO_BehaviorSelection*>(FPropBorlex);
    // Without a selection object the controls keep their previous contents.
    if (!selection)
        return;
    // A stored mode outside the three shows no entry.
    FTarget->setCurrentIndex(selection->GetCurrentTargetModeIndex());
    // The cast undoes the signed one in the colour handler, so a stored colour returns to the
    // combo box with the same 32 bits.
    FColor->SetGDIColor(uint32_t(selection->Color()));
    FOutline->setChecked(selection->ShowOnlySelectionOutline());
}

void TWFRM_VEZO_BehaviorSelection::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Under the guard the sample colour is shown without being stored or reported. Target and
    // outline keep what they showed.
    const TSetupGuard guard(this);
    FColor->SetGDIIndex(TWFRMVEZOBehaviorSelectionDetail::HelpColorEntry);
}
