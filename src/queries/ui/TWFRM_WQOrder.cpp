/*
 * Edits one sort field. The field name and the two usage switches are bound to fields 1, 3 and 4,
 * while the direction is a pair of radio buttons handled by hand: SetupEdits checks the matching
 * button and StoreSort writes the choice back. All changes are reported under one change code.
 */
#include "queries/ui/TWFRM_WQOrder.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQOrder.h"

using namespace Qt::StringLiterals;

namespace TWFRMWQOrderDetail {

constexpr uint16_t WQOrderChangeCode = 306;

} // namespace TWFRMWQOrderDetail

using namespace TWFRMWQOrderDetail;

TWFRM_WQOrder::TWFRM_WQOrder(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 190);
    QWidget* panel = FindFramePanel();
    AddQueryFrameEdit(this, panel, u"EDFieldName"_s, LocalizedStringColon(3470), 1, btr_Trim,
                      WQOrderChangeCode, 8);
    auto* sort = PlaceQueryGroup(panel, u"GBSort"_s, LocalizedString(2042), 8, 38, 412, 70);
    FRBAsc = PlaceQueryRadio(sort, u"RBAsc"_s, LocalizedString(1959), 10, 20, 390);
    FRBDesc = PlaceQueryRadio(sort, u"RBDesc"_s, LocalizedString(1960), 10, 42, 390);
    // Switching direction toggles both buttons, one off and one on. Only the one going on stores,
    // so a switch gives one store and one change report.
    connect(FRBAsc, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreSort(false);
    });
    connect(FRBDesc, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreSort(true);
    });
    auto* use = PlaceQueryGroup(panel, u"GBUse"_s, LocalizedString(3586), 8, 114, 412, 70);
    BindCheckBox(this, PlaceQueryCheckBox(use, u"CBWOM"_s, LocalizedString(3587), 10, 20, 390), 3,
                 WQOrderChangeCode);
    BindCheckBox(this, PlaceQueryCheckBox(use, u"CBDB"_s, LocalizedString(3588), 10, 42, 390), 4,
                 WQOrderChangeCode);
}

void TWFRM_WQOrder::SetupEdits()
{
    // Any sort type other than wqvo_DescSort is shown as ascending.
    const auto* order = dynamic_cast<const TWClass_WQOrder*>(GetPropertyClassObject());
    if (!order)
        return;
    (order->SortType() == wqvo_DescSort ? FRBDesc : FRBAsc)->setChecked(true);
}

void TWFRM_WQOrder::StoreSort(bool descending)
{
    auto* order = dynamic_cast<TWClass_WQOrder*>(GetPropertyClassObject());
    // Checking a button in SetupEdits raises toggled as well; this test keeps the mere display of
    // a sort field from being written back and reported as a change.
    if (InSetup() || !order)
        return;
    order->SetSortType(descending ? wqvo_DescSort : wqvo_AscSort);
    // The image is refreshed after the new direction is in the object, so that it can show the new
    // state.
    RefreshClassImage();
    PropertyChange(WQOrderChangeCode);
}
