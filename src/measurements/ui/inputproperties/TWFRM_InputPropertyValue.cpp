/*
 * Edits one input value, showing from a set of prepared panels the one that fits its kind of
 * input. SetPropertyClassObject binds the value, picks the panels and builds the menus; SetupEdits
 * then fills the controls under a TSetupGuard, so their change signals store nothing. Typing goes
 * the other way, through FEditor or directly into the value, and ends in NotifyValueChange. A
 * change of kind or unit first prepares the controls again and then refills them. Profiles and
 * parameter groups are edited in grids over tables that are rebuilt from the value, and the frame
 * lays itself out as a stack or, after HorAlignInputPropertyValue, as a row.
 */
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_Math.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyFileName.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "measurements/ui/TFRM_Dlg_PropertyValueEnumeration.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QAbstractItemModel>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;
using enum TInputPropertyVariationType;
using enum TPropertyValueInputType;

namespace TWFRM_InputPropertyValueDetail {

constexpr int RowHeight = 32;
constexpr int ControlLeft = 6;
constexpr int ControlWidth = 358;
constexpr int NumberWidth = 85;

constexpr uint16_t TextInputParameter = 2230;
constexpr uint16_t TextUseInAnalysisName = 4234;
constexpr uint16_t TextMin = 11522;
constexpr uint16_t TextMax = 11523;
constexpr uint16_t TextInc = 11524;
constexpr uint16_t TextGID = 11525;
constexpr uint16_t TextAuto = 11526;
constexpr uint16_t TextUnit = 6317;
constexpr uint16_t TextGroupValues = 11902; // "Number of values"
// Upper limit of the count field; together with the minimum of 0, a typed count outside 0 to 50 is
// refused.
constexpr int MaximumGroupValues = 50;

// Matched to TInputValueEditor::MenuOrder by position, so a change of that order or its length has
// to be repeated here.
const char16_t* const MenuNames[] = {u"PU_Value", u"PU_Increment", u"PU_List",
                                     u"PU_Statistic", u"PU_NoValue", u"PU_Auto"};

// Panels start at the origin at full input width; StackPanels or HorAlignInputPropertyValue places
// them later.
TBorlexPanel* AddPanel(QWidget* parent, const QString& name, bool visible)
{
    auto* panel = new TBorlexPanel(parent);
    panel->setObjectName(name);
    panel->setGeometry(0, 0, TWFRM_InputPropertyValue::InputWidth, RowHeight);
    panel->setVisible(visible);
    return panel;
}

TBorlexSpinEdit* AddSpin(QWidget* panel, const QString& name, int left, int width)
{
    auto* spin = new TBorlexSpinEdit(panel);
    spin->setObjectName(name);
    spin->setGeometry(left, 5, width, 21);
    // Counts in decimals to begin with; SetDecimals or the caller switches to whole numbers where
    // needed.
    spin->SetSpinValueType(vtFloat);
    return spin;
}

TBorlexEdit* AddEdit(QWidget* panel, const QString& name)
{
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(ControlLeft, 5, ControlWidth, 21);
    return edit;
}

// An edit with a button at its end whose click runs the work, guarded.
TBorlexButtonEdit* AddButtonEdit(QWidget* panel, const QString& name, TBorlexButtonEditGlyph glyph, uint16_t hint,
                                 std::function<void()> work)
{
    auto* edit = new TBorlexButtonEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(ControlLeft, 5, ControlWidth, 21);
    edit->SetButtonGlyph(glyph);
    edit->SetButtonHint(LocalizedString(hint));
    edit->OnButtonClick = [work = std::move(work)](QObject*) { ApplicationRunGuarded(work); };
    return edit;
}

// The spin edit counts in whole numbers without decimals, else in the decimals of the unit.
void SetDecimals(TBorlexSpinEdit* spin, int decimals)
{
    // A unit with 0 decimals gives whole numbers, one with 2 gives a float edit counting in
    // hundredths.
    if (decimals <= 0) {
        spin->SetSpinValueType(vtInteger);
    } else {
        spin->SetSpinValueType(vtFloat);
        spin->SetFloatDecimals(static_cast<uint8_t>(decimals));
    }
}

// Why a spin edit's text is refused: no number, outside the edit's range or more decimals than
// the edit counts in; empty when it is taken.
QString SpinRefusal(const TBorlexSpinEdit* spin)
{
    // The edit's own objection comes first, since Value() is worth checking only for a text that
    // is a number. With 2 decimals, 1.23 is taken and 1.234 refused; whole-number edits skip this
    // second test.
    const QString refusal = spin->TypedTextRefusal();
    if (!refusal.isEmpty() || spin->IsEmpty() || spin->SpinValueType() != vtFloat)
        return refusal;
    return DecimalsRefusal(spin->Value(), spin->FloatDecimals());
}

// Why a typed list is refused: an entry that is a number with more decimals than allowed.
QString ListRefusal(const QString& typed, int decimals)
{
    // The comma separates entries. With one decimal allowed, "1.5, abc, 2.25" passes 1.5, skips
    // abc as no number and is refused for 2.25.
    for (const QString& entry : typed.split(u',')) {
        double number = 0.0;
        if (!Ext_TryStrToFloat(entry.trimmed(), number))
            continue;
        const QString refusal = DecimalsRefusal(number, decimals);
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}

// A spin edit's number when it holds one; none while the text is empty, no number, outside the
// edit's range or with too many decimals, so that the stored value stays.
bool TypedNumber(const TBorlexSpinEdit* spin, double& number)
{
    if (spin->IsEmpty() || !SpinRefusal(spin).isEmpty())
        return false;
    // The output is written on success only, so a caller's variable is untouched after a false.
    number = spin->Value();
    return true;
}

} // namespace TWFRM_InputPropertyValueDetail

// All panels and their controls are created once, whatever the value will need; later calls only
// show, hide and fill them. The two grids are the exception and are made on first use.
TWFRM_InputPropertyValue::TWFRM_InputPropertyValue(QWidget* owner)
    : TW3PropertyFrame(owner), FPossibleItems(TW_Borlex::CreateRoot<TWClass_InputProperties>())
{
    using namespace TWFRM_InputPropertyValueDetail;
    AutoClassValid = true;
    QWidget* frame = FindFramePanel();

    FPNLabel = AddPanel(frame, u"PNIPVLabel"_s, true);
    FIPVLabel = new TBorlexLabel(FPNLabel);
    FIPVLabel->setObjectName(u"IPVLabel"_s);
    FIPVLabel->SetCaption(LocalizedString(TextInputParameter));
    FIPVLabel->setGeometry(ControlLeft, 8, ControlWidth, 21);

    FPNVariation = AddPanel(frame, u"PNVariation"_s, true);
    FBtnVariation = new TBorlexButton(FPNVariation);
    FBtnVariation->setObjectName(u"btn_Variation"_s);
    FBtnVariation->setIcon(GlyphButtonIcon(GlyphI_PfeilRunter));
    FPopupVariation = new QMenu(this);
    FPopupVariation->setObjectName(u"PopupVariation"_s);
    const QFontMetrics metrics(FIPVLabel->font());
    int widest = 0;
    // Measures all captions of the menu, so the button is wide enough for whichever kind is chosen
    // later. The index links item, object name and MenuOrder.
    for (size_t i = 0; i < TInputValueEditor::MenuOrder.size(); ++i) {
        const TInputPropertyVariationType type = TInputValueEditor::MenuOrder[i];
        const QString caption = LocalizedString(TInputValueEditor::VariationCaption(type));
        QAction* item = FPopupVariation->addAction(caption);
        item->setObjectName(QString::fromUtf16(MenuNames[i]));
        // The item carries its kind by value, so the handler needs neither the index nor the
        // caption.
        connect(item, &QAction::triggered, this,
                [this, type] { ApplicationRunGuarded([this, type] { ChooseVariation(type); }); });
        FVariationItems[i] = item;
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    }
    FBtnVariation->setText(LocalizedString(4215));
    FBtnVariation->setToolTip(LocalizedString(4215));
    // Room for the widest caption, the picture and the frame of the button.
    FBtnVariation->setGeometry(0, 4, widest + 20 + FBtnVariation->iconSize().width() + 8, 24);
    connect(FBtnVariation, &QPushButton::clicked, this, [this] {
        FPopupVariation->popup(FBtnVariation->mapToGlobal(QPoint(0, FBtnVariation->height())));
    });

    FPNUnit = AddPanel(frame, u"PNUnit"_s, true);
    FBtnUnit = new TBorlexButton(FPNUnit);
    FBtnUnit->setObjectName(u"btn_Unit"_s);
    FBtnUnit->setIcon(GlyphButtonIcon(GlyphI_PfeilRunter));
    FBtnUnit->setToolTip(LocalizedString(TextUnit));
    FPopupUnit = new QMenu(this);
    FPopupUnit->setObjectName(u"PopupUnit"_s);
    int widestUnit = 0;
    // Units are measured with their brackets, the way the button shows them.
    for (const TBorlexAnalysisUnit& unit : IBorlexAnalysisConfiguration::Current().Units())
        widestUnit = std::max(widestUnit, metrics.horizontalAdvance(u'[' + unit.ShortName + u']'));
    // Without configured units the button is a bare 20 wide; RefreshUnitCaption widens it to fit
    // the caption.
    FBtnUnit->setGeometry(0, 4, widestUnit + 20 + (widestUnit > 0 ? FBtnUnit->iconSize().width() + 8 : 0), 24);
    connect(FBtnUnit, &QPushButton::clicked, this, [this] {
        // A value without units has an empty menu, and the click then opens nothing.
        if (!FPopupUnit->isEmpty())
            FPopupUnit->popup(FBtnUnit->mapToGlobal(QPoint(0, FBtnUnit->height())));
    });

    FPNNumericValue = AddPanel(frame, u"PNIPVNumericValue"_s, false);
    FNumericValue = AddSpin(FPNNumericValue, u"IPVInputNumericValue"_s, ControlLeft, ControlWidth);
    FPNPickupValue = AddPanel(frame, u"PNIPVPickupValue"_s, false);
    FPickupValue = new TBorlexCBDropDownList(FPNPickupValue);
    FPickupValue->setObjectName(u"IPVPickupValue"_s);
    FPickupValue->setGeometry(ControlLeft, 5, ControlWidth, 21);
    FPNNumericList = AddPanel(frame, u"PNIPVEditNumericList"_s, false);
    FNumericList = AddEdit(FPNNumericList, u"IPVInputNumericList"_s);
    FPNPickupList = AddPanel(frame, u"PNIPVPickupList"_s, false);
    FPickupList = AddButtonEdit(FPNPickupList, u"IPVInputPickupList"_s, btglyph_Dictionar, 4216,
                                [this] { ChoosePickupList(); });
    // The text is a summary of the picked entries, so it changes through the button and its
    // dialog, not by typing.
    FPickupList->setReadOnly(true);
    FPNEditText = AddPanel(frame, u"PNIPVEditText"_s, false);
    FEditText = AddEdit(FPNEditText, u"IPVInputEditText"_s);
    FPNFilename = AddPanel(frame, u"PNIPVFilename"_s, false);
    FFilename = AddButtonEdit(FPNFilename, u"IPVFilename"_s, btglyph_3Dots, 6464, [this] { ChooseFilename(); });
    FPNIncrement = AddPanel(frame, u"PNIPVIncrement"_s, false);
    int left = ControlLeft;
    // Each label of 30 is followed by an edit of 85 and a gap of 4. The three pairs start at 6,
    // 125 and 244, and the last edit ends at 359, inside the 364 the other inputs reach.
    for (auto [caption, name, spin] : {std::tuple{TextMin, u"IPVIncFrom"_s, &FIncFrom},
                                       std::tuple{TextMax, u"IPVIncTo"_s, &FIncTo},
                                       std::tuple{TextInc, u"IPVInc"_s, &FInc}}) {
        auto* label = new TBorlexLabel(FPNIncrement);
        label->setObjectName(caption == TextMin ? u"LBMin"_s : caption == TextMax ? u"LBMax"_s : u"LBInc"_s);
        label->SetCaption(LocalizedString(caption));
        label->setGeometry(left, 8, 30, 21);
        *spin = AddSpin(FPNIncrement, name, left + 30, NumberWidth);
        left += 30 + NumberWidth + 4;
    }

    FPNParameterGroup = AddPanel(frame, u"PNIPVParameterGroup"_s, false);
    FParamGroupValues = AddSpin(FPNParameterGroup, u"ParamGroupValues"_s, ControlLeft, NumberWidth);
    FParamGroupValues->SetSpinValueType(vtInteger);
    FParamGroupValues->SetMinValue(0);
    FParamGroupValues->SetMaxValue(MaximumGroupValues);
    FParamGroupValues->SetIncrement(1);
    FParamGroupValues->setToolTip(LocalizedString(TextGroupValues));
    FPNProfileGrid = AddPanel(frame, u"PNProfileGrid"_s, false);
    // Host for both grids, the profile's and the parameter group's, and taller than the ordinary
    // rows.
    FPNProfileGrid->resize(InputWidth, GridHeight);

    FPNGID = AddPanel(frame, u"PNGID"_s, false);
    FCBGID = new TBorlexCheckBox(FPNGID);
    FCBGID->setObjectName(u"CBGID"_s);
    FCBGID->setText(LocalizedString(TextGID));
    FCBGID->setToolTip(LocalizedString(TextUseInAnalysisName));
    FCBGID->setGeometry(ControlLeft, 5, GIDWidth - ControlLeft, 21);
    FPNAuto = AddPanel(frame, u"PNAuto"_s, false);
    FCBAuto = new TBorlexCheckBox(FPNAuto);
    FCBAuto->setObjectName(u"CBAuto"_s);
    FCBAuto->setText(LocalizedString(TextAuto));
    FCBAuto->setToolTip(LocalizedString(1038));
    FCBAuto->setGeometry(ControlLeft, 5, metrics.horizontalAdvance(FCBAuto->text()) + 30, 21);
    // Hidden apart from its panel: the panel follows ShowAutomaticType, the box inside it
    // CurrentAutomaticType.
    FCBAuto->hide();
    StackPanels();

    // ---- Edits: nothing is written while the frame fills its controls.
    connect(FNumericValue->Editor(), &QLineEdit::textChanged, this, [this] {
        ApplicationRunGuarded([this] {
            double number = 0.0;
            // The signal also fires when SetupEdits sets the number, hence the guard test. A
            // half-typed or refused text leaves the stored number as it was.
            if (InSetup() || !Value() || !TWFRM_InputPropertyValueDetail::TypedNumber(FNumericValue, number))
                return;
            FEditor.SetNumber(number);
            NotifyValueChange();
        });
    });
    // One binding for the three fields of a range; the member pointer says which part of the range
    // the number goes to.
    const auto bindRange = [this](TBorlexSpinEdit* spin, void (TInputValueEditor::*store)(double)) {
        connect(spin->Editor(), &QLineEdit::textChanged, this, [this, spin, store] {
            ApplicationRunGuarded([this, spin, store] {
                double number = 0.0;
                if (InSetup() || !Value() || !TWFRM_InputPropertyValueDetail::TypedNumber(spin, number))
                    return;
                (FEditor.*store)(number);
                NotifyValueChange();
            });
        });
        // The profile follows the depths once they are typed: "10" passes through "1".
        connect(spin, &QAbstractSpinBox::editingFinished, this,
                [this] { ApplicationRunGuarded([this] { DepthsEdited(); }); });
    };
    bindRange(FIncFrom, &TInputValueEditor::SetIncrementStart);
    bindRange(FIncTo, &TInputValueEditor::SetIncrementEnd);
    bindRange(FInc, &TInputValueEditor::SetIncrement);
    // The count is taken once typed: "13" passes through "1".
    connect(FParamGroupValues, &QAbstractSpinBox::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { ParamGroupValuesChange(); }); });
    // A list with an entry of too many decimals is not stored, so the value stays at the last list
    // that was accepted while typing.
    connect(FNumericList, &QLineEdit::textEdited, this, [this](const QString& text) {
        ApplicationRunGuarded([this, &text] {
            if (InSetup() || !Value() ||
                !TWFRM_InputPropertyValueDetail::ListRefusal(text, Value()->UnitDependedDecimals()).isEmpty())
                return;
            FEditor.SetNumericList(text);
            NotifyValueChange();
        });
    });
    connect(FNumericList, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { DepthsEdited(); }); });
    // The filter remembers what these fields held on entry and restores it when they are left with
    // too many decimals.
    FNumericList->installEventFilter(this);
    for (TBorlexSpinEdit* spin : {FNumericValue, FIncFrom, FIncTo, FInc, FParamGroupValues})
        spin->installEventFilter(this);
    // Plain text is stored with each keystroke, and textEdited stays silent when the frame itself
    // sets the text.
    const auto bindText = [this](QLineEdit* edit) {
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            ApplicationRunGuarded([this, &text] {
                if (InSetup() || !Value())
                    return;
                Value()->SetInputValue(text);
                NotifyValueChange();
            });
        });
    };
    bindText(FEditText);
    bindText(FFilename);
    connect(FPickupValue, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([this, index] {
            if (InSetup() || !Value())
                return;
            Value()->SetInputValue(FPickupValue->itemText(index));
            NotifyValueChange();
        });
    });
    connect(FCBGID, &QCheckBox::clicked, this, [this](bool checked) {
        ApplicationRunGuarded([this, checked] {
            if (InSetup() || !Value())
                return;
            Value()->SetUseInAnalysisName(checked);
            NotifyValueChange();
        });
    });
    connect(FCBAuto, &QCheckBox::clicked, this, [this](bool checked) {
        ApplicationRunGuarded([this, checked] {
            if (InSetup() || !Value())
                return;
            // Takes the same path as a change of kind, because the automatic value can call for
            // other input controls.
            Value()->SetAutomaticValue(checked);
            VariationChanged();
            RunSetupEdits();
        });
    });
}

// The grids let go of their tables before the frame frees them.
TWFRM_InputPropertyValue::~TWFRM_InputPropertyValue()
{
    for (TBorlexDataGrid* grid : {FProfileGrid, FParamGroupGrid}) {
        if (!grid)
            continue;
        grid->ReleaseViews();
        // Left to its parent panel, a grid would be deleted by the QWidget destructor, which runs
        // after the members of this class, the tables among them, are gone. A grid that was never
        // needed is null and skipped.
        delete grid;
    }
}

bool TWFRM_InputPropertyValue::eventFilter(QObject* watched, QEvent* event)
{
    using namespace TWFRM_InputPropertyValueDetail;
    // For the list the stored text is remembered, for a spin edit the text on screen.
    if (event->type() == QEvent::FocusIn && Value()) {
        if (watched == FNumericList)
            FEnteredList = Value()->InputValueList();
        else if (auto* spin = dynamic_cast<TBorlexSpinEdit*>(watched))
            FEnteredText = spin->Text();
    }
    // Leaving an edit with a number of too many decimals brings back what it held when entered
    // (the edit refuses the other texts itself); another window or a pop-up taking the focus for
    // a while leaves the text as typed.
    const auto leaving = [event] {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    // Acts on decimals alone: when the edit has an objection of its own, it deals with that text
    // itself.
    if (auto* spin = dynamic_cast<TBorlexSpinEdit*>(watched); spin && Value() && leaving() &&
                                                               spin->TypedTextRefusal().isEmpty()) {
        const QString refusal = SpinRefusal(spin);
        if (!refusal.isEmpty()) {
            spin->SetText(FEnteredText);
            RefuseEditValueAt(spin, refusal);
        }
    }
    if (watched == FNumericList && Value() && leaving()) {
        const QString refusal = ListRefusal(FNumericList->text(), Value()->UnitDependedDecimals());
        if (!refusal.isEmpty()) {
            // Put back through FEditor, because setting the text of the field does not emit
            // textEdited. The field itself is rewritten from the stored list below.
            FEditor.SetNumericList(FEnteredList);
            RefuseEditValueAt(FNumericList, refusal);
        }
    }
    // Leaving the list shows what was stored.
    if (watched == FNumericList && event->type() == QEvent::FocusOut && Value()) {
        TSetupGuard guard(this);
        FNumericList->setText(Value()->InputValueList());
    }
    // The event is not swallowed: the base class still sees it, whatever was restored above.
    return TW3PropertyFrame::eventFilter(watched, event);
}

TWClass_InputPropertyValue* TWFRM_InputPropertyValue::Value() const
{
    // Null without an object or with one of another class, so handlers test it before they store
    // anything.
    return dynamic_cast<TWClass_InputPropertyValue*>(GetPropertyClassObject());
}

TBorlexPanel* TWFRM_InputPropertyValue::Panel(const QString& name) const
{
    // Searches direct children only, so a panel nested deeper under the same name is not found.
    return FindFramePanel()->findChild<TBorlexPanel*>(name, Qt::FindDirectChildrenOnly);
}

QAction* TWFRM_InputPropertyValue::VariationItem(TInputPropertyVariationType type) const
{
    for (size_t i = 0; i < TInputValueEditor::MenuOrder.size(); ++i)
        if (TInputValueEditor::MenuOrder[i] == type)
            return FVariationItems[i];
    // A kind that the menu does not offer has no item.
    return nullptr;
}

// The designed layout: the label above the input, the visible panels stacked from the top.
void TWFRM_InputPropertyValue::StackPanels()
{
    // Once the frame has been laid out as a row, stacking would tear that row apart.
    if (FHorizontal)
        return;
    int top = 0;
    for (TBorlexPanel* panel : {FPNLabel, FPNVariation, FPNUnit, FPNNumericValue, FPNPickupValue, FPNNumericList,
                                FPNPickupList, FPNEditText, FPNFilename, FPNIncrement, FPNParameterGroup, FPNGID,
                                FPNAuto, FPNProfileGrid}) {
        // Asks for isHidden and not for isVisible, which would be false for every panel while the
        // frame itself is not yet on screen.
        if (panel->isHidden())
            continue;
        panel->move(0, top);
        top += panel->height();
    }
    // Never lower than two rows, 64, even when fewer panels are shown.
    SetDesignSize(InputWidth, std::max(top, 2 * TWFRM_InputPropertyValueDetail::RowHeight));
}

void TWFRM_InputPropertyValue::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Done before the null test, so the editor also lets go of the former value when the frame is
    // emptied.
    FEditor.SetValue(Value());
    TWClass_InputPropertyValue* value = Value();
    if (!value)
        return;
    TSetupGuard guard(this);
    SetLabel();
    // The natural width of the label, measured after SetLabel has fitted it. It stays the label
    // width for a row until HorAlignInputPropertyValue is given another.
    IPVLabelLength = FIPVLabel->width();
    // Has to precede ShowInputControls, which fills the pick-up list for strings from these items.
    FillPossibleItems();
    // Settles the permitted kinds first, as the controls, the menu and the caption below all
    // depend on the kind.
    value->CheckAllowVariation();
    ShowInputControls();
    BuildMenus();
    RefreshVariationCaption();
    RefreshUnitCaption();
    StackPanels();
}

void TWFRM_InputPropertyValue::SetLabel()
{
    // Needs a bound value: the pointer is used without a test. A missing definition is allowed and
    // gives the display name and no hint.
    const TWClass_InputPropertyValue* value = Value();
    const TWClass_InputProperty* definition = value->PropertyDefinitions();
    const QString text = definition && definition->EditParameterGroup() ? definition->ParameterGroupName()
                                                                        : value->GetDisplayName();
    FIPVLabel->SetCaption(text + u':');
    FIPVLabel->setToolTip(definition ? definition->Hint() : QString());
    // Shrinks or widens the label to its text, which is what makes its width usable for aligning
    // several frames.
    FIPVLabel->adjustSize();
}

void TWFRM_InputPropertyValue::FillPossibleItems()
{
    // A fresh collection each time, so the items of the former value do not pile up.
    FPossibleItems = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    Value()->GetPossiblePickupItems(*FPossibleItems, false);
}

void TWFRM_InputPropertyValue::ShowInputControls()
{
    TWClass_InputPropertyValue* value = Value();
    // Hides the inputs first, so that the branches below have just one of them to show.
    for (TBorlexPanel* panel :
         {FPNNumericValue, FPNIncrement, FPNPickupValue, FPNEditText, FPNNumericList, FPNPickupList, FPNFilename})
        panel->hide();
    if (!value->AllowEdit) {
        // The text edit doubles as display: SetupEdits puts the display value in it here, and the
        // result value when editing is allowed.
        FEditText->setReadOnly(true);
        FPNEditText->show();
        if (FEditor.HasProfile())
            PrepareProfileGrid(true);
        StackPanels();
        return;
    }
    // Undoes the read-only state a former value may have left on the shared edit.
    FEditText->setReadOnly(false);
    // Such a kind has nothing to type, so an empty, disabled edit holds the place of the input.
    if (value->HasNoValueAutoAllVariation()) {
        FEditText->clear();
        FEditText->setEnabled(false);
        FPNEditText->show();
        if (FEditor.HasProfile())
            PrepareProfileGrid(true);
        StackPanels();
        return;
    }
    FEditText->setEnabled(ShowEnabled());
    // A group is edited in the count field and the grid, so the single-value inputs below are
    // passed over.
    if (FEditor.HasParameterGroup()) {
        FPNParameterGroup->show();
        PrepareParameterGroupGrid();
        FPNProfileGrid->show();
        StackPanels();
        return;
    }
    const TWClass_InputPropertyNumeric* numeric = value->ApplicableNumericDef();
    const int decimals = value->UnitDependedDecimals();
    switch (value->PropertyValueInputType()) {
    case ipft_numericValue:
        TWFRM_InputPropertyValueDetail::SetDecimals(FNumericValue, decimals);
        // A unit without a positive step falls back to steps of 1.
        FNumericValue->SetIncrement(value->UnitDependedSpinIncrement() > 0 ? value->UnitDependedSpinIncrement() : 1.0);
        // The limits are set for values that ask for correction. Decimals go first, since they
        // decide whether the edit counts in whole numbers.
        if (value->UseMinMaxAutoCorrect) {
            FNumericValue->SetMinValue(value->UnitDependedMinValue());
            FNumericValue->SetMaxValue(value->UnitDependedMaxValue());
        }
        FPNNumericValue->show();
        break;
    case ipft_numericList:
        FPNNumericList->show();
        break;
    case ipft_numericIncrement:
        for (TBorlexSpinEdit* spin : {FIncFrom, FIncTo, FInc})
            TWFRM_InputPropertyValueDetail::SetDecimals(spin, decimals);
        for (TBorlexSpinEdit* spin : {FIncFrom, FIncTo}) {
            spin->SetIncrement(value->UnitDependedSpinIncrement() > 0 ? value->UnitDependedSpinIncrement() : 1.0);
            if (value->UseMinMaxAutoCorrect) {
                spin->SetMinValue(value->UnitDependedMinValue());
                spin->SetMaxValue(value->UnitDependedMaxValue());
            }
        }
        FInc->SetIncrement(1.0);
        FInc->SetMinValue(0.0);
        // A step can be at most the whole span: with limits of 10 and 50 it ends at 40. Its lower
        // limit is 0, whatever the limits of the value are.
        FInc->SetMaxValue(value->UnitDependedMaxValue() - value->UnitDependedMinValue());
        FPNIncrement->show();
        break;
    case ipft_numericPickup: {
        FPickupValue->clear();
        TBorlexStringList entries;
        if (numeric)
            numeric->HasEnumerations(&entries);
        for (int i = 0; i < entries.Count(); ++i)
            FPickupValue->addItem(entries.Strings(i));
        // A result that is not among the entries gives -1, and the list then shows nothing.
        FPickupValue->setCurrentIndex(FPickupValue->findText(value->ResultValue()));
        FPNPickupValue->show();
        break;
    }
    case ipft_stringValue: {
        const TWClass_InputPropertyString* text =
            value->PropertyDefinitions() ? value->PropertyDefinitions()->StringDefinitions() : nullptr;
        // A missing definition or a length of 0 means no limit of its own, and 32767 is used.
        FEditText->setMaxLength(text && text->PropertyLength() > 0 ? text->PropertyLength() : 32767);
        FPNEditText->show();
        break;
    }
    case ipft_stringPickup:
        FPickupValue->clear();
        // The same pick-up control serves numbers and strings, which is why it is cleared before
        // each filling.
        for (qsizetype i = 0; i < FPossibleItems->Count(); ++i)
            FPickupValue->addItem(FPossibleItems->CollectionItemClass(i)->GetUserClassName());
        FPickupValue->setCurrentIndex(FPickupValue->findText(value->ResultValue()));
        FPNPickupValue->show();
        break;
    case ipft_numericPickupList:
    case ipft_stringPickupList:
        FPNPickupList->show();
        break;
    case ipft_stringFileName:
        FPNFilename->show();
        break;
    // Statistics have no input panel; the row keeps its label and buttons.
    case ipft_numericStatistic:
        break;
    }
    if (FEditor.HasProfile())
        PrepareProfileGrid(false);
    StackPanels();
}

// Table and grid are made on the first call and reused afterwards. The table comes first because
// the grid is created over it, and both exist before the filling, which returns early without
// them.
void TWFRM_InputPropertyValue::PrepareProfileGrid(bool readOnly)
{
    if (!FProfileTable)
        FProfileTable = FEditor.NewProfileTable(readOnly);
    if (!FProfileGrid)
        FProfileGrid = NewGrid(FProfileTable.get(), u"ProfileGrid"_s, [this](int row) { ProfileRowChanged(row); });
    FillProfileGrid();
    FPNProfileGrid->show();
}

void TWFRM_InputPropertyValue::FillProfileGrid()
{
    if (!FProfileGrid || !FProfileTable || !Value() || !Value()->GetProfileValue())
        return;
    TSetupGuard guard(this);
    // The rows are made anew: the grid lets go of the old ones (and of a record it edits) first.
    FProfileGrid->ReleaseViews();
    FEditor.FillProfileTable(*FProfileTable);
    // Follows the filling, and HorAlignInputPropertyValue repeats it when it lays out the row.
    FEditor.RefreshProfileCaptions(*FProfileTable);
    ShowTable(FProfileGrid, FProfileTable.get());
}

void TWFRM_InputPropertyValue::DepthsEdited()
{
    if (InSetup() || !Value())
        return;
    // Copies the first column of the table, the depths, as numbers; without a table the list is
    // empty.
    const auto depths = [this] {
        QList<double> column;
        for (int32_t row = 0; FProfileTable && row < FProfileTable->RecordCount(); ++row)
            column.append(FProfileTable->GetRecord(row)->GetValueReal(0));
        return column;
    };
    // Taken before the refill, as FillProfileGrid replaces the rows. A list "10, 20" extended to
    // "10, 20, 30" makes the columns differ, while leaving the field unchanged gives equal ones
    // and no notification.
    const QList<double> before = depths();
    FillProfileGrid();
    // Only new depths give the profile's list new entries; its numbers stay at their rows.
    if (!FProfileTable || !Value()->GetProfileValue() || depths() == before)
        return;
    // Stores the entries for the new rows too, so the profile's list keeps in step with the
    // depths.
    FEditor.StoreProfileColumn(*FProfileTable);
    NotifyValueChange();
}

void TWFRM_InputPropertyValue::ProfileRowChanged(int /*row*/)
{
    if (InSetup() || !FProfileTable || !Value())
        return;
    // The whole column is stored again, which is why the row number is not needed.
    FEditor.StoreProfileColumn(*FProfileTable);
    NotifyValueChange();
}

void TWFRM_InputPropertyValue::PrepareParameterGroupGrid()
{
    // Kept for the life of the frame like the profile's table; later calls only refill it.
    if (!FParamGroupTable)
        FParamGroupTable = FEditor.NewParameterGroupTable();
    if (!FParamGroupGrid)
        FParamGroupGrid = NewGrid(FParamGroupTable.get(), u"ParameterGroupGrid"_s,
                                  [this](int row) { ParameterGroupRowChanged(row); });
    FillParameterGroupGrid();
}

void TWFRM_InputPropertyValue::FillParameterGroupGrid()
{
    if (!FParamGroupGrid || !FParamGroupTable || !Value())
        return;
    TSetupGuard guard(this);
    int count = 0;
    bool changeable = false;
    const TInputPropertyVariationType type = Value()->VariationType();
    const bool counted = type == ipnt_list || type == ipnt_increment;
    // While ParamGroupValuesChange is running, the count of a list or range stays as typed. For
    // the other kinds, and in other calls, the field takes the count from the editor.
    if (FEditor.ParameterGroupCount(count, changeable) && !(counted && FInParamGroupChange))
        FParamGroupValues->SetValue(count);
    FParamGroupValues->setEnabled(changeable && ShowEnabled());
    // The grid must not hold on to records while the table below it is filled again.
    FParamGroupGrid->ReleaseViews();
    FEditor.FillParameterGroupTable(*FParamGroupTable);
    ShowTable(FParamGroupGrid, FParamGroupTable.get());
}

void TWFRM_InputPropertyValue::ShowTable(TBorlexDataGrid* grid, TWClass_Table* table)
{
    grid->Initialize(table);
    grid->ApplyBestFit();
    // Set again after Initialize, so the grid follows the current mode of the frame.
    grid->SetEditMode(ShowEnabled());
}

void TWFRM_InputPropertyValue::ParameterGroupRowChanged(int row)
{
    if (InSetup() || !FParamGroupTable || !Value())
        return;
    {
        // The editor may write into other cells of the table; the guard keeps their change signals
        // from leading back in here.
        TSetupGuard guard(this);
        FEditor.ParameterGroupRowChanged(*FParamGroupTable, row, static_cast<int>(FParamGroupValues->Value()));
    }
    // A range's row made the step or the end anew: the grid shows it once the typed cell is done.
    if (Value()->VariationType() == ipnt_increment)
        QTimer::singleShot(0, FParamGroupGrid, [grid = FParamGroupGrid] { grid->RefreshView(); });
    NotifyValueChange();
}

void TWFRM_InputPropertyValue::ParamGroupValuesChange()
{
    double count = 0.0;
    if (InSetup() || !Value() || !FParamGroupGrid || !TWFRM_InputPropertyValueDetail::TypedNumber(FParamGroupValues, count))
        return;
    // Leaving the count as it was changes nothing.
    int current = 0;
    bool changeable = false;
    // The signal comes on Enter and on leaving the field, and FrameIsValid calls here as well; an
    // equal count must not rebuild the grid or send a notification.
    if (FEditor.ParameterGroupCount(current, changeable) && current == static_cast<int>(count))
        return;
    FEditor.SetParameterGroupCount(static_cast<int>(count));
    NotifyValueChange();
    // Read by FillParameterGroupGrid alone, and cleared right after it so later fillings show the
    // stored count again.
    FInParamGroupChange = true;
    FillParameterGroupGrid();
    FInParamGroupChange = false;
}

TBorlexDataGrid* TWFRM_InputPropertyValue::NewGrid(TWClass_Table* table, const QString& name,
                                                   std::function<void(int row)> rowChanged)
{
    TBorlexDataGrid* grid = TBorlexDataGrid::Create(FPNProfileGrid);
    // Callers keep the null pointer, and the code that uses the grid tests for it.
    if (!grid)
        return nullptr;
    grid->setObjectName(name);
    grid->AlignClientWithMargins(FPNProfileGrid, 6, 0, 6, 10);
    grid->DisableViewCustomizing();
    grid->Initialize(table);
    grid->ApplyBestFit();
    // Holds the bare table pointer, so the table has to outlive the grid; the destructor sees to
    // that by deleting the grids first. A field without a definition cannot be edited.
    grid->OnCanEditCell = [table](const TWClass_Record*, int field) {
        const TWClass_FieldDef* definition = table->TableStructure()->FieldDefs()->FieldDef(field);
        return definition && !definition->IsReadOnly();
    };
    // The typed cell is in the table when the grid's rows tell of it.
    connect(grid->model(), &QAbstractItemModel::dataChanged, this,
            [this, rowChanged = std::move(rowChanged)](const QModelIndex& topLeft, const QModelIndex&) {
                ApplicationRunGuarded([this, &rowChanged, &topLeft] {
                    // Filling the table under a guard also changes the model, and such changes are
                    // not edits by the user.
                    if (!InSetup())
                        rowChanged(topLeft.row());
                });
            });
    grid->SetEditMode(ShowEnabled());
    return grid;
}

void TWFRM_InputPropertyValue::SetGridsEditMode()
{
    for (TBorlexDataGrid* grid : {FProfileGrid, FParamGroupGrid})
        if (grid)
            grid->SetEditMode(ShowEnabled());
}

void TWFRM_InputPropertyValue::BuildMenus()
{
    TWClass_InputPropertyValue* value = Value();
    const TWClass_InputPropertiesValues* set = value->ValueSet();
    // Both buttons belong to the row layout, so a set that does not lay out its values
    // horizontally goes without them. A value without a set keeps them.
    if (!value->PropertyDefinitions() || (set && !set->HorizontalInputProperties())) {
        FPNVariation->hide();
        FPNUnit->hide();
        return;
    }
    for (size_t i = 0; i < TInputValueEditor::MenuOrder.size(); ++i)
        FVariationItems[i]->setVisible(FEditor.MenuShows(TInputValueEditor::MenuOrder[i]));
    FBtnVariation->setEnabled(ShowEnabled() && FEditor.VariationButtonEnabled());

    // Emptied before the type is tested, so a value that is not numeric does not offer the units
    // of the former one.
    FPopupUnit->clear();
    const TWClass_InputProperty* definition = value->PropertyDefinitions();
    if (definition->PropertyType() != TInputPropertyType::iptp_numeric)
        return;
    // The main numeric definition comes first and the further ones follow in their order. Null
    // entries may be in the list and are skipped below.
    std::vector<const TWClass_InputPropertyNumeric*> numerics{definition->NumericDefinitions()};
    if (const TWClass_InputPropertyNumerics* further = definition->NumericsDefinitions())
        for (qsizetype i = 0; i < further->Count(); ++i)
            numerics.push_back(dynamic_cast<const TWClass_InputPropertyNumeric*>(further->CollectionItemClass(i)));
    for (const TWClass_InputPropertyNumeric* numeric : numerics) {
        const std::optional<TBorlexAnalysisUnit> unit = numeric ? numeric->GetTorvidUnit() : std::nullopt;
        if (!unit)
            continue;
        QAction* item = FPopupUnit->addAction(unit->ShortName);
        // Numbered after adding, so the first unit is PMU1. Definitions without a unit leave no
        // gap.
        item->setObjectName(u"PMU"_s + QString::number(FPopupUnit->actions().size()));
        // A copy for the handler, because the unit itself ends with this pass of the loop.
        const QString guid = unit->GUID;
        connect(item, &QAction::triggered, this,
                [this, guid] { ApplicationRunGuarded([this, guid] { SelectUnit(guid); }); });
    }
    FBtnUnit->setEnabled(ShowEnabled() && !FPopupUnit->isEmpty());
}

void TWFRM_InputPropertyValue::RefreshVariationCaption()
{
    const uint16_t caption = TInputValueEditor::VariationCaption(Value()->VariationType());
    // A kind without a caption leaves the former one on the button.
    if (caption == 0)
        return;
    FBtnVariation->setText(LocalizedString(caption));
    FBtnVariation->setToolTip(LocalizedString(caption));
}

void TWFRM_InputPropertyValue::RefreshUnitCaption()
{
    const TWClass_InputPropertyValue* value = Value();
    const TWClass_InputProperty* definition = value->PropertyDefinitions();
    // Empty brackets stand for no unit, so the button never goes without a caption.
    QString caption = u"[]"_s;
    if (definition && definition->PropertyType() == TInputPropertyType::iptp_numeric)
        caption = value->GetCurrentUnitAbbreviationInBrackets();
    FBtnUnit->setText(caption.isEmpty() ? u"[]"_s : caption);
    // A free-text unit of the definition is not among the configured ones: the button grows to it.
    const int needed = QFontMetrics(FBtnUnit->font()).horizontalAdvance(FBtnUnit->text()) + 20 +
                       FBtnUnit->iconSize().width() + 8;
    // The button grows and does not shrink back when a shorter unit follows.
    if (FBtnUnit->width() < needed)
        FBtnUnit->resize(needed, FBtnUnit->height());
}

void TWFRM_InputPropertyValue::SetupEdits()
{
    TWClass_InputPropertyValue* value = Value();
    if (!value)
        return;
    TSetupGuard guard(this);
    // No result is shown as an empty field, not as a 0 that nobody entered.
    if (value->ResultValue().isEmpty())
        FNumericValue->SetText(QString());
    else
        FNumericValue->SetValue(value->RealValue());
    FIncFrom->SetValue(value->IncrementStart());
    FIncTo->SetValue(value->IncrementEnd());
    FInc->SetValue(value->Increment());
    // Works on entries ShowInputControls has already put in, so the controls have to be prepared
    // before they are filled.
    FPickupValue->setCurrentIndex(FPickupValue->findText(value->ResultValue()));
    if (!value->AllowEdit)
        FEditText->setText(value->DisplayValue());
    else if (value->HasNoValueAutoAllVariation())
        FEditText->clear();
    else
        FEditText->setText(value->ResultValue());
    FNumericList->setText(value->InputValueList());
    FPickupList->setText(value->InputValueList());
    FFilename->setText(value->ResultValue());
    FCBGID->setChecked(value->UseInAnalysisName());
    FCBAuto->setChecked(value->AutomaticValue());
    RefreshUnitCaption();
    SetLabel();
    // The tables are rebuilt from the value as well; each call returns at once when its grid was
    // never made.
    FillProfileGrid();
    FillParameterGroupGrid();
}

void TWFRM_InputPropertyValue::SetFrameEditMode(bool editMode)
{
    TW3PropertyFrame::SetFrameEditMode(editMode);
    TWClass_InputPropertyValue* value = Value();
    if (!value)
        return;
    // The enabling of both buttons depends on the mode, and building the menus again works it out.
    BuildMenus();
    FEditText->setEnabled(ShowEnabled() && !value->HasNoValueAutoAllVariation());
    const TInputPropertyVariationType type = value->VariationType();
    // Only a list or a range has a count the user can change.
    FParamGroupValues->setEnabled(ShowEnabled() && (type == ipnt_list || type == ipnt_increment));
    SetGridsEditMode();
}

// A visible spin edit whose text is refused keeps the frame: the stored value stays and the
// message stands at the edit.
bool TWFRM_InputPropertyValue::FrameIsValid(bool showErrorMessage)
{
    for (TBorlexSpinEdit* spin : {FNumericValue, FIncFrom, FIncTo, FInc}) {
        // Hidden edits may hold text left from another kind of input, which must not keep the user
        // in the frame.
        if (!spin->isVisible())
            continue;
        const QString refusal = TWFRM_InputPropertyValueDetail::SpinRefusal(spin);
        if (refusal.isEmpty())
            continue;
        if (showErrorMessage)
            RefuseEditValueAt(spin, refusal);
        // Stops at the first refused field, so one message appears at a time, and none when the
        // caller asked for silence.
        return false;
    }
    if (FNumericList->isVisible() && Value()) {
        // The value takes no list with too many decimals, so the text on screen is checked here
        // and not the stored list.
        const QString refusal =
            TWFRM_InputPropertyValueDetail::ListRefusal(FNumericList->text(), Value()->UnitDependedDecimals());
        if (!refusal.isEmpty()) {
            if (showErrorMessage)
                RefuseEditValueAt(FNumericList, refusal);
            return false;
        }
    }
    // A cell being typed is taken (through its checks) before the value is checked.
    for (TBorlexDataGrid* grid : {FProfileGrid, FParamGroupGrid})
        if (grid && grid->isVisible())
            grid->PostEditValue();
    // A count or depths still in their field (the frame left by a toolbar button or by closing the
    // window) are taken as leaving the field takes them.
    if (FParamGroupValues->isVisible())
        ParamGroupValuesChange();
    if (FIncTo->isVisible() || FNumericList->isVisible())
        DepthsEdited();
    // Comes last, so the base class checks the value with the pending cells, count and depths
    // already stored.
    return TW3PropertyFrame::FrameIsValid(showErrorMessage);
}

void TWFRM_InputPropertyValue::ChooseVariation(TInputPropertyVariationType type)
{
    if (InSetup() || !Value())
        return;
    double number = 0.0;
    // The number on screen is carried into the new kind when it is acceptable, else the stored
    // one.
    if (!TWFRM_InputPropertyValueDetail::TypedNumber(FNumericValue, number))
        number = Value()->RealValue();
    // On a false from the editor neither the controls are rebuilt nor a notification sent.
    if (!FEditor.ChooseVariation(type, number))
        return;
    VariationChanged();
    // Follows VariationChanged, which decides which controls there are to fill.
    RunSetupEdits();
}

void TWFRM_InputPropertyValue::VariationChanged()
{
    RefreshVariationCaption();
    ShowInputControls();
    // The caption, the shown panels and the grid can all change with the kind, so the row is
    // measured anew with the same label width.
    if (FHorizontal)
        HorAlignInputPropertyValue(IPVLabelLength);
    if (FPNGID->isVisible()) {
        // Keeps the check box quiet while it follows the choice the editor made for the new kind.
        TSetupGuard guard(this);
        FEditor.FollowUseInAnalysisName();
        FCBGID->setChecked(Value()->UseInAnalysisName());
    }
    NotifyValueChange();
}

void TWFRM_InputPropertyValue::SelectUnit(const QString& unitGUID)
{
    TWClass_InputPropertyValue* value = Value();
    if (InSetup() || !value || unitGUID.isEmpty())
        return;
    value->SetTorvidUnitGUID(unitGUID);
    // Sets decimals, steps and limits for the new unit before the converted numbers are filled in.
    ShowInputControls();
    RunSetupEdits();
    // SetupEdits writes the label through SetLabel, so the caption without the unit has to be set
    // after it.
    FIPVLabel->SetCaption(value->GetDisplayNameWithoutUnit() + u':');
    NotifyValueChange();
}

void TWFRM_InputPropertyValue::ChoosePickupList()
{
    TWClass_InputPropertyValue* value = Value();
    if (InSetup() || !value || !FPickupList->isVisible() || !ShowEnabled())
        return;
    // The dialog works on collections of its own, so cancelling it leaves the value as it was.
    auto possible = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    auto current = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    value->GetPossiblePickupItems(*possible, false);
    value->GetCurrentPickupItems(*current);
    if (!ExecutePropertyValueEnumeration(value, current.get(), possible.get(), FPickupList->width(),
                                         FPickupList->mapToGlobal(QPoint(0, FPickupList->height()))))
        return;
    // The text shown is read back from the value, so the picked items are stored before it.
    value->SetCurrentPickupItems(*current);
    {
        TSetupGuard guard(this);
        FPickupList->setText(value->InputValueList());
    }
    NotifyValueChange();
}

void TWFRM_InputPropertyValue::ChooseFilename()
{
    TWClass_InputPropertyValue* value = Value();
    const TWClass_InputProperty* definition = value ? value->PropertyDefinitions() : nullptr;
    if (InSetup() || !definition || !ShowEnabled())
        return;
    const TWClass_InputPropertyFileName* file = definition->FileNameDefinitions();
    const QString extensions = file ? file->FileExtensions().trimmed() : QString();
    // Nothing stored offers all files, "*.txt" becomes "*.txt|*.txt" with the pattern as its own
    // caption, and a text that already has a bar is used as it is.
    const QString filter = extensions.isEmpty()       ? u"*.*|*.*"_s
                           : extensions.contains(u'|') ? extensions
                                                       : extensions + u'|' + extensions;
    QString fileName = FFilename->text();
    // Without file definitions an existing file is asked for; the save dialog needs the output
    // type.
    const bool chosen = file && file->FileType() == TInputPropertyFileType::ipfnt_Out
                            ? ExecuteSaveFileDialog(filter, fileName)
                            : ExecuteOpenFileDialog(filter, fileName);
    if (!chosen)
        return;
    {
        TSetupGuard guard(this);
        FFilename->setText(fileName);
    }
    // Stored explicitly, because setting the text of the field does not count as typing.
    value->SetInputValue(fileName);
    NotifyValueChange();
}

void TWFRM_InputPropertyValue::NotifyValueChange()
{
    // Needs a bound value, which the handlers have tested before they call. The order is the
    // property changes, the name in the tree, the value's own callback and last the listener of
    // this frame.
    TWClass_InputPropertyValue* value = Value();
    PropertyChange(203);
    PropertyChange(296);
    value->TreeViewUI_RefreshNodeName();
    if (value->OnPropertyValueChange)
        value->OnPropertyValueChange(*value, nullptr);
    if (FValueChangeNotify)
        FValueChangeNotify(this);
}

int TWFRM_InputPropertyValue::HorAlignInputPropertyValue(int maxLength)
{
    const TWClass_InputPropertyValue* value = Value();
    // From here on StackPanels leaves the layout alone.
    FHorizontal = true;
    IPVLabelLength = maxLength;
    // With a label length of 120 the panel is 130 wide, and without the variation button the input
    // starts at 130. Frames given the same length have their labels end in line.
    FPNLabel->setGeometry(0, 0, maxLength + 10, TWFRM_InputPropertyValueDetail::RowHeight);
    FIPVLabel->move(TWFRM_InputPropertyValueDetail::ControlLeft, 4);
    const int labelRight = FPNLabel->x() + FPNLabel->width();
    FPNUnit->setGeometry(labelRight, 0, FBtnUnit->width() + 5, FPNUnit->height());
    FPNVariation->setGeometry(labelRight, 0, FBtnVariation->width() + 5, FPNVariation->height());
    FPNAuto->setGeometry(FPNVariation->x() + FPNVariation->width(), 0, FCBAuto->width() + 5, FPNAuto->height());
    int inputStart = labelRight;
    if (value && value->ShowVariations) {
        // A file name is entered without the button for kinds; the room reserved for it stays.
        FPNVariation->setVisible(FPNFilename->isHidden());
        FPNUnit->hide();
        FPNAuto->setVisible(value->ShowAutomaticType);
        FCBAuto->setVisible(value->CurrentAutomaticType != TPropAutomaticType::prautot_without);
        // Asks for visibility within the frame, because isVisible would be false as long as the
        // frame is not shown.
        inputStart = FPNAuto->isVisibleTo(this) ? FPNAuto->x() + FPNAuto->width()
                                                : FPNVariation->x() + FPNVariation->width();
    } else {
        FPNVariation->hide();
        FPNUnit->hide();
        FPNAuto->hide();
    }
    IPVInputStartLeft = inputStart;
    // The inputs share one place, as they take turns.
    for (TBorlexPanel* panel : {FPNNumericValue, FPNIncrement, FPNPickupValue, FPNEditText, FPNNumericList,
                                FPNPickupList, FPNFilename, FPNParameterGroup})
        panel->setGeometry(inputStart, 0, InputWidth, panel->height());
    FPNGID->setGeometry(inputStart + InputWidth, 0, GIDWidth, FPNGID->height());
    const bool gridShown = !FPNProfileGrid->isHidden();
    // The check box gives way to a file name and to a grid, and the width returned below then
    // leaves out its share.
    FPNGID->setVisible(value && value->ShowUseInAnalysisName && FPNFilename->isHidden() && !gridShown);
    int height = FPNLabel->height();
    if (gridShown) {
        // The grid stands below the row: a group's under the whole row, a profile's under the input.
        const bool group = FEditor.HasParameterGroup();
        FPNProfileGrid->setGeometry(group ? 0 : inputStart, height, group ? inputStart + InputWidth : InputWidth,
                                    GridHeight);
        if (FProfileTable)
            FEditor.RefreshProfileCaptions(*FProfileTable);
        height += GridHeight;
    }
    // The caller gets the full width of the row, for placing it among others.
    const int width = inputStart + InputWidth + (FPNGID->isVisibleTo(this) ? GIDWidth : 0);
    SetDesignSize(width, height);
    return width;
}
