/*
 * Edits one range of a legend: a lower and an upper bound, each with a comparison and a number,
 * and the sign that belongs to it. One function builds both bound rows, and their handlers carry a
 * flag that tells StateChanged and ValueChanged which side was edited. An accepted edit is stored
 * in the item, then the class name is refreshed and RangeChange is sent. Loading, enabling and
 * storing all rely on the button index being equal to the numeric value of the comparison.
 */
#include "graphics/elements/text/ui/TWFRM_RangeLegendItem.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/ui/TWFRM_SimpleVectorSign.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_RangeLegendItem.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMRangeLegendItemDetail {

// "Value range".
constexpr uint16_t TextRange = 2266;
// "And".
constexpr uint16_t TextAnd = 2402;
// "This is not a valid real number!"
constexpr uint16_t TextNoNumber = 6064;

// The id is a button index from 0 to 2, so the enumerators have to be numbered in button order: no
// bound, bound excluded, bound included.
TRangeLegendItemComp CompOf(int id)
{
    return static_cast<TRangeLegendItemComp>(id);
}

} // namespace TWFRMRangeLegendItemDetail

TWFRM_RangeLegendItem::TWFRM_RangeLegendItem(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMRangeLegendItemDetail;
    AutoClassValid = true;
    SetDesignSize(320, 100);
    QWidget* panel = FindFramePanel();
    FLB1 = new TBorlexLabel(panel);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->move(8, 8);
    FLB1->SetCaption(LocalizedStringColon(TextRange));
    FMin = CreateBoundRow(u"PNMin"_s, u"RBMin"_s, u"EDMinValue"_s, {u"|"_s, u">"_s, u">="_s},
                          TWClass_RangeLegendItem::PropMinState, TWClass_RangeLegendItem::PropMinValue, 28);
    FEDMinValue = FMin.Value;
    FLBAnd = new TBorlexLabel(panel);
    FLBAnd->setObjectName(u"LBAnd"_s);
    // Each part takes its position from the one above, so the order of creation matters. With the
    // first row at 28 and 28 high, this label lands at 60.
    FLBAnd->move(16, FMin.Panel->y() + FMin.Panel->height() + 4);
    FLBAnd->SetCaption(LocalizedString(TextAnd));
    FMax = CreateBoundRow(u"PNMax"_s, u"RBMax"_s, u"EDMaxValue"_s, {u"|"_s, u"<"_s, u"<="_s},
                          TWClass_RangeLegendItem::PropMaxState, TWClass_RangeLegendItem::PropMaxValue,
                          FLBAnd->BottomEnd() + 4);
    FEDMaxValue = FMax.Value;
    FSignFrame =
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_SimpleVectorSign>(), panel, this, u"SubFrameSign"_s, 0,
                                    FMax.Panel->y() + FMax.Panel->height() + 2);
    // The frame panel reaches to the bottom of the fill.
    SetDesignSize(DesignWidth(), FSignFrame->BottomEnd());
}

TWFRM_RangeLegendItem::TBoundRow
TWFRM_RangeLegendItem::CreateBoundRow(const QString& panelName, const QString& prefix,
                                      const QString& valueName, const QString (&captions)[3],
                                      uint8_t stateIdent, uint8_t valueIdent, int top)
{
    // The side follows from the name prefix: anything but "RBMin" makes an upper row. The handlers
    // below capture this flag by value, as it must outlive the call.
    const bool lower = prefix == u"RBMin"_s;
    TBoundRow row;
    row.Panel = new TBorlexPanel(FindFramePanel());
    row.Panel->setObjectName(panelName);
    row.Panel->setGeometry(8, top, 304, 28);
    row.Group = new QButtonGroup(this);
    const QString suffixes[3] = {u"No"_s, u"Ne"_s, u"E"_s};
    for (int comp = 0; comp < 3; ++comp) {
        auto* button = new TBorlexRadioButton(row.Panel);
        button->setObjectName(prefix + suffixes[comp]);
        button->setText(captions[comp]);
        // The buttons start at 8, 56 and 104 and are 44 wide, so the last one ends at 148, before
        // the value field at 160.
        button->setGeometry(8 + comp * 48, 4, 44, 20);
        SetControlIdent(button, stateIdent);
        // The index given here is what idClicked passes on and what checkedId() returns in
        // Enable().
        row.Group->addButton(button, comp);
        row.Buttons[comp] = button;
    }
    row.Value = new TBorlexSpinEdit(row.Panel);
    row.Value->setObjectName(valueName);
    row.Value->setGeometry(160, 3, 120, 22);
    row.Value->SetSpinValueType(vtFloat);
    row.Value->SetFloatDecimals(2);
    row.Value->SetIncrement(1);
    row.Value->setAccessibleName(LocalizedString(TWFRMRangeLegendItemDetail::TextRange));
    SetControlIdent(row.Value, valueIdent);
    connect(row.Group, &QButtonGroup::idClicked, this, [this, lower](int comp) {
        ApplicationRunGuarded([this, lower, comp] { StateChanged(lower, comp); });
    });
    // Taken when the field is left: a number typed digit by digit passes through values it never
    // means.
    connect(row.Value->Editor(), &QLineEdit::editingFinished, this,
            [this, lower] { ApplicationRunGuarded([this, lower] { ValueChanged(lower); }); });
    return row;
}

// An index outside 0 to 2 gives null.
TBorlexRadioButton* TWFRM_RangeLegendItem::MinButton(int comp) const
{
    return comp >= 0 && comp < 3 ? FMin.Buttons[comp] : nullptr;
}

TBorlexRadioButton* TWFRM_RangeLegendItem::MaxButton(int comp) const
{
    return comp >= 0 && comp < 3 ? FMax.Buttons[comp] : nullptr;
}

TWClass_RangeLegendItem* TWFRM_RangeLegendItem::Item() const
{
    return dynamic_cast<TWClass_RangeLegendItem*>(FPropBorlex);
}

void TWFRM_RangeLegendItem::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const TWClass_RangeLegendItem* item = Item();
    // Item() reads the bound object, so the base class has to bind it before the sign can be
    // fetched. Without an item the sign frame gets null.
    FSignFrame->SetPropertyClassObject(item ? item->Sign() : nullptr, handler);
}

void TWFRM_RangeLegendItem::SetupEdits()
{
    if (const TWClass_RangeLegendItem* item = Item()) {
        // The state serves directly as the array index and so must lie within 0 to 2.
        FMin.Buttons[static_cast<int>(item->MinState())]->setChecked(true);
        FEDMinValue->SetValue(item->MinValue());
        FMax.Buttons[static_cast<int>(item->MaxState())]->setChecked(true);
        FEDMaxValue->SetValue(item->MaxValue());
    }
    // Comes after the buttons are set, because it reads them and not the item.
    Enable();
    FSignFrame->RunSetupEdits();
}

void TWFRM_RangeLegendItem::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    // The sample reads > 10 and <= 50, a range that leaves out 10 and takes in 50.
    FMin.Buttons[static_cast<int>(TRangeLegendItemComp::trltc_notEqual)]->setChecked(true);
    FEDMinValue->SetValue(10);
    FMax.Buttons[static_cast<int>(TRangeLegendItemComp::trltc_Equal)]->setChecked(true);
    FEDMaxValue->SetValue(50);
    Enable();
}

void TWFRM_RangeLegendItem::Enable()
{
    // A side without a bound has no value to type; a page that is only shown offers none.
    const bool edit = !ShowDisabled();
    FEDMinValue->setEnabled(edit && FMin.Group->checkedId() != static_cast<int>(TRangeLegendItemComp::trltc_no));
    FEDMaxValue->setEnabled(edit && FMax.Group->checkedId() != static_cast<int>(TRangeLegendItemComp::trltc_no));
}

void TWFRM_RangeLegendItem::StateChanged(bool lower, int comp)
{
    using namespace TWFRMRangeLegendItemDetail;
    TWClass_RangeLegendItem* item = Item();
    if (InSetup() || !item)
        return;
    // Only the comparison is written. The number stays in its field, which Enable() greys out when
    // no bound is chosen.
    if (lower)
        item->SetMinState(CompOf(comp));
    else
        item->SetMaxState(CompOf(comp));
    Enable();
    RefreshClassName();
    PropertyChange(RangeChange);
}

// Takes the number of one side. An empty field is refused and gets the stored number back, while a
// text that is no number, a value that is not finite or one equal to the stored value leaves the
// item unchanged.
void TWFRM_RangeLegendItem::ValueChanged(bool lower)
{
    TWClass_RangeLegendItem* item = Item();
    if (InSetup() || !item)
        return;
    TBorlexSpinEdit* edit = lower ? FEDMinValue : FEDMaxValue;
    const double stored = lower ? item->MinValue() : item->MaxValue();
    if (edit->IsEmpty()) {
        {
            // The inner block ends the guard before the refusal below is raised, so setup mode
            // covers just the restoring of the number.
            const TSetupGuard guard(this);
            edit->SetValue(stored);
        }
        RefuseEditValueAt(edit, LocalizedString(TWFRMRangeLegendItemDetail::TextNoNumber));
        return;
    }
    // A text that is no number is refused by the edit itself when it is left.
    if (!edit->HasValidText())
        return;
    const double value = edit->Value();
    // Equality is decided by GeothermicCompare and not by ==, so what it counts as equal is not
    // reported as a change.
    if (!std::isfinite(value) || GeothermicCompare::Equal(value, stored))
        return;
    if (lower)
        item->SetMinValue(value);
    else
        item->SetMaxValue(value);
    // Follows the store, so that the refreshed name and the listeners to the change find the new
    // bound in the item.
    RefreshClassName();
    PropertyChange(RangeChange);
}
