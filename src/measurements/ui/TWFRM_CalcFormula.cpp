/*
 * Builds the property frame of one calculation formula and keeps its controls and the formula in
 * step. When an object is set, FillLists loads the field and data type lists from the formula's
 * parents; SetupEdits then copies the stored values into the controls, and the handlers connected
 * in the constructor write each user change straight back. The setup guard separates the two
 * directions: while it is held, the handlers return without storing. The list entries carry their
 * key in square brackets, so both reading and writing go through BracketContent. ApplyRights and
 * MarkComparison finish each setup with the edit right and the comparison colours.
 */
#include "measurements/ui/TWFRM_CalcFormula.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/ui/MeasurementsUiHooks.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_TableStructure.h"

#include <QColor>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TWFRM_CalcFormulaDetail {

// The owner of the object-type definitions: a formula below it belongs to an object table.
constexpr uint16_t ClassObjectTypeDefinitionsHolder = 1256;

// Without a configuration, or without its system part, editing is allowed; only an existing system
// configuration can refuse it. ApplyRights and EditMacro both ask here, so the controls and the
// macro buttons follow the same rule.
bool FormulaSystemEditAllowed()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return !system || system->SystemEdit();
}

// The static cast relies on the class asked for: the parent is looked up by the class id of the
// very type it is cast to. The two must be changed together. Callers test the result for null.
TWClass_MeasurementDataType* DataTypeOf(const TWClass_CalcFormula& formula)
{
    return static_cast<TWClass_MeasurementDataType*>(
        formula.GetParentClass(TWClass_MeasurementDataType::StaticClass()));
}

// Two parents are needed: the holder of the object-type definitions and a table structure. A
// formula with a table structure above it but no such holder gets null, and with it no field list
// and no unit.
TWClass_TableStructure* TableStructureOf(const TWClass_CalcFormula& formula)
{
    if (!formula.GetParentClass(ClassObjectTypeDefinitionsHolder))
        return nullptr;
    return static_cast<TWClass_TableStructure*>(formula.GetParentClass(TWClass_TableStructure::StaticClass()));
}

// Takes the last bracket pair, so brackets inside the display name do no harm: "Oxygen [diss.]
// [O2]" gives "O2". This is the key the formula stores.
QString BracketContent(const QString& entry)
{
    return Ext_LastBracketContent(entry, u'[', u']');
}

// The first entry whose bracket content is the value exactly; -1.
int EntryOf(const TBorlexComboBox& combo, const QString& value)
{
    // The comparison is case-sensitive and covers the whole key: "PH" finds "pH value [PH]", but
    // neither "ph" nor "P" does. With duplicate keys the upper entry wins.
    for (int i = 0; i < combo.count(); ++i) {
        if (BracketContent(combo.itemText(i)) == value)
            return i;
    }
    return -1;
}

// Only the left edge, top and width vary, since the height of 21 matches the edits and combos
// beside the label. The parent owns the label, so callers may drop the returned pointer.
TBorlexLabel* AddFormulaLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                              int width)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setGeometry(left, top, width, 21);
    return label;
}

// The caption comes from a text number, and the left edge of 10 counts from the parent, here a
// group box and not the frame panel.
TBorlexCheckBox* AddFormulaCheck(QWidget* parent, const QString& name, uint16_t text, int top, int width)
{
    auto* box = new TBorlexCheckBox(parent);
    box->setObjectName(name);
    box->setText(LocalizedString(text));
    box->setGeometry(10, top, width, 20);
    return box;
}

TBorlexComboBox* AddFormulaCombo(QWidget* parent, const QString& name, int left, int top, int width)
{
    auto* combo = new TBorlexComboBox(parent);
    combo->setObjectName(name);
    combo->setGeometry(left, top, width, 21);
    return combo;
}

// The four radio buttons must share one parent: Qt makes radio buttons with the same parent
// exclusive by default, and SetupEdits relies on this when it checks one without clearing the
// others.
TBorlexRadioButton* AddDTLRadio(QWidget* parent, const QString& name, const QString& text, int top)
{
    auto* button = new TBorlexRadioButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setGeometry(10, top, 200, 20);
    return button;
}

} // namespace TWFRM_CalcFormulaDetail

using namespace TWFRM_CalcFormulaDetail;

// Lays out the controls from top to bottom with a running offset, then connects them. No formula
// is read here; the handlers fetch the current one through Formula() on each call, so the frame
// can be given another object later without new connections.
TWFRM_CalcFormula::TWFRM_CalcFormula(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(560, 640);
    QWidget* panel = FindFramePanel();
    constexpr int labelWidth = 170;
    constexpr int left = 180;
    constexpr int editWidth = 370;

    // Each block adds its own height to this offset, so inserting a row moves all that follow. The
    // rows run 8 name, 36 formula, 64 condition, 92 destination, 142 event field, 194 options, 460
    // action, 488 target data type and 518 detection limit; the last group is 112 high and ends at
    // 630, within the design height of 640.
    int top = 8;
    AddFormulaLabel(panel, u"lbl_Name"_s, LocalizedStringColon(7657), 8, top, labelWidth);
    FEdtName = new TBorlexEdit(panel);
    FEdtName->setObjectName(u"edt_Name"_s);
    FEdtName->setGeometry(left, top, editWidth, 21);
    SetControlIdent(FEdtName, TWClass_CalcFormula::PropName);
    top += 28;
    // The formula and the condition: a macro edit each, its button opening the macro editor.
    const auto addMacroEdit = [&](const QString& labelName, uint16_t text, const QString& name, uint8_t propId) {
        // The helper captures the offset by reference and advances it, so the order of the two
        // calls decides the order of the rows: the formula lands at 36 and the condition at 64.
        AddFormulaLabel(panel, labelName, LocalizedStringColon(text), 8, top, labelWidth);
        auto* edit = new TBorlexButtonEdit(panel);
        edit->setObjectName(name);
        edit->setGeometry(left, top, editWidth, 21);
        edit->SetButtonHint(LocalizedString(text));
        SetControlIdent(edit, propId);
        top += 28;
        return edit;
    };
    FTbxFormel = addMacroEdit(u"lbl_Formel"_s, 6948, u"tbx_Formel"_s, TWClass_CalcFormula::PropFormel);
    // "Condition:" carries its colon.
    FTbxCondition = addMacroEdit(u"lbl_Bedingung"_s, 4088, u"tbx_Bedingung"_s, TWClass_CalcFormula::PropCondition);
    AddFormulaLabel(panel, u"lbl_DestinationFLD"_s, LocalizedStringColon(4139), 8, top, labelWidth);
    FCmbDestination = AddFormulaCombo(panel, u"CmB_Destination"_s, left, top, editWidth);
    SetControlIdent(FCmbDestination, TWClass_CalcFormula::PropDestination);
    top += 24;
    // Shows the unit of the destination field, or a notice with the field name when the list
    // doesn't contain it. SetupEdits fills it.
    FLblDu = AddFormulaLabel(panel, u"lbl_Du"_s, QString(), left, top, editWidth);
    top += 26;
    AddFormulaLabel(panel, u"lbl_EventFLD"_s, LocalizedStringColon(3930), 8, top, labelWidth);
    FCmbEventField = AddFormulaCombo(panel, u"CB_EventField"_s, left, top, editWidth);
    SetControlIdent(FCmbEventField, TWClass_CalcFormula::PropEventField);
    top += 24;
    FLblEvFu = AddFormulaLabel(panel, u"lbl_EvFu"_s, QString(), left, top, editWidth);
    top += 28;

    FGrbOptions = new TBorlexGroupBox(panel);
    FGrbOptions->setObjectName(u"grb_Options"_s);
    FGrbOptions->setTitle(LocalizedString(1367));
    FGrbOptions->setGeometry(4, top, 552, 262);
    FCbxActive = AddFormulaCheck(FGrbOptions, u"CBx_Active"_s, 6477, 20, 530);
    FCbxOverwrite = AddFormulaCheck(FGrbOptions, u"CBx_Overwrite"_s, 6486, 42, 530);
    FCbxProvideText = AddFormulaCheck(FGrbOptions, u"CBx_ProvideText"_s, 6187, 64, 530);
    SetControlIdent(FCbxProvideText, TWClass_CalcFormula::PropProvideText);
    // This box is a child of the options box, so the positions of its check boxes count from its
    // own corner. Its bottom edge is 88 + 136 = 224, just above the units list at 230.
    FGbxEnvironment = new TBorlexGroupBox(FGrbOptions);
    FGbxEnvironment->setObjectName(u"GBx_Environment"_s);
    FGbxEnvironment->setTitle(LocalizedStringUpperFirst(6116));
    FGbxEnvironment->setGeometry(8, 88, 536, 136);
    FCbxOnlyFull = AddFormulaCheck(FGbxEnvironment, u"CBx_OnlyFull"_s, 6485, 20, 516);
    FCbxLastValid = AddFormulaCheck(FGbxEnvironment, u"CBx_LastValid"_s, 6083, 42, 516);
    FCbxConditionChange = AddFormulaCheck(FGbxEnvironment, u"CBx_ConditionChange"_s, 6192, 64, 516);
    SetControlIdent(FCbxConditionChange, TWClass_CalcFormula::PropExecOnCondResChange);
    FCbxExecuteOnDuplicate = AddFormulaCheck(FGbxEnvironment, u"Cbx_ExecuteOnDuplicate"_s, 2706, 86, 516);
    FCbxExecuteOnDestReadOnly =
        AddFormulaCheck(FGbxEnvironment, u"Cbx_ExecuteOnDestReadOnly"_s, 3079, 108, 516);
    FCmbUnitType = AddFormulaCombo(FGrbOptions, u"CmB_UnitType"_s, 10, 230, 260);
    // The order is the stored meaning: the index of the entry is passed to SetUnitsIndex and read
    // back by GetUnitsIndex.
    FCmbUnitType->addItems({LocalizedString(6118), LocalizedString(2822), LocalizedString(2823)});
    // The units index is kept, but not offered.
    FCmbUnitType->hide();
    top += 266;

    AddFormulaLabel(panel, u"lbl_Action"_s, LocalizedStringColon(6190), 8, top, labelWidth);
    FCmbAction = AddFormulaCombo(panel, u"CmB_Action"_s, left, top, editWidth);
    // The order counts here as well: entry 1 stands for tcfa_CopyRecord and entry 0 for
    // tcfa_Nothing, both in the handler below and in SetupEdits.
    FCmbAction->addItems({LocalizedString(6916), LocalizedString(6189)});
    SetControlIdent(FCmbAction, TWClass_CalcFormula::PropAction);
    top += 28;
    AddFormulaLabel(panel, u"lbl_DestinationDAT"_s, LocalizedStringColon(7822), 8, top, labelWidth);
    FCmbDestinationDataType = AddFormulaCombo(panel, u"CmB_DestinationDataType"_s, left, top, editWidth);
    SetControlIdent(FCmbDestinationDataType, TWClass_CalcFormula::PropDestinationDataType);
    top += 30;

    FGrpDTLOptions = new TBorlexGroupBox(panel);
    FGrpDTLOptions->setObjectName(u"grp_DTLOptions"_s);
    FGrpDTLOptions->setTitle(LocalizedStringColon(5664));
    FGrpDTLOptions->setGeometry(4, top, 552, 112);
    FRbtMax = AddDTLRadio(FGrpDTLOptions, u"rbt_max"_s, LocalizedString(5671), 20);
    FRbtMin = AddDTLRadio(FGrpDTLOptions, u"rbt_min"_s, LocalizedString(5672), 42);
    FRbtZero = AddDTLRadio(FGrpDTLOptions, u"rbt_zero"_s, LocalizedString(5675), 64);
    FRbtValue = AddDTLRadio(FGrpDTLOptions, u"rbt_value"_s, LocalizedStringColon(6969), 86);
    // Sits on the row of the last radio button, which ends at 10 + 200 = 210. It is enabled only
    // while that button is the chosen one.
    FEdtDTLValue = new TBorlexEdit(FGrpDTLOptions);
    FEdtDTLValue->setObjectName(u"EDDTLValue"_s);
    FEdtDTLValue->setGeometry(220, 86, 120, 21);
    SetControlIdent(FEdtDTLValue, TWClass_CalcFormula::PropDetectionLimitValue);

    // QLineEdit sends textChanged for setText too, so without the setup test, loading a formula
    // would store its name again and report a change. The name is stored first, so whatever the
    // refresh and the change notice read is already the new one.
    connect(FEdtName, &QLineEdit::textChanged, this, [this](const QString& text) {
        TWClass_CalcFormula* formula = Formula();
        if (InSetup() || !formula)
            return;
        formula->SetName(text);
        RefreshClassName();
        PropertyChange(208);
    });
    connect(FTbxFormel, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (TWClass_CalcFormula* formula = Formula(); formula && !InSetup())
            formula->SetFormel(text);
    });
    connect(FTbxCondition, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (TWClass_CalcFormula* formula = Formula(); formula && !InSetup())
            formula->SetCondition(text);
    });
    // The property id and the edit are passed as a pair: EditMacro takes the starting text from
    // the edit and uses the id to choose the setter.
    FTbxFormel->OnButtonClick = [this](QObject*) { EditMacro(TWClass_CalcFormula::PropFormel, FTbxFormel); };
    FTbxCondition->OnButtonClick = [this](QObject*) {
        EditMacro(TWClass_CalcFormula::PropCondition, FTbxCondition);
    };
    // The inner handler copies the setter pointer, because it outlives both this helper and the
    // constructor. The setup test is needed since QCheckBox sends toggled for setChecked as well
    // as for a click.
    const auto bindCheck = [this](TBorlexCheckBox* box, void (TWClass_CalcFormula::*setter)(bool)) {
        connect(box, &QCheckBox::toggled, this, [this, setter](bool checked) {
            if (TWClass_CalcFormula* formula = Formula(); formula && !InSetup())
                (formula->*setter)(checked);
        });
    };
    bindCheck(FCbxActive, &TWClass_CalcFormula::SetActive);
    bindCheck(FCbxOverwrite, &TWClass_CalcFormula::SetOverwrite);
    bindCheck(FCbxProvideText, &TWClass_CalcFormula::SetProvideText);
    bindCheck(FCbxOnlyFull, &TWClass_CalcFormula::SetOnlyComplete);
    bindCheck(FCbxLastValid, &TWClass_CalcFormula::SetLastValid);
    bindCheck(FCbxConditionChange, &TWClass_CalcFormula::SetExecOnCondResChange);
    bindCheck(FCbxExecuteOnDuplicate, &TWClass_CalcFormula::SetExecuteOnDuplicate);
    bindCheck(FCbxExecuteOnDestReadOnly, &TWClass_CalcFormula::SetExecuteOnDestReadOnly);
    // QComboBox sends activated only for a user's choice, not for setCurrentIndex. The handler
    // stores the key, so choosing "pH value [PH]" writes "PH".
    connect(FCmbDestination, &QComboBox::activated, this, [this](int index) {
        TWClass_CalcFormula* formula = Formula();
        if (InSetup() || !formula || index < 0)
            return;
        formula->SetDestination(BracketContent(FCmbDestination->itemText(index)));
        // The unit label follows the field.
        RunSetupEdits();
    });
    connect(FCmbEventField, &QComboBox::activated, this, [this](int index) {
        TWClass_CalcFormula* formula = Formula();
        if (InSetup() || !formula || index < 0)
            return;
        formula->SetEventField(BracketContent(FCmbEventField->itemText(index)));
        // Reads the unit through the stored field name, not the entry text, so the label agrees
        // with what SetupEdits would show. A name that finds no field leaves the label empty.
        FLblEvFu->SetCaption(FieldUnit(formula->EventField()));
    });
    connect(FCmbDestinationDataType, &QComboBox::activated, this, [this](int index) {
        TWClass_CalcFormula* formula = Formula();
        if (InSetup() || !formula || index < 0)
            return;
        formula->SetDestinationDataType(BracketContent(FCmbDestinationDataType->itemText(index)));
    });
    connect(FCmbAction, &QComboBox::activated, this, [this](int index) {
        TWClass_CalcFormula* formula = Formula();
        if (InSetup() || !formula)
            return;
        // Any index other than 1 counts as no action, so the case with nothing chosen ends there
        // too.
        if (index == 1) {
            formula->SetAction(tcfa_CopyRecord);
            return;
        }
        formula->SetAction(tcfa_Nothing);
        // The stored target data type stays; only the choice is cleared.
        TSetupGuard guard(this);
        FCmbDestinationDataType->setCurrentIndex(-1);
    });
    connect(FCmbUnitType, &QComboBox::activated, this, [this](int index) {
        if (TWClass_CalcFormula* formula = Formula(); formula && !InSetup() && index >= 0)
            formula->SetUnitsIndex(index);
    });
    for (TBorlexRadioButton* button : {FRbtMax, FRbtMin, FRbtZero, FRbtValue})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // One click sends two signals, one from the button that goes off and one from the
            // button that goes on. Acting only on the second stores the type once, when the old
            // button is already unchecked.
            if (checked)
                SetDTLOptions();
        });
    connect(FEdtDTLValue, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Blanks at the ends are dropped from the stored value only: " 0.5 " is stored as "0.5",
        // while the edit keeps the text as typed until the next setup.
        if (TWClass_CalcFormula* formula = Formula(); formula && !InSetup())
            formula->SetDetectionLimitValue(text.trimmed());
    });
}

// Null when the frame has no object or one of another class. Every user of this method has to test
// for that.
TWClass_CalcFormula* TWFRM_CalcFormula::Formula() const
{
    return dynamic_cast<TWClass_CalcFormula*>(GetPropertyClassObject());
}

// The base has to take the object first, because FillLists reads it back through Formula(). The
// lists in turn have to be filled before SetupEdits can find the stored keys in them.
void TWFRM_CalcFormula::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FillLists();
}

// Rebuilds the three lists for the current formula. They are cleared before the test for null, so
// a frame without a formula doesn't go on offering the fields of the previous one.
void TWFRM_CalcFormula::FillLists()
{
    TSetupGuard guard(this);
    FCmbDestination->clear();
    FCmbEventField->clear();
    FCmbDestinationDataType->clear();
    const TWClass_CalcFormula* formula = Formula();
    if (!formula)
        return;
    TBorlexStringList fields;
    // The formula itself says which kind it is. For a data type formula the fields come from the
    // data type above it, otherwise from the table structure; with neither parent the field lists
    // get no fields.
    const TWClass_MeasurementDataType* dataType = formula->IsDataTypeFormula() ? DataTypeOf(*formula) : nullptr;
    if (dataType)
        dataType->FIELDDEFS_GetFieldNames(fields, TLTO_BuildFieldListOption::lbtvo_AddMesswerteHeader);
    else if (const TWClass_TableStructure* structure = TableStructureOf(*formula))
        structure->FieldDefs()->GetNameDescriptorList(fields);
    const QStringList entries = fields.ToQStringList();
    // An empty QComboBox selects its first entry when items are added. The reset at the end of
    // this method undoes that; otherwise a destination missing from the list would look as if the
    // first field had been chosen.
    FCmbDestination->addItems(entries);
    FCmbEventField->addItems(entries);
    // Must stay the last entry, since SetupEdits selects it by position. With 12 fields it has
    // index 12 in a list of 13.
    FCmbEventField->addItem(LocalizedString(6568));
    if (const auto* description = static_cast<const TWClass_MeasurementDescription*>(
            formula->GetParentClass(TWClass_MeasurementDescription::StaticClass()))) {
        TBorlexStringList names;
        description->DataTypes()->ROOT_GetDataTypeNames(names);
        QStringList targets = names.ToQStringList();
        // A data type is not offered as the target of its own formula. The key is compared and not
        // the display name, and at most one entry is removed. A formula of an object table has no
        // own data type, so nothing is taken out.
        if (dataType) {
            for (qsizetype i = 0; i < targets.size(); ++i) {
                if (BracketContent(targets[i]) == dataType->Descriptor()) {
                    targets.removeAt(i);
                    break;
                }
            }
        }
        FCmbDestinationDataType->addItems(targets);
    }
    // Nothing is chosen until the formula's fields are.
    for (TBorlexComboBox* combo : {FCmbDestination, FCmbEventField, FCmbDestinationDataType})
        combo->setCurrentIndex(-1);
}

// Searches the same parent that FillLists took the names from. An empty name, a missing parent or
// an unknown field all give an empty text, so callers can put the result straight into a label.
QString TWFRM_CalcFormula::FieldUnit(const QString& fieldName) const
{
    const TWClass_CalcFormula* formula = Formula();
    if (!formula || fieldName.isEmpty())
        return QString();
    const TWClass_FieldDef* field = nullptr;
    if (formula->IsDataTypeFormula()) {
        if (const TWClass_MeasurementDataType* dataType = DataTypeOf(*formula))
            field = dataType->MESPARAM_DATTYPE_FindFieldDef(fieldName);
    } else if (const TWClass_TableStructure* structure = TableStructureOf(*formula)) {
        field = structure->FieldDefs()->FindFieldDef(fieldName);
    }
    return field ? field->Field_Unit() : QString();
}

// Copies the formula into the controls and writes nothing back, because the guard holds off the
// handlers. Without a formula it returns at once and the controls keep what they showed.
void TWFRM_CalcFormula::SetupEdits()
{
    const TWClass_CalcFormula* formula = Formula();
    if (!formula)
        return;
    TSetupGuard guard(this);
    FEdtName->setText(formula->Name());
    FTbxFormel->setText(formula->Formel());
    FTbxCondition->setText(formula->Condition());
    FCbxActive->setChecked(formula->Active());
    FCbxOverwrite->setChecked(formula->Overwrite());
    FCbxProvideText->setChecked(formula->ProvideText());
    FCbxOnlyFull->setChecked(formula->OnlyComplete());
    FCbxLastValid->setChecked(formula->LastValid());
    FCbxConditionChange->setChecked(formula->ExecOnCondResChange());
    FCbxExecuteOnDuplicate->setChecked(formula->ExecuteOnDuplicate());
    FCbxExecuteOnDestReadOnly->setChecked(formula->ExecuteOnDestReadOnly());
    FCmbUnitType->setCurrentIndex(formula->GetUnitsIndex());
    // Only one button is checked; Qt clears the others. A type not listed here is shown as the
    // maximum.
    switch (formula->DTLType()) {
    case tcfdtl_min:
        FRbtMin->setChecked(true);
        break;
    case tcfdtl_zero:
        FRbtZero->setChecked(true);
        break;
    case tcfdtl_value:
        FRbtValue->setChecked(true);
        break;
    default:
        FRbtMax->setChecked(true);
        break;
    }
    FEdtDTLValue->setText(formula->DetectionLimitValue());
    // Has to be set here as well as in SetDTLOptions, which returns early while the guard is held.
    FEdtDTLValue->setEnabled(formula->DTLType() == tcfdtl_value);
    FCmbAction->setCurrentIndex(formula->Action() == tcfa_CopyRecord ? 1 : 0);

    // No match leaves the previous choice.
    if (const int index = EntryOf(*FCmbDestination, formula->Destination()); index >= 0)
        FCmbDestination->setCurrentIndex(index);
    // FillLists leaves out the formula's own data type, so a stored target equal to it finds no
    // entry here.
    if (const int index = EntryOf(*FCmbDestinationDataType, formula->DestinationDataType()); index >= 0)
        FCmbDestinationDataType->setCurrentIndex(index);
    // Reached with no choice when the stored field isn't among the entries. The label then names
    // that field after a notice, so the user sees what is stored although the list looks empty.
    if (FCmbDestination->currentIndex() < 0 && !formula->Destination().isEmpty())
        FLblDu->SetCaption(LocalizedStringColon(5502) + u' ' + formula->Destination());
    else
        FLblDu->SetCaption(FieldUnit(formula->Destination()));
    // An empty name skips the search, so it can't match an entry by an empty key.
    const int eventIndex = formula->EventField().isEmpty() ? -1 : EntryOf(*FCmbEventField, formula->EventField());
    // Without its field the list shows "<all parameters>", its last entry.
    FCmbEventField->setCurrentIndex(eventIndex >= 0 ? eventIndex : FCmbEventField->count() - 1);
    FLblEvFu->SetCaption(FieldUnit(formula->EventField()));
    ApplyRights();
    MarkComparison();
}

// The text edits become read-only, which in Qt still lets the user select and copy their text; the
// other controls are disabled. The macro buttons need their own call because the read-only state
// is set on the edits alone.
void TWFRM_CalcFormula::ApplyRights()
{
    const bool editable = FormulaSystemEditAllowed();
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{FEdtName, FTbxFormel, FTbxCondition})
        edit->setReadOnly(!editable);
    FTbxFormel->Button()->setEnabled(editable);
    FTbxCondition->Button()->setEnabled(editable);
    // Disabling the detection limit box disables its children with it. Enabling it again doesn't
    // enable a child that was disabled by its own call, so the value edit keeps the state
    // SetupEdits gave it.
    for (QWidget* control : std::initializer_list<QWidget*>{
             FCbxActive, FCbxOverwrite, FCbxProvideText, FCbxOnlyFull, FCbxLastValid, FCbxConditionChange,
             FCbxExecuteOnDuplicate, FCbxExecuteOnDestReadOnly, FCmbUnitType, FCmbDestination, FCmbEventField,
             FCmbAction, FCmbDestinationDataType, FGrpDTLOptions})
        control->setEnabled(editable);
}

// Marks in red the options that differ from the formula found by the comparison. Each call sets
// every one of these colours, black included, so marks from an earlier object or comparison don't
// stay behind.
void TWFRM_CalcFormula::MarkComparison()
{
    const TWClass_CalcFormula* formula = Formula();
    const TW_BorlexCompare* compare = formula && ShowCompareFrame() ? formula->Compare_CompareInfo() : nullptr;
    // Stays null without a formula, without a comparison or when the counterpart is of another
    // class. The tests below start with this pointer, so the formula is read only when it exists.
    const auto* other = compare ? dynamic_cast<const TWClass_CalcFormula*>(compare->CompareResultClass) : nullptr;
    const auto colour = [](bool different) { return different ? QColor(Qt::red) : QColor(Qt::black); };
    FCbxActive->SetFontColor(colour(other && other->Active() != formula->Active()));
    FCbxOverwrite->SetFontColor(colour(other && other->Overwrite() != formula->Overwrite()));
    FCbxOnlyFull->SetFontColor(colour(other && other->OnlyComplete() != formula->OnlyComplete()));
    FCbxLastValid->SetFontColor(colour(other && other->LastValid() != formula->LastValid()));
    const bool dtlDifferent = other && other->DTLType() != formula->DTLType();
    for (TBorlexRadioButton* button : {FRbtZero, FRbtMin, FRbtMax})
        button->SetFontColor(colour(dtlDifferent));
}

// Starts from the text in the edit and lets the dialog change a local copy, so a cancelled dialog
// leaves the formula as it was. The result goes to the formula, and the setup afterwards brings it
// into the edit. An id other than that of the formula text is treated as the condition.
void TWFRM_CalcFormula::EditMacro(uint8_t propId, TBorlexButtonEdit* edit)
{
    TWClass_CalcFormula* formula = Formula();
    // Without the right to edit the system configuration the button opens nothing.
    if (!formula || !FormulaSystemEditAllowed())
        return;
    QString macro = edit->text();
    if (!EditMeasurementMacroText(formula, propId, formula->GetUserClassName(), GetCenterPos(), macro))
        return;
    if (propId == TWClass_CalcFormula::PropFormel)
        formula->SetFormel(macro);
    else
        formula->SetCondition(macro);
    RunSetupEdits();
}

// Works out the type from the state of the buttons, not from the one that sent the signal. It
// returns during setup, where SetupEdits checks the buttons itself.
void TWFRM_CalcFormula::SetDTLOptions()
{
    TWClass_CalcFormula* formula = Formula();
    if (InSetup() || !formula)
        return;
    // The value type is the starting point, so it applies when none of the other three buttons is
    // checked.
    TCalcFormulaDTL type = tcfdtl_value;
    if (FRbtZero->isChecked())
        type = tcfdtl_zero;
    else if (FRbtMin->isChecked())
        type = tcfdtl_min;
    else if (FRbtMax->isChecked())
        type = tcfdtl_max;
    formula->SetDTLType(type);
    FEdtDTLValue->setEnabled(type == tcfdtl_value);
}
