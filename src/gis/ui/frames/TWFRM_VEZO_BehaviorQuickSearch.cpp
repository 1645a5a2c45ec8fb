/*
 * Edits what happens on a search hit: three check boxes and a zoom percentage, each written to the
 * attached object as soon as the user changes it. The percentage can be edited only while the zoom
 * box is ticked, a link that has to be kept up by the handler, by loading and by help mode alike.
 * Loading and help mode use a setup guard, so they change the controls but not the object.
 */
#include "gis/ui/frames/TWFRM_VEZO_BehaviorQuickSearch.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/query/TW_VEZO_BehaviorQuickSearch.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMVEZOBehaviorQuickSearchDetail {

constexpr double MinPercent = 1;
// The percentage is handed over as uint8_t, so 255 is the highest value that arrives unchanged.
constexpr double MaxPercent = 255;
constexpr double HelpPercent = 75;

// Null during setup or for an object of another class, which turns the handlers' writes off.
TWClass_VEZO_BehaviorQuickSearch* Edited(const TW3PropertyFrame& frame)
{
    return frame.InSetup() ? nullptr
                           : dynamic_cast<TWClass_VEZO_BehaviorQuickSearch*>(frame.GetPropertyClassObject());
}

} // namespace TWFRMVEZOBehaviorQuickSearchDetail

TWFRM_VEZO_BehaviorQuickSearch::TWFRM_VEZO_BehaviorQuickSearch(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZOBehaviorQuickSearchDetail;
    namespace C = SectionPageControls;
    SetDesignSize(300, 140);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    FFlash = C::Check(panel, layout, u"CB_Flash"_s, LocalizedString(8167), [this](bool checked) {
        if (TWClass_VEZO_BehaviorQuickSearch* search = Edited(*this))
            search->SetUseFlash(checked);
    });
    FSelect = C::Check(panel, layout, u"CB_Select"_s, LocalizedString(8168), [this](bool checked) {
        if (TWClass_VEZO_BehaviorQuickSearch* search = Edited(*this))
            search->SetUseSelect(checked);
    });
    FZoom = C::Check(panel, layout, u"CB_Zoom"_s, LocalizedString(8169), [this](bool checked) {
        // Stands before the object test so that the spin edit follows the box even during setup.
        // FPercent is created further down, so the box must not be toggled before then.
        FPercent->setEnabled(checked);
        if (TWClass_VEZO_BehaviorQuickSearch* search = Edited(*this))
            search->SetUseZoom(checked);
    });
    C::Label(panel, layout, u"LB_ZoomPercent"_s, LocalizedString(8166));
    FPercent = C::Spin(panel, layout, u"Spin_ZoomPercent"_s, MinPercent, MaxPercent, 0, [this](double value) {
        if (TWClass_VEZO_BehaviorQuickSearch* search = Edited(*this))
            search->SetZoomPercent(uint8_t(value));
    });
    FPercent->setToolTip(LocalizedString(8166));
    layout->addStretch(1);
    SetControlIdent(FFlash, TWClass_VEZO_BehaviorQuickSearch::PropUseFlash);
    SetControlIdent(FSelect, TWClass_VEZO_BehaviorQuickSearch::PropUseSelect);
    SetControlIdent(FZoom, TWClass_VEZO_BehaviorQuickSearch::PropUseZoom);
    SetControlIdent(FPercent, TWClass_VEZO_BehaviorQuickSearch::PropZoomPercent);
}

void TWFRM_VEZO_BehaviorQuickSearch::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* search = dynamic_cast<TWClass_VEZO_BehaviorQuickSearch*>(FPropBorlex);
    if (!search)
        return;
    FFlash->setChecked(search->UseFlash());
    FSelect->setChecked(search->UseSelect());
    FZoom->setChecked(search->UseZoom());
    FPercent->SetValue(search->ZoomPercent());
    // Set explicitly because ticking a box to the state it already has emits no toggle. With a
    // fresh, unticked box and UseZoom false, the handler would not run and the percentage would
    // stay enabled.
    FPercent->setEnabled(search->UseZoom());
}

void TWFRM_VEZO_BehaviorQuickSearch::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMVEZOBehaviorQuickSearchDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Must precede the sample values, otherwise an attached object would take them over, for
    // instance 75 as its zoom percentage.
    const TSetupGuard guard(this);
    FFlash->setChecked(true);
    FSelect->setChecked(false);
    FZoom->setChecked(true);
    // Matches the ticked zoom box, in case the previously loaded object had left the percentage
    // disabled.
    FPercent->setEnabled(true);
    FPercent->SetValue(HelpPercent);
}
