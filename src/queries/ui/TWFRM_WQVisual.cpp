/*
 * Edits one display field: two text edits made through AddQueryFrameEdit and three radio buttons
 * for the sort type. SetupEdits checks the button of the stored type and marks where it differs
 * from a compared object. A click goes the other way, through the toggled signal to StoreSort.
 */
#include "queries/ui/TWFRM_WQVisual.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQVisual.h"

using namespace Qt::StringLiterals;

namespace TWFRMWQVisualDetail {

constexpr uint16_t WQVisualChangeCode = 306;

} // namespace TWFRMWQVisualDetail

using namespace TWFRMWQVisualDetail;

TWFRM_WQVisual::TWFRM_WQVisual(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 170);
    QWidget* panel = FindFramePanel();
    AddQueryFrameEdit(this, panel, u"EDFieldName"_s, LocalizedStringColon(3470), 1, btr_Trim,
                      WQVisualChangeCode, 8);
    AddQueryFrameEdit(this, panel, u"EDExtendText"_s, LocalizedStringColon(1958), 2, btr_NoTrim,
                      WQVisualChangeCode, 38);
    auto* group = PlaceQueryGroup(panel, u"GBSort"_s, LocalizedString(2042), 8, 68, 412, 94);
    // The index is the sort type, not the place on the screen: type 0, unsorted, is the lowest
    // button.
    FSortButtons[1] = PlaceQueryRadio(group, u"RBAsc"_s, LocalizedString(1959), 10, 20, 390);
    FSortButtons[2] = PlaceQueryRadio(group, u"RBDesc"_s, LocalizedString(1960), 10, 44, 390);
    FSortButtons[0] = PlaceQueryRadio(group, u"RBUn"_s, LocalizedString(3472), 10, 68, 390);
    for (int type = 0; type < 3; ++type) {
        connect(FSortButtons[static_cast<size_t>(type)], &QRadioButton::toggled, this, [this, type](bool on) {
            // A change of choice emits toggled twice, once for the button that goes off and once
            // for the one that goes on; only the latter stores.
            if (on)
                StoreSort(type);
        });
    }
}

void TWFRM_WQVisual::SetupEdits()
{
    const auto* visual = dynamic_cast<const TWClass_WQVisual*>(GetPropertyClassObject());
    if (!visual)
        return;
    const int type = static_cast<int>(visual->SortType());
    // A stored type outside 0 to 2 has no button, so the choice is left as it was.
    if (type >= 0 && type < 3)
        FSortButtons[static_cast<size_t>(type)]->setChecked(true);
    const auto* other = ComparedQueryObject<TWClass_WQVisual>(*this);
    // Without a compared object the type is compared with itself, so no button is marked.
    const int otherType = other ? static_cast<int>(other->SortType()) : type;
    // Both sides of a difference are marked: with type 1 here and 2 in the other object, buttons 1
    // and 2 are marked and 0 is not. Equal types pass false for all three.
    for (int i = 0; i < 3; ++i)
        MarkQueryDifference(FSortButtons[static_cast<size_t>(i)],
                            otherType != type && (i == type || i == otherType));
}

void TWFRM_WQVisual::StoreSort(int sortType)
{
    auto* visual = dynamic_cast<TWClass_WQVisual*>(GetPropertyClassObject());
    // setChecked in SetupEdits and in help mode ends up here as well; the setup test keeps it from
    // changing the object.
    if (InSetup() || !visual)
        return;
    visual->SetSortType(static_cast<TWQ_VisualSort>(sortType));
    RefreshClassImage();
    PropertyChange(WQVisualChangeCode);
}

void TWFRM_WQVisual::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    // The edits are looked up by object name, so these names must match those given in the
    // constructor.
    findChild<TBorlexEdit*>(u"EDFieldName"_s)->setText(u"BORLEX_LOC_LOCREG.ZCOORDE"_s);
    findChild<TBorlexEdit*>(u"EDExtendText"_s)->setText(u"m"_s);
    FSortButtons[1]->setChecked(true);
}
