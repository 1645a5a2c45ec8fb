/*
 * Edits the scale, depth range, page break and factor of a scale, and on a second page its angle
 * settings. Table rows describe the controls, and HandleChange takes over those changes that touch
 * several values or need a popup. The popups check their input and the Edit methods write accepted
 * values to the scale parameters, reload the controls and report the change with a code.
 * SetupEdits also writes: it brings the end of an automatic range up to date before showing it.
 * Both pages offer the field names gathered by ScaleFieldNames.
 */
#include "logs/ui/TWFRM_ScaleParams.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TW_ScaleParams.h"
#include "logdata/TW_ScaleParamsAngle.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableStructure.h"

#include <QLineEdit>

namespace TWFRMScaleParamsDetail {

using enum TLogControlKind;
using S = TWClass_ScaleParams;

// The codes handed to PropertyChange. Page breaks are reported as a change of scale, while the
// factor and the angle settings are reported as a change of range.
constexpr uint16_t ChangeScale = 206;
constexpr uint16_t ChangeRange = 207;
constexpr uint16_t TextToAboveFrom = 1037;
constexpr uint16_t TextPageDepthAboveZero = 2603;
constexpr uint16_t TextAutomatic = 1146;
constexpr uint16_t TextUserDefined = 1280;
constexpr uint16_t TextFactor = 4617;
// Both the EDFactor row and the dialog in EditFactor use these limits, so the two accept the same
// factors. The lower one is the smallest step that the row's five decimals can show.
constexpr double MinFactor = 0.00001;
constexpr double MaxFactor = 10000000;

// One row per control: the table is read across.
// clang-format off
constexpr TLogPageRow Rows[] = {
    {.Name = "LBScale", .Kind = Label, .Caption = 1120, .Suffix = ":", .Left = 8, .Top = 8},
    {.Name = "LBScaleOne", .Kind = Label, .Suffix = "1 :", .Left = 80, .Top = 8},
    {.Name = "EDScale", .Kind = Spin, .Ident = S::PropScale, .Code = ChangeScale, .Left = 104, .Top = 6, .Width = 80, .Min = 1, .Max = 1000000},
    {.Name = "LBUnit", .Kind = Label, .Caption = 4333, .Left = 188, .Top = 8},
    {.Name = "CBUnit", .Kind = Combo, .Caption = 0, .Ident = S::PropScaleBaseFactor, .Code = ChangeScale, .Left = 220, .Top = 6, .Width = 72},
    {.Name = "LBScaleField", .Kind = Label, .Caption = 2560, .Suffix = ":", .Left = 8, .Top = 36},
    {.Name = "CBScaleField", .Kind = Combo, .Ident = S::PropScaleField, .Code = ChangeScale, .Left = 104, .Top = 34, .Width = 188},
    {.Name = "CBAutoScale", .Kind = Check, .Caption = 3083, .Ident = S::PropAutoScale, .Code = ChangeScale, .Left = 8, .Top = 62, .Width = 140},
    {.Name = "CBFitToPage", .Kind = Check, .Caption = 1147, .Ident = S::PropFitToPage, .Code = ChangeScale, .Left = 152, .Top = 62, .Width = 140},
    {.Name = "LBInterval", .Kind = Label, .Caption = 1148, .Suffix = ":", .Left = 8, .Top = 92},
    {.Name = "LBFrom", .Kind = Label, .Caption = 1149, .Suffix = ":", .Left = 8, .Top = 114},
    {.Name = "EDFrom", .Kind = Spin, .Ident = S::PropRangeFrom, .Code = ChangeRange, .Left = 40, .Top = 112, .Width = 70, .Min = -10000, .Max = 100000, .Decimals = 2, .Pops = true},
    {.Name = "LBTo", .Kind = Label, .Caption = 1150, .Suffix = ":", .Left = 116, .Top = 114},
    {.Name = "EDTo", .Kind = Spin, .Ident = S::PropRangeTo, .Code = ChangeRange, .Left = 140, .Top = 112, .Width = 70, .Min = -10000, .Max = 100000, .Decimals = 2, .Pops = true},
    {.Name = "CBAutoRange", .Kind = Check, .Caption = TextAutomatic, .Ident = S::PropAutoRange, .Code = ChangeRange, .Left = 216, .Top = 112, .Width = 80, .Pops = true},
    {.Name = "LBNewPage", .Kind = Label, .Caption = 3052, .Suffix = ":", .Left = 8, .Top = 142},
    {.Name = "CBUserBreak", .Kind = Check, .Caption = TextUserDefined, .Ident = S::PropUserBreak, .Code = ChangeScale, .Left = 8, .Top = 160, .Width = 110, .Pops = true},
    {.Name = "LBAt", .Kind = Label, .Caption = 3053, .Left = 122, .Top = 162},
    {.Name = "EDUserBreakBy", .Kind = Spin, .Ident = S::PropUserBreakBy, .Code = ChangeScale, .Left = 146, .Top = 160, .Width = 70, .Min = -10000, .Max = 100000, .Decimals = 2, .Pops = true},
    {.Name = "CBAutoBreak", .Kind = Check, .Caption = 3211, .Ident = S::PropAutoBreak, .Code = ChangeScale, .Left = 8, .Top = 184, .Width = 284},
    {.Name = "CBMoveNullBase", .Kind = Check, .Caption = 4124, .Ident = S::PropMoveNullBase, .Code = ChangeScale, .Left = 8, .Top = 208, .Width = 284},
    {.Name = "LBFactor", .Kind = Label, .Caption = TextFactor, .Suffix = ":", .Left = 8, .Top = 236},
    {.Name = "EDFactor", .Kind = Spin, .Ident = S::PropScaleFactor, .Code = ChangeRange, .Left = 146, .Top = 234, .Width = 100, .Min = MinFactor, .Max = MaxFactor, .Decimals = 5, .Pops = true},
    {.Name = "CBStartOnDataSequence", .Kind = Check, .Ident = S::PropStartOnDataSequence, .Code = ChangeRange, .Left = 8, .Top = 258, .Width = 20},
};
// clang-format on

// One row per control: the table is read across.
// clang-format off
constexpr TLogPageRow AngleRows[] = {
    {.Name = "LBAngleField", .Kind = Label, .Caption = 5821, .Suffix = ":", .Left = 8, .Top = 8},
    {.Name = "CBAngleField", .Kind = Combo, .Ident = S::PropAngleField, .Code = ChangeRange, .Left = 104, .Top = 6, .Width = 188},
    {.Name = "CBUseAngle", .Kind = Check, .Caption = 5827, .Ident = S::PropUseAngleInGraphic, .Code = ChangeRange, .Left = 8, .Top = 34, .Width = 284},
    {.Name = "RBVertical", .Kind = Radio, .Caption = 5980, .Suffix = "", .Ident = S::PropAngleNullHorizontal, .Code = ChangeRange, .Left = 8, .Top = 60, .Width = 140, .Value = 0},
    {.Name = "RBHorizontal", .Kind = Radio, .Caption = 5981, .Ident = S::PropAngleNullHorizontal, .Code = ChangeRange, .Left = 150, .Top = 60, .Width = 140, .Value = 1},
};
// clang-format on

const TWClass_GraphicElementar* ElementOf(const TW_Borlex* object)
{
    // Scale parameters do not know their data themselves; depth and field names come from the
    // graphic element above them. The result is null for a null object or one without such a
    // parent.
    return object ? dynamic_cast<const TWClass_GraphicElementar*>(object->GetParentGraphicElementar())
                  : nullptr;
}

// The list of field names, the stored name kept (added when the object lacks it).
void FillFieldList(TBorlexComboBox* combo, const QStringList& names, const QString& stored)
{
    combo->clear();
    // The empty entry at index 0 stands for no field and is selected when the stored name is
    // empty.
    combo->addItem(QString());
    combo->addItems(names);
    // MatchFixedString ignores case, so a stored "depth" selects an existing "Depth" and adds no
    // second entry.
    if (!stored.isEmpty() && combo->findText(stored, Qt::MatchFixedString) < 0)
        combo->addItem(stored);
    // The search is repeated because a name added just above has an index only now.
    combo->setCurrentIndex(stored.isEmpty() ? 0 : combo->findText(stored, Qt::MatchFixedString));
}

void ConnectFieldList(TLogTablePage* page, TBorlexComboBox* combo, std::function<void()> changed)
{
    combo->setEditable(true);
    // What the user types is taken as typed, never completed to a longer name.
    combo->setCompleter(nullptr);
    combo->lineEdit()->setMaxLength(256);
    // editingFinished comes with Return or on leaving the field, so half-typed names are not
    // stored. It can also come without any change, which is why the handlers compare with the
    // stored name. Passing the page as context ends the connection with the page.
    QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, page, std::move(changed));
}

} // namespace TWFRMScaleParamsDetail

namespace SPD = TWFRMScaleParamsDetail;

// Lists the fields of the object's general data table twice: first the plain names, then the same
// names as macros. Fields Depth and Gamma give Depth, Gamma, $Depth$, $Gamma$. The list is empty
// when the element, its loaded data or the object is missing.
QStringList ScaleFieldNames(const TWClass_GraphicElementar* element)
{
    QStringList names;
    const TWClass_LoadedBorlexObject* loaded = element ? element->DATA_GetObject() : nullptr;
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return names;
    QStringList macros;
    const TWClass_TableStructure* structure = object->TABLES_FindGenDataStructure();
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    // The test of fields in the loop condition covers a missing table structure, so the loop then
    // does not run.
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        const QString name = fields->GetFieldName(i);
        // A name differing only in case from an earlier one is skipped together with its macro, as
        // the lists select names without regard to case.
        if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive))
            continue;
        names.append(name);
        macros.append(u'$' + name + u'$');
    }
    return names + macros;
}

TFRM_DLG_ScaleRange::TFRM_DLG_ScaleRange(double from, double to, bool automatic, double automaticEnd,
                                         const QPoint& screenPoint, QWidget* parent)
    : TLogRangePopup(
          LocalizedString(SPD::TextAutomatic), true, 2, automatic ? 0 : from, automatic ? automaticEnd : to,
          automatic, screenPoint,
          [](double rangeFrom, double rangeTo, bool checked) -> uint16_t {
              // Returns 0 when the input is accepted, otherwise the number of the message. The end
              // must lie above the start, so 5 to 5 is refused; an automatic range passes whatever
              // the numbers are.
              return checked || rangeTo > rangeFrom ? 0 : SPD::TextToAboveFrom;
          },
          parent)
{
    setObjectName(QStringLiteral("TFRM_DLG_ScaleRange"));
    // Typing a number ends the automatic range. textEdited is sent for the user's input only, so
    // the values set by the handler below do not clear the check box again.
    for (TBorlexSpinEdit* field : {EDFrom(), EDTo()})
        connect(field->Editor(), &QLineEdit::textEdited, this, [this] { CBCheck()->setChecked(false); });
    // Switching to automatic shows the range it stands for, from 0 to the depth known when the
    // popup was opened. Switching it off keeps the numbers as a starting point for the user.
    connect(CBCheck(), &QCheckBox::toggled, this, [this, automaticEnd](bool on) {
        if (!on)
            return;
        EDFrom()->SetValue(0);
        EDTo()->SetValue(automaticEnd);
    });
}

TFRMDLG_PageWrap::TFRMDLG_PageWrap(bool userBreak, double depth, const QPoint& screenPoint, QWidget* parent)
    : TLogRangePopup(
          LocalizedString(SPD::TextUserDefined), false, 2, depth, 0, userBreak, screenPoint,
          [](double at, double, bool checked) -> uint16_t {
              // A break needs a depth above 0, so 0 or a negative value is refused while the box
              // is checked. Unchecked, the depth does not matter.
              return checked && at <= 0 ? SPD::TextPageDepthAboveZero : 0;
          },
          parent)
{
    setObjectName(QStringLiteral("TFRMDLG_PageWrap"));
}

std::span<const TLogPageRow> TWFRM_ScaleParams::ControlRows()
{
    return SPD::Rows;
}

TWFRM_ScaleParams::TWFRM_ScaleParams(QWidget* owner) : TLogTablePage(owner, SPD::Rows, 300, 282)
{
    auto* unit = ControlAs<TBorlexComboBox>(QStringLiteral("CBUnit"));
    // The entries follow the order of the enum because the list index is used as the factor
    // itself, both in SetupEdits and in HandleChange. This needs scbf_cm to be 0 and the values up
    // to scbf_ft to have no gaps.
    for (uint8_t i = scbf_cm; i <= scbf_ft; ++i)
        unit->addItem(TWClass_ScaleParams::ScaleBaseFactorName(TScaleBaseFactor(i)));
    unit->setToolTip(LocalizedString(1120));
    auto* field = ControlAs<TBorlexComboBox>(QStringLiteral("CBScaleField"));
    field->setToolTip(LocalizedString(2560));
    SPD::ConnectFieldList(this, field, [this, field] {
        // Nothing is stored while the page is being set up or has no scale. HandleChange is called
        // directly here, so the enabled states must be refreshed by hand: a scale field locks the
        // fixed scale.
        if (const TLogPageRow* row = Row("CBScaleField"); row && !InSetup() && Scale())
            if (HandleChange(*row, *Scale()))
                UpdateEnabled();
        (void)field;
    });
    Control(QStringLiteral("CBStartOnDataSequence"))->hide();
    // Both ends of the range open the same popup and differ only in which field gets the focus.
    // The values are thus checked as a pair and not one at a time.
    OpenOnEnter("EDFrom", [this] { EditRange(false, false); });
    OpenOnEnter("EDTo", [this] { EditRange(true, false); });
    OpenOnEnter("EDUserBreakBy", [this] { EditPageBreak(true); });
    OpenOnEnter("EDFactor", [this] { EditFactor(); });
}

TWClass_ScaleParams* TWFRM_ScaleParams::Scale() const
{
    // Null when the page has no object or one of another class, so callers test the result before
    // using it.
    return dynamic_cast<TWClass_ScaleParams*>(FPropBorlex);
}

const TWClass_GraphicElementar* TWFRM_ScaleParams::Element() const
{
    return SPD::ElementOf(FPropBorlex);
}

// The largest depth that the element reports, used as the end of an automatic range; 0 without an
// element.
double TWFRM_ScaleParams::AutomaticEnd() const
{
    const TWClass_GraphicElementar* element = Element();
    return element ? element->GetMaxTiefeParams() : 0;
}

void TWFRM_ScaleParams::SetupEdits()
{
    TWClass_ScaleParams* scale = Scale();
    if (!scale)
        return;
    // The automatic range always reaches the group's largest depth.
    if (scale->AutoRange())
        scale->SetRangeTo(AutomaticEnd());
    // Runs after the range end was brought up to date, so that the controls do not show an
    // outdated depth.
    TLogTablePage::SetupEdits();
    auto* edScale = ControlAs<TBorlexSpinEdit>(QStringLiteral("EDScale"));
    // With scuf_cmcm one step changes the scale by 10, so 1:100 goes to 1:110; with other units it
    // goes to 1:101.
    edScale->SetIncrement(scale->ScaleUnitFactor() == scuf_cmcm ? 10 : 1);
    ControlAs<TBorlexComboBox>(QStringLiteral("CBUnit"))->setCurrentIndex(int(scale->ScaleBaseFactor()));
    SPD::FillFieldList(ControlAs<TBorlexComboBox>(QStringLiteral("CBScaleField")), ScaleFieldNames(Element()),
                       scale->ScaleField());
}

void TWFRM_ScaleParams::RefreshPropertyFrameData(int param)
{
    // Parameter 2 sets up the whole page again; other values are left to the base page.
    if (param == 2)
        RunSetupEdits();
    else
        TLogTablePage::RefreshPropertyFrameData(param);
}

void TWFRM_ScaleParams::Reload()
{
    RunSetupEdits();
}

// Lets the user edit both ends of the range in the popup. The automatic argument only presets the
// popup's box and numbers; what gets stored depends on the state of the box when the popup is
// accepted.
void TWFRM_ScaleParams::EditRange(bool focusTo, bool automatic)
{
    TWClass_ScaleParams* scale = Scale();
    if (!scale || InSetup())
        return;
    auto* interval = ControlAs<TBorlexLabel>(QStringLiteral("LBInterval"));
    // The popup is a window of its own, so its place, five pixels below the label, is given in
    // screen coordinates.
    TFRM_DLG_ScaleRange popup(scale->RangeFrom(), scale->RangeTo(), automatic, AutomaticEnd(),
                              interval->mapToGlobal(QPoint(0, interval->height() + 5)), window());
    if (focusTo)
        popup.EDTo()->setFocus();
    if (popup.exec() == QDialog::Accepted) {
        scale->SetAutoRange(popup.Checked());
        // An automatic range ignores the popup's numbers: with a largest depth of 12.5 it stores 0
        // to 12.5.
        scale->SetRangeFrom(popup.Checked() ? 0 : popup.From());
        scale->SetRangeTo(popup.Checked() ? AutomaticEnd() : popup.To());
    }
    // Runs after a cancel too. If clearing CBAutoRange opened the popup, the box then returns to
    // the stored state.
    Reload();
    PropertyChange(SPD::ChangeRange);
    SetFocusToTreeView();
}

// Asks for the depth of the user's page break. The stored break changes only if the popup is
// accepted with a different state or depth, and only then is a change reported.
void TWFRM_ScaleParams::EditPageBreak(bool userBreak)
{
    TWClass_ScaleParams* scale = Scale();
    if (!scale || InSetup())
        return;
    auto* newPage = ControlAs<TBorlexLabel>(QStringLiteral("LBNewPage"));
    TFRMDLG_PageWrap popup(userBreak, scale->UserBreakBy(),
                           newPage->mapToGlobal(QPoint(0, newPage->height() + 5)), window());
    popup.EDFrom()->setFocus();
    const bool changed = popup.exec() == QDialog::Accepted &&
                         (popup.Checked() != scale->UserBreak() || popup.From() != scale->UserBreakBy());
    if (changed) {
        scale->SetUserBreak(popup.Checked());
        scale->SetUserBreakBy(popup.From());
    } else if (scale->UserBreakBy() == 0) {
        scale->SetUserBreak(false);
    }
    Reload();
    if (changed)
        PropertyChange(SPD::ChangeScale);
    SetFocusToTreeView();
}

void TWFRM_ScaleParams::EditFactor()
{
    TWClass_ScaleParams* scale = Scale();
    if (!scale || InSetup())
        return;
    auto* field = Control(QStringLiteral("EDFactor"));
    // The dialog works on a local copy, so the stored factor is untouched until the dialog was
    // accepted. The limits are passed with the larger one first.
    double factor = scale->ScaleFactor();
    if (!EditRealDialog(factor, LocalizedString(SPD::TextFactor), QString(), field->mapToGlobal(QPoint(1, 1)),
                        0.1, 5, SPD::MaxFactor, SPD::MinFactor)) {
        // Shows the stored factor again and reports no change.
        Reload();
        return;
    }
    scale->SetScaleFactor(factor);
    Reload();
    PropertyChange(SPD::ChangeRange);
    SetFocusToTreeView();
}

// True means that the row is finished here, even if nothing changed; false leaves it to the
// general handling. A new property needs its own case only if it takes more than storing a single
// value.
bool TWFRM_ScaleParams::HandleChange(const TLogPageRow& row, TW_Borlex& /*object*/)
{
    TWClass_ScaleParams* scale = Scale();
    if (!scale)
        return true;
    // Reads the box as the user has just left it; the scale parameters still hold the old state at
    // this point.
    const auto checked = [this, &row] {
        return ControlAs<TBorlexCheckBox>(QString::fromLatin1(row.Name))->isChecked();
    };
    switch (row.Ident) {
    case SPD::S::PropScaleBaseFactor: {
        const int index = ControlAs<TBorlexComboBox>(QString::fromLatin1(row.Name))->currentIndex();
        // A combo box without a selection has index -1, which must not be cast to a factor.
        // Choosing the present unit again reports no change.
        if (index < scbf_cm || index > scbf_ft || index == int(scale->ScaleBaseFactor()))
            return true;
        scale->SetScaleBaseFactor(TScaleBaseFactor(index));
        PropertyChange(row.Code);
        return true;
    }
    case SPD::S::PropScaleField: {
        // Blanks around the name are dropped, so " Depth " equals a stored "Depth". The comparison
        // respects case, so "depth" would be stored as a new name.
        const QString field =
            ControlAs<TBorlexComboBox>(QString::fromLatin1(row.Name))->currentText().trimmed();
        if (field == scale->ScaleField())
            return true;
        scale->SetPVString(SPD::S::PropScaleField, field);
        PropertyChange(row.Code);
        return true;
    }
    case SPD::S::PropAutoRange:
        // Switching on needs no input and is stored at once. Switching off needs a range from the
        // user, so nothing is stored here and the popup decides.
        if (checked()) {
            scale->SetAutoRange(true);
            scale->SetRangeFrom(0);
            scale->SetRangeTo(AutomaticEnd());
            Reload();
            PropertyChange(row.Code);
        } else {
            EditRange(false, false);
        }
        return true;
    case SPD::S::PropUserBreak:
        if (checked()) {
            {
                // The break does not exist until the popup is accepted, so the box first goes back
                // to the stored state. The guard keeps this reset from being handled as another
                // click. The inner block must end before EditPageBreak, which returns at once
                // during setup and would open no popup.
                const TSetupGuard guard(this);
                ShowRowValue(row, scale->UserBreak());
            }
            EditPageBreak(true);
        } else {
            // The depth is cleared with the flag, so the next popup starts at 0 and needs a new
            // depth before it accepts a break.
            scale->SetUserBreak(false);
            scale->SetUserBreakBy(0);
            Reload();
            PropertyChange(row.Code);
        }
        return true;
    case SPD::S::PropStartOnDataSequence:
        scale->SetPVBoolean(SPD::S::PropStartOnDataSequence, checked());
        // Switching off goes back to the automatic range. Only the flag is set, because the Reload
        // below runs SetupEdits, which then fetches the range end.
        if (!checked())
            scale->SetAutoRange(true);
        Reload();
        PropertyChange(row.Code);
        return true;
    default:
        return false;
    }
}

// Enables the controls by the stored values, not by what the boxes show, so it has to run after a
// change was stored.
void TWFRM_ScaleParams::UpdateEnabled()
{
    const TWClass_ScaleParams* scale = Scale();
    if (!scale)
        return;
    // A scale field takes the place of the fixed scale, so with a field EDScale, CBAutoScale and
    // CBFitToPage are locked. Any page break locks the latter two as well.
    const bool noField = scale->ScaleField().isEmpty();
    const bool noBreak = !scale->UserBreak() && !scale->AutoBreak();
    Control(QStringLiteral("EDScale"))->setEnabled(noField && !scale->FitToPage());
    Control(QStringLiteral("CBAutoScale"))->setEnabled(noField && noBreak);
    Control(QStringLiteral("CBFitToPage"))->setEnabled(noField && noBreak);
    // The two kinds of page break exclude each other: while one is set the other cannot be
    // switched on, and it must be cleared first.
    Control(QStringLiteral("CBUserBreak"))->setEnabled(!scale->AutoBreak());
    Control(QStringLiteral("CBAutoBreak"))->setEnabled(!scale->UserBreak());
    Control(QStringLiteral("EDUserBreakBy"))->setEnabled(scale->UserBreak());
}

void TWFRM_ScaleParams::ShowHelpValues()
{
    // The help view has no edited object, so the rows show the default values of temporary scale
    // parameters, which live only until the end of this method.
    const auto sample = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    FillRows(*sample);
    // The unit is selected separately, as in SetupEdits, because its list index is the enum value.
    ControlAs<TBorlexComboBox>(QStringLiteral("CBUnit"))->setCurrentIndex(int(sample->ScaleBaseFactor()));
}

std::span<const TLogPageRow> TWFRM_ScaleParamsAngle::ControlRows()
{
    return SPD::AngleRows;
}

TWFRM_ScaleParamsAngle::TWFRM_ScaleParamsAngle(QWidget* owner) : TLogTablePage(owner, SPD::AngleRows, 300, 86)
{
    auto* field = ControlAs<TBorlexComboBox>(QStringLiteral("CBAngleField"));
    field->setToolTip(LocalizedString(5821));
    // Unlike the scale field, the angle field locks no other control, so storing the name is
    // enough here.
    SPD::ConnectFieldList(this, field, [this] {
        if (const TLogPageRow* row = Row("CBAngleField"); row && !InSetup() && RowObject())
            HandleChange(*row, *RowObject());
    });
    // "0° = vertical", "0° = horizontal".
    for (const char* name : {"RBVertical", "RBHorizontal"}) {
        auto* radio = Control(QString::fromLatin1(name));
        const TLogPageRow* row = Row(name);
        // The caption is put together here because the table holds only its second half. Both
        // names must exist in AngleRows as radio rows, since the row is used without a test and
        // the control is cast unchecked.
        static_cast<QAbstractButton*>(radio)->setText(QString::fromUtf8("0° = ") + RowCaption(*row));
    }
}

// The page can be opened on the angle object or on the scale parameters themselves. The properties
// in AngleRows belong to the scale parameters, so for an angle object its parent is taken; null if
// neither fits.
TW_Borlex* TWFRM_ScaleParamsAngle::RowObject() const
{
    if (dynamic_cast<TWClass_ScaleParamsAngle*>(FPropBorlex))
        return dynamic_cast<TWClass_ScaleParams*>(FPropBorlex->ParentBorlex());
    return dynamic_cast<TWClass_ScaleParams*>(FPropBorlex);
}

void TWFRM_ScaleParamsAngle::SetupEdits()
{
    TLogTablePage::SetupEdits();
    // The list is filled after the base setup and keeps a stored name that the object's table
    // lacks, so opening the page does not lose it.
    if (const auto* scale = dynamic_cast<const TWClass_ScaleParams*>(RowObject()))
        SPD::FillFieldList(ControlAs<TBorlexComboBox>(QStringLiteral("CBAngleField")),
                           ScaleFieldNames(SPD::ElementOf(scale)), scale->AngleField());
}

// Only the field name is handled here, since it has to be trimmed and compared first. The check
// box and the two radio buttons return false.
bool TWFRM_ScaleParamsAngle::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    if (row.Ident != SPD::S::PropAngleField)
        return false;
    const QString field = ControlAs<TBorlexComboBox>(QString::fromLatin1(row.Name))->currentText().trimmed();
    // Leaving the field without a change also leads here, and must not report one.
    if (field == object.GetPVString(SPD::S::PropAngleField))
        return true;
    object.SetPVString(SPD::S::PropAngleField, field);
    PropertyChange(row.Code);
    return true;
}

void TWFRM_ScaleParamsAngle::ShowHelpValues()
{
    // As on the scale page, default values from a temporary object fill the rows; the field list
    // is left unfilled.
    const auto sample = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    FillRows(*sample);
}
