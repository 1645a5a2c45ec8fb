/*
 * Edits one measured parameter of a data type: database names, type, unit with its display units,
 * options, dictionary and laboratory values. SetPropertyClassObject binds the field and fills the
 * lists, SetupEdits copies the field into the controls, and change handlers write single values
 * back and report them through PropertyChange. A setup guard separates the two directions, since
 * the change handlers return while InSetup holds. Validation callbacks supply the image and hint
 * beside the names and the unit, and the unit's callback also opens or collapses the display-unit
 * group. FrameIsValid repeats the name checks on the stored field and refuses with a message when
 * one fails.
 */
#include "measurements/ui/TWFRM_MeasurementFieldDef.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "measurements/ui/TDlgCreateDictionary.h"
#include "measurements/ui/TDlgSelectMethod.h"
#include "measurements/ui/TDlgSelectUnit.h"
#include "measurements/ui/TUpperCaseValidator.h"
#include "measurements/ui/TWFRM_ParameterViews.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/ui/SchemaFrameHooks.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_MeasurementFieldDefDetail {

// ValidateShortName also uses the valid image as its marker for "nothing found so far", so the
// three numbers must stay distinct.
constexpr int32_t FieldDefValidImage = 364;
constexpr int32_t FieldDefErrorImage = 93;
constexpr int32_t FieldDefWarningImage = 420;

// Without a configuration or its system section, editing is allowed; only an existing section can
// forbid it.
bool FieldDefSystemEditAllowed()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return !system || system->SystemEdit();
}

// Here a missing configuration or section counts as no, so the laboratory group stays hidden by
// default.
bool FieldDefLaborSolution()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    return special && special->LaborSolution();
}

// The option bits in the tree's order, with the test that lists each.
struct TFieldOptionRow
{
    // Zero-based position in the field's option mask; bit 5, for example, is tested with 1 << 5 =
    // 32.
    int Bit;
    bool (*Listed)(const TWClass_FieldDef&);
};

// The rows give the display order, which is not the bit order. A row whose test fails gets no
// node, so OptionNode finds nothing for that bit. The tests depend on the field type, which is why
// a type change has to rebuild the tree.
const TFieldOptionRow FieldOptionRows[] = {
    {2, [](const TWClass_FieldDef& f) { return f.Field_NegativeAllowed_Used(); }},
    {5, [](const TWClass_FieldDef&) { return true; }},
    {14, [](const TWClass_FieldDef&) { return true; }},
    {22, [](const TWClass_FieldDef& f) { return f.IsDouble(); }},
    {16, [](const TWClass_FieldDef& f) { return f.FieldTypeType() == brlxft_Text; }},
    {21, [](const TWClass_FieldDef&) { return true; }},
    {20, [](const TWClass_FieldDef&) { return true; }},
    {23, [](const TWClass_FieldDef& f) { return f.IsTextMemo(); }},
    {24, [](const TWClass_FieldDef& f) { return f.IsTextMemo(); }},
    {25, [](const TWClass_FieldDef& f) { return f.IsLongInt(); }},
    {19, [](const TWClass_FieldDef&) { return true; }},
    {10, [](const TWClass_FieldDef&) { return true; }},
};

// The content of the last square-bracket pair; empty without one.
QString FieldDefBracketContent(const QString& text)
{
    // Takes the last closing bracket and the nearest opening one before it. For "Colour [COL]"
    // close is 11 and open is 7, so mid(8, 3) gives "COL". This is how a dictionary's descriptor
    // is taken from its list entry.
    const qsizetype close = text.lastIndexOf(u']');
    const qsizetype open = close < 0 ? -1 : text.lastIndexOf(u'[', close);
    return open < 0 ? QString() : text.mid(open + 1, close - open - 1).trimmed();
}

// The label sits 3 pixels below the given row so that its text lines up with an edit placed at the
// same top. Its size is fitted to the caption here because the constructor derives the edit
// columns from RightEnd.
TBorlexLabel* AddFieldDefLabel(QWidget* parent, const QString& caption, int left, int top)
{
    auto* label = new TBorlexLabel(parent);
    label->SetCaption(caption);
    label->move(left, top + 3);
    label->adjustSize();
    return label;
}

// A left edge of 4 and a width of 752 leave 4 pixels free on both sides of the 760 pixel wide
// panels.
TBorlexGroupBox* AddFieldDefGroup(QWidget* parent, const QString& name, uint16_t text, int top, int height)
{
    auto* group = new TBorlexGroupBox(parent);
    group->setObjectName(name);
    group->setTitle(LocalizedString(text));
    group->setGeometry(4, top, 752, height);
    return group;
}

// Upper case before the edit takes the text, so that every check sees what is stored.

void FieldDefKeepUpperCase(QLineEdit* edit)
{
    // The edit is the validator's parent and deletes it along with itself.
    edit->setValidator(new TUpperCaseValidator(edit));
}

// The registration the program (or a test) works with.
TWClass_DictionaryRegistration* FieldDefDictionaryRegistration()
{
    // Null when the current registration is of another class; FillLists then offers just the "no
    // dictionary" entry.
    return dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
}

} // namespace TWFRM_MeasurementFieldDefDetail

using namespace TWFRM_MeasurementFieldDefDetail;

// Builds the page from top to bottom as four groups, then attaches the validation callbacks and
// change handlers. Edit columns are computed from the label widths, so longer translations push
// the edits to the right instead of overlapping them.
TWFRM_MeasurementFieldDef::TWFRM_MeasurementFieldDef(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(760, 640);
    QWidget* panel = FindFramePanel();

    // Database: names, type, length, format and default in three label columns.
    TBorlexGroupBox* grpDatabase = AddFieldDefGroup(panel, u"grp_Database"_s, 2324, 4, 112);
    const int col1 = 10;
    TBorlexLabel* lblLong = AddFieldDefLabel(grpDatabase, LocalizedStringColon(7093), col1, 22);
    TBorlexLabel* lblShort = AddFieldDefLabel(grpDatabase, LocalizedStringColon(7097), col1, 50);
    TBorlexLabel* lblType = AddFieldDefLabel(grpDatabase, LocalizedStringColon(2854), col1, 78);
    // The widest of the three captions decides the column. If it ends at 90, the edits start at
    // 100 and the second label column at 100 + 150 + 25 = 275.
    const int edit1 = std::max({lblLong->RightEnd(), lblShort->RightEnd(), lblType->RightEnd()}) + 10;
    FTbxLongName = new TBorlexButtonEdit(grpDatabase);
    FTbxLongName->setObjectName(u"tbx_LongNameBtn"_s);
    FTbxLongName->setMaxLength(140);
    FTbxLongName->SetButtonGlyph(btglyph_3Dots);
    FTbxLongName->SetButtonHint(LocalizedString(1880));
    FTbxLongName->setGeometry(edit1, 22, 740 - edit1 - 30, 21);
    FTbxShortName = new TBorlexEdit(grpDatabase);
    FTbxShortName->setObjectName(u"tbx_ShortName"_s);
    FTbxShortName->setMaxLength(10);
    FTbxShortName->setGeometry(edit1, 50, 110, 21);
    FieldDefKeepUpperCase(FTbxShortName);
    FDdlFieldType = new TBorlexComboBox(grpDatabase);
    FDdlFieldType->setObjectName(u"ddl_FieldType"_s);
    FDdlFieldType->setGeometry(edit1, 78, 150, 21);

    const int col2 = edit1 + 150 + 25;
    TBorlexLabel* lblLength = AddFieldDefLabel(grpDatabase, LocalizedStringColon(7087), col2, 50);
    const int edit2 = lblLength->RightEnd() + 10;
    FTbxFieldLength = new TBorlexSpinEdit(grpDatabase);
    FTbxFieldLength->setObjectName(u"tbx_FieldLength"_s);
    FTbxFieldLength->SetSpinValueType(vtInteger);
    FTbxFieldLength->setGeometry(edit2, 50, 60, 21);
    FCbxNegative = new TBorlexCheckBox(grpDatabase);
    FCbxNegative->setObjectName(u"cbx_Negative"_s);
    FCbxNegative->setText(LocalizedString(5236));
    FCbxNegative->setGeometry(col2, 78, 180, 20);

    const int col3 = edit2 + 60 + 25;
    FLblFieldFmt = AddFieldDefLabel(grpDatabase, LocalizedStringColon(7785), col3, 50);
    TBorlexLabel* lblDefault = AddFieldDefLabel(grpDatabase, LocalizedStringColon(7786), col3, 78);
    const int edit3 = std::max(FLblFieldFmt->RightEnd(), lblDefault->RightEnd()) + 10;
    FTbxFieldFmt = new TBorlexEdit(grpDatabase);
    FTbxFieldFmt->setObjectName(u"tbx_FieldFmt"_s);
    FTbxFieldFmt->setMaxLength(40);
    // The width runs to 10 pixels before position 740 but does not drop below 60: with edit3 at
    // 500 it is 230, with edit3 at 690 the remaining 40 is raised to 60.
    FTbxFieldFmt->setGeometry(edit3, 50, std::max(60, 740 - edit3 - 10), 21);
    FTbxFieldDef = new TBorlexEdit(grpDatabase);
    FTbxFieldDef->setObjectName(u"tbx_FieldDef"_s);
    FTbxFieldDef->setMaxLength(120);
    FTbxFieldDef->setGeometry(edit3, 78, std::max(60, 740 - edit3 - 10), 21);

    // Unit with the display units below it; the group collapses for a unit the system does not know.
    FPanUnit = new TBorlexPanel(panel);
    FPanUnit->setObjectName(u"pan_Unit"_s);
    FPanUnit->setGeometry(0, 120, 760, UnitPanelOpen);
    FGrpUnit = AddFieldDefGroup(FPanUnit, u"grp_Unit"_s, 7090, 0, UnitGroupOpen);
    TBorlexLabel* lblUnit = AddFieldDefLabel(FGrpUnit, LocalizedStringColon(7090), col1, 22);
    FTbxUnit = new TBorlexButtonEdit(FGrpUnit);
    FTbxUnit->setObjectName(u"tbx_Unit"_s);
    FTbxUnit->setMaxLength(40);
    FTbxUnit->SetButtonHint(LocalizedStringEllipsis(7090));
    FTbxUnit->setGeometry(lblUnit->RightEnd() + 10, 22, 120, 21);
    FPanParameterViews = new TBorlexPanel(FGrpUnit);
    FPanParameterViews->setObjectName(u"pan_ParameterViews"_s);
    FPanParameterViews->setGeometry(6, 50, 740, UnitGroupOpen - 56);
    // The cast relies on the class passed in the same call: the sub-frame is requested as
    // TWFRM_ParameterViews. The member is used without a null test from then on.
    FParameterViewsFrame = static_cast<TWFRM_ParameterViews*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_ParameterViews>(), FPanParameterViews, this, u"ParameterViewsFrame"_s, 0, 0));
    FParameterViewsFrame->resize(FPanParameterViews->size());

    // Special settings: the options, the dictionary, comment and additional properties.
    FPanSpecial = new TBorlexPanel(panel);
    FPanSpecial->setObjectName(u"pan_Special"_s);
    FPanSpecial->setGeometry(0, 120 + UnitPanelOpen, 760, 236);
    TBorlexGroupBox* grpSpecial = AddFieldDefGroup(FPanSpecial, u"grp_Special"_s, 1804, 0, 232);
    auto* panOptions = new TBorlexPanel(grpSpecial);
    panOptions->setObjectName(u"pan_Options"_s);
    panOptions->setGeometry(8, 20, 230, 204);
    FTreeParameter = new TBorlexCxTreeList(panOptions);
    FTreeParameter->setObjectName(u"TreeParameter"_s);
    FTreeParameter->PlaceInParent(panOptions, 0, 0, 0, 0);
    FTreeParameter->AddColumnRes(1367, 200);
    FTreeParameter->SetReadOnlyView();
    const int col4 = 250;
    TBorlexLabel* lblDic = AddFieldDefLabel(grpSpecial, LocalizedStringColon(7787), col4, 20);
    TBorlexLabel* lblDicType = AddFieldDefLabel(grpSpecial, LocalizedStringColon(8614), col4, 48);
    TBorlexLabel* lblCom = AddFieldDefLabel(grpSpecial, LocalizedStringColon(2778), col4, 76);
    QString propertiesCaption = LocalizedString(7095);
    // Indexing the first character needs a non-empty text, so an empty resource skips the
    // capitalisation.
    if (!propertiesCaption.isEmpty())
        propertiesCaption[0] = propertiesCaption[0].toUpper();
    TBorlexLabel* lblPrp = AddFieldDefLabel(grpSpecial, propertiesCaption + u":"_s, col4, 150);
    const int edit4 =
        std::max({lblDic->RightEnd(), lblDicType->RightEnd(), lblCom->RightEnd(), lblPrp->RightEnd()}) + 10;
    FDdlDictionaries = new TBorlexComboBox(grpSpecial);
    FDdlDictionaries->setObjectName(u"ddl_Dictionaries"_s);
    FDdlDictionaries->setGeometry(edit4, 20, 740 - edit4 - 36, 21);
    FSBDicAdd = new TBorlexSpeedButton(grpSpecial);
    FSBDicAdd->setObjectName(u"SB_DicAdd"_s);
    FSBDicAdd->BorlexSetup(740 - 30, 19, 0, 0, 4168, GlyphI_Plus, [this] { DictionaryAddClick(); });
    FDdlDicType = new TBorlexComboBox(grpSpecial);
    FDdlDicType->setObjectName(u"ddl_DicType"_s);
    FDdlDicType->setGeometry(edit4, 48, 220, 21);
    FMemFieldCom = new TBorlexMemo(grpSpecial);
    FMemFieldCom->setObjectName(u"mem_FieldCom"_s);
    FMemFieldCom->setGeometry(edit4, 76, 740 - edit4 - 10, 68);
    FMemFieldPrp = new TBorlexMemo(grpSpecial);
    FMemFieldPrp->setObjectName(u"mem_FieldPrp"_s);
    FMemFieldPrp->setGeometry(edit4, 150, 740 - edit4 - 10, 74);

    // Laboratory values, shown with the laboratory solution only.
    FPanLaboratory = new TBorlexPanel(panel);
    FPanLaboratory->setObjectName(u"pan_Laboratory"_s);
    // The height of 88 is also the amount SetPropertyClassObject takes off the design height when
    // this panel is hidden; change both together.
    FPanLaboratory->setGeometry(0, 120 + UnitPanelOpen + 236, 760, 88);
    TBorlexGroupBox* grpLab = AddFieldDefGroup(FPanLaboratory, u"grp_Laboratory"_s, 8615, 0, 84);
    TBorlexLabel* lblLab = AddFieldDefLabel(grpLab, LocalizedStringColon(7891), col1, 22);
    TBorlexLabel* lblMet = AddFieldDefLabel(grpLab, LocalizedStringColon(3845), col1, 50);
    const int edit5 = std::max(lblLab->RightEnd(), lblMet->RightEnd()) + 10;
    FTbxFieldLab = new TBorlexEdit(grpLab);
    FTbxFieldLab->setObjectName(u"tbx_FieldLab"_s);
    FTbxFieldLab->setGeometry(edit5, 22, 250, 21);
    FTbxFieldMet = new TBorlexButtonEdit(grpLab);
    FTbxFieldMet->setObjectName(u"tbx_FieldMet"_s);
    FTbxFieldMet->SetButtonHint(LocalizedStringEllipsis(7828));
    // Typing is blocked because the field stores the method's number while the edit shows its
    // name. MethodButtonClick is the way to choose another one.
    FTbxFieldMet->setReadOnly(true);
    FTbxFieldMet->setGeometry(edit5, 50, 250, 21);
    TBorlexLabel* lblDtl = AddFieldDefLabel(grpLab, LocalizedStringColon(7441), edit5 + 250 + 25, 22);
    FTbxFieldDtl = new TBorlexSpinEdit(grpLab);
    FTbxFieldDtl->setObjectName(u"tbx_FieldDtl"_s);
    FTbxFieldDtl->SetSpinValueType(vtFloat);
    FTbxFieldDtl->SetIncrement(1);
    FTbxFieldDtl->setGeometry(lblDtl->RightEnd() + 10, 22, 100, 21);

    // The callback receives the edit's text and fills in the image index and the hint to show
    // beside it. The same pattern serves the long name and the unit below.
    FTbxShortName->Notify()->OnRefreshValidationImage = [this](QWidget*, const QString& text,
                                                               int32_t& imageIndex, QString& hint) {
        ValidateShortName(text, imageIndex, hint);
    };
    FTbxLongName->Notify()->OnRefreshValidationImage = [this](QWidget*, const QString& text,
                                                              int32_t& imageIndex, QString& hint) {
        ValidateLongName(text, imageIndex, hint);
    };
    FTbxUnit->Notify()->OnRefreshValidationImage = [this](QWidget*, const QString& text, int32_t& imageIndex,
                                                          QString& hint) {
        ValidateUnit(text, imageIndex, hint);
    };

    connect(FTbxShortName, &QLineEdit::textChanged, this, [this] { ShortNameChanged(); });
    connect(FTbxLongName, &QLineEdit::textChanged, this, [this] { LongNameChanged(); });
    FTbxLongName->OnButtonClick = [this](QObject*) { LongNameButtonClick(); };
    connect(FDdlFieldType, &QComboBox::currentIndexChanged, this, [this] { FieldTypeChanged(); });
    // Empty or invalid text leaves the stored length alone while the user types. The clamp comes
    // before the cast to uint8_t, because 300 would otherwise wrap to 44 instead of becoming 255.
    connect(FTbxFieldLength->Editor(), &QLineEdit::textChanged, this, [this] {
        TWClass_FieldDef* field = Field();
        if (InSetup() || !field || FTbxFieldLength->IsEmpty() || !FTbxFieldLength->HasValidText())
            return;
        field->SetField_Len(static_cast<uint8_t>(std::clamp(FTbxFieldLength->CheckedIntValue(), 0, 255)));
        PropertyChange(0);
    });
    connect(FCbxNegative, &QAbstractButton::toggled, this, [this](bool checked) {
        TWClass_FieldDef* field = Field();
        if (InSetup() || !field)
            return;
        field->SetMesParamNegativeAllowed(checked);
        PropertyChange(0);
    });
    // Connects an edit to a text setter of the field and stores the text trimmed. The edit and the
    // setter are captured by value, since the handler outlives this constructor's locals.
    const auto bindText = [this](QLineEdit* edit, void (TWClass_FieldDef::*setter)(const QString&)) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, setter] {
            TWClass_FieldDef* field = Field();
            if (InSetup() || !field)
                return;
            (field->*setter)(edit->text().trimmed());
            PropertyChange(0);
        });
    };
    bindText(FTbxFieldFmt, &TWClass_FieldDef::SetField_Fmt);
    bindText(FTbxFieldDef, &TWClass_FieldDef::SetField_Def);
    bindText(FTbxFieldLab, &TWClass_FieldDef::SetField_Lab);
    connect(FTbxUnit, &QLineEdit::textChanged, this, [this] {
        TWClass_FieldDef* field = Field();
        if (InSetup() || !field)
            return;
        field->SetField_Unit(FTbxUnit->text().trimmed());
        PropertyChange(0);
    });
    // The display units that the new unit cannot show go when the user is done typing, so that a
    // half-typed symbol costs none of them.
    connect(FTbxUnit, &QLineEdit::editingFinished, this, [this] { UnitChanged(); });
    FTbxUnit->OnButtonClick = [this](QObject*) { UnitButtonClick(); };
    // The memo counterpart of bindText; it passes the text on untrimmed, so blank lines and
    // indentation typed by the user remain.
    const auto bindMemo = [this](TBorlexMemo* memo, void (TWClass_FieldDef::*setter)(const QString&)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, setter] {
            TWClass_FieldDef* field = Field();
            if (InSetup() || !field)
                return;
            (field->*setter)(memo->toPlainText());
            PropertyChange(0);
        });
    };
    bindMemo(FMemFieldCom, &TWClass_FieldDef::SetField_Com);
    bindMemo(FMemFieldPrp, &TWClass_FieldDef::SetField_Prp);
    connect(FTreeParameter, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 0)
            OptionCheckChanged(node);
    });
    connect(FDdlDictionaries, &QComboBox::currentIndexChanged, this, [this] { DictionaryChanged(); });
    connect(FDdlDicType, &QComboBox::currentIndexChanged, this, [this] { DictionaryTypeChanged(); });
    FTbxFieldMet->OnButtonClick = [this](QObject*) { MethodButtonClick(); };
    connect(FTbxFieldDtl->Editor(), &QLineEdit::textChanged, this, [this] { QuantificationLimitChanged(); });
}

// The controls' own destruction (a tree's selection, an edit losing the focus) reports nothing to a
// frame half gone, whose object may be gone already.
TWFRM_MeasurementFieldDef::~TWFRM_MeasurementFieldDef()
{
    // Passing this as the receiver also removes the lambda connections, because they were made
    // with the frame as their context object. The search is recursive and so reaches controls
    // nested in the groups and the sub-frame.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

// Null when nothing is bound or the bound object is of another class. The handlers ask again on
// each call instead of keeping a pointer that a rebinding would leave stale.
TWClass_FieldDef* TWFRM_MeasurementFieldDef::Field() const
{
    return dynamic_cast<TWClass_FieldDef*>(GetPropertyClassObject());
}

// Looks up the data type among the field's parents. The static cast relies on GetParentClass being
// asked for exactly that class; without a field the result is null.
TWClass_MeasurementDataType* TWFRM_MeasurementFieldDef::DataType() const
{
    const TWClass_FieldDef* field = Field();
    return field ? static_cast<TWClass_MeasurementDataType*>(
                       field->GetParentClass(TWClass_MeasurementDataType::StaticClass()))
                 : nullptr;
}

void TWFRM_MeasurementFieldDef::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // The base class must take the object first, because Field() below reads it back from there.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_FieldDef* field = Field();
    // The display units belong to the field, so their sub-frame is rebound with it, or emptied
    // when there is no field.
    FParameterViewsFrame->SetPropertyClassObject(field ? field->Field_ParameterViews() : nullptr, handler);
    // Lets the display-unit frame ask for a new format caption, which this frame owns.
    FParameterViewsFrame->OnFieldFmtLabelChangeNotify = [this] { RefreshFormatLabel(); };
    // The visibility test makes the shrinking happen once: after the first pass the panel is
    // hidden and later bindings skip this block. The design height then goes from 640 to 552.
    if (!FieldDefLaborSolution() && FPanLaboratory->isVisibleTo(FindFramePanel())) {
        FPanLaboratory->hide();
        FPanLaboratory->resize(FPanLaboratory->width(), 0);
        SetDesignSize(760, 640 - 88);
    }
    TSetupGuard guard(this);
    FillLists();
    BuildOptionTree();
    // Hands the unit to the edit's notifier, whose validation callback is ValidateUnit, so the
    // display-unit group takes its size before SetupEdits fills the controls.
    if (field)
        FTbxUnit->Notify()->DoChange(field->Field_Unit());
}

// Rebuilds the three combo boxes and thereby loses their selections, so a caller has to run the
// edit setup afterwards, as DictionaryAddClick does.
void TWFRM_MeasurementFieldDef::FillLists()
{
    // Clearing and refilling a combo box moves its current index. Blocking the signals keeps those
    // steps from being stored as the user's choice.
    const QSignalBlocker typeBlocker(FDdlFieldType);
    const QSignalBlocker dicBlocker(FDdlDictionaries);
    const QSignalBlocker dicTypeBlocker(FDdlDicType);
    TBorlexStringList types;
    TWClass_FieldDef::BuildFieldTypesList(types);
    FDdlFieldType->clear();
    FDdlFieldType->addItems(types.ToQStringList());
    FDdlDictionaries->clear();
    // Index 0 stands for "no dictionary". DictionaryChanged and the search in SetupEdits both rely
    // on this entry coming first.
    FDdlDictionaries->addItem(u" <"_s + LocalizedString(2454) + u">"_s);
    if (const TWClass_DictionaryRegistration* registration = FieldDefDictionaryRegistration()) {
        TBorlexStringList names;
        registration->GetDictionaryNameDescList(names);
        FDdlDictionaries->addItems(names.ToQStringList());
    }
    TBorlexStringList inputTypes;
    TWClass_FieldDef::BuildDictionaryInputTypeList(inputTypes);
    FDdlDicType->clear();
    FDdlDicType->addItems(inputTypes.ToQStringList());
}

QTreeWidgetItem* TWFRM_MeasurementFieldDef::OptionNode(int bit) const
{
    for (QTreeWidgetItem* node : FTreeParameter->AllNodes()) {
        // The nodes carry bit + 1, so the 0 that toInt gives for a node without data matches no
        // bit. Bit 2 is looked up as 3. The parent test leaves out the heading node.
        if (node->parent() && node->data(0, Qt::UserRole).toInt() == bit + 1)
            return node;
    }
    return nullptr;
}

// Creates a heading with one checkable child for each option the field's type offers; without a
// field the tree stays empty.
void TWFRM_MeasurementFieldDef::BuildOptionTree()
{
    TSetupGuard guard(this);
    // Setting a node's text, data or check state emits itemChanged, which would otherwise arrive
    // as a user's click for every node built.
    const QSignalBlocker blocker(FTreeParameter);
    FTreeParameter->clear();
    const TWClass_FieldDef* field = Field();
    if (!field)
        return;
    TBorlexListViewItem* root = FTreeParameter->AddTopTextNode(LocalizedString(1367));
    for (const TFieldOptionRow& row : FieldOptionRows) {
        if (!row.Listed(*field))
            continue;
        const bool checked = (field->Field_Opt() & (1u << row.Bit)) != 0;
        TBorlexListViewItem* node = FTreeParameter->AddChildNodeText(root, 1367, checked, -1);
        node->setText(0, TWClass_FieldDef::GetOptionName(row.Bit));
        // Stored one higher than the bit so that 0 can mean "no option"; OptionCheckChanged
        // subtracts the 1 again.
        node->setData(0, Qt::UserRole, row.Bit + 1);
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    FTreeParameter->expandAll();
}

// Combines the edit right with what the field's type supports. It reads FEditable, so ApplyRights
// has to run first when the right may have changed; after a change of type or dictionary this call
// alone is enough.
void TWFRM_MeasurementFieldDef::ApplyEnabling()
{
    const TWClass_FieldDef* field = Field();
    if (!field)
        return;
    FTbxFieldLength->setEnabled(FEditable && field->Field_Len_Used());
    // The limits come from the field type and must be in place before SetupEdits writes the length
    // into the spin edit.
    FTbxFieldLength->SetMinValue(field->Field_Len_Min());
    FTbxFieldLength->SetMaxValue(field->Field_Len_Max());
    FCbxNegative->setEnabled(FEditable && field->Field_NegativeAllowed_Used());
    FTbxUnit->setEnabled(FEditable && field->Field_Unit_Used());
    FTbxFieldFmt->setEnabled(FEditable && field->Field_Fmt_Used());
    FDdlDictionaries->setEnabled(FEditable && field->Field_Dic_Used());
    FSBDicAdd->setEnabled(FEditable && field->Field_Dic_Used());
    // An input type makes sense only with a dictionary, so this box also waits for a chosen one;
    // DictionaryChanged calls this method for that reason.
    FDdlDicType->setEnabled(FEditable && field->Field_Dic_Used() && !field->Field_Dic().isEmpty());
}

// Without the right to edit the system configuration the page only shows the parameter.
void TWFRM_MeasurementFieldDef::ApplyRights()
{
    FEditable = FieldDefSystemEditAllowed() && !ShowDisabled();
    // Text edits become read-only rather than disabled, so their content can still be selected and
    // copied. The method edit is absent because it has been read-only since construction; just its
    // button follows the right.
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{FTbxLongName, FTbxShortName, FTbxFieldFmt,
                                                             FTbxFieldDef, FTbxUnit, FTbxFieldLab})
        edit->setReadOnly(!FEditable);
    FMemFieldCom->setReadOnly(!FEditable);
    FMemFieldPrp->setReadOnly(!FEditable);
    for (QWidget* control : std::initializer_list<QWidget*>{FDdlFieldType, FTreeParameter, FTbxFieldDtl})
        control->setEnabled(FEditable);
    FTbxLongName->Button()->setEnabled(FEditable);
    FTbxUnit->Button()->setEnabled(FEditable);
    FTbxFieldMet->Button()->setEnabled(FEditable);
}

// Copies the field into the controls. The guard covers the whole run, so the change signals raised
// by filling them are not written back to the field.
void TWFRM_MeasurementFieldDef::SetupEdits()
{
    TWClass_FieldDef* field = Field();
    if (!field)
        return;
    TSetupGuard guard(this);
    // Sets FEditable, which the next call reads; swapping the two would enable controls by the
    // previous object's right.
    ApplyRights();
    ApplyEnabling();
    FTbxLongName->setText(field->Field_Long());
    FTbxShortName->setText(field->Field_Name());
    // A type name missing from the list gives -1, which is raised to 0 so that the box shows its
    // first entry.
    FDdlFieldType->setCurrentIndex(std::max(0, FDdlFieldType->findText(field->FieldTypeName())));
    FTbxFieldLength->SetText(QString::number(field->Field_Len()));
    FCbxNegative->setChecked(field->MesParamNegativeAllowed());
    FTbxFieldFmt->setText(field->Field_Fmt());
    FTbxFieldDef->setText(field->Field_Def());
    FTbxUnit->setText(field->Field_Unit());
    int dictionary = 0;
    // Starts at 1 to skip the "no dictionary" entry and stops at the first match. The comparison
    // ignores case, so a stored "col" selects "Colour [COL]". Without a match the index stays 0.
    for (int i = 1; i < FDdlDictionaries->count() && dictionary == 0; ++i) {
        if (!field->Field_Dic().isEmpty() && FieldDefBracketContent(FDdlDictionaries->itemText(i))
                                                     .compare(field->Field_Dic(), Qt::CaseInsensitive) == 0)
            dictionary = i;
    }
    FDdlDictionaries->setCurrentIndex(dictionary);
    FDdlDicType->setCurrentIndex(std::max(0, FDdlDicType->findText(field->DictionaryInputTypeDescription())));
    FMemFieldCom->setPlainText(field->Field_Com());
    FMemFieldPrp->setPlainText(field->Field_Prp());
    FTbxFieldLab->setText(field->Field_Lab());
    // The number of decimals is set before the value so that the value is shown with the field's
    // own precision.
    FTbxFieldDtl->SetFloatDecimals(field->Field_Dec());
    double value = 0.0;
    // A limit that cannot be read as a number is shown as 0; under the guard this does not
    // overwrite the stored text.
    FTbxFieldDtl->SetValue(Ext_TryStrToFloat(field->Field_Dtl(), value) ? value : 0.0);
    const TWClass_MesValueExtensions* extensions = MesValueExtensions();
    // The field holds the method's number; its name is looked up only when a method list with
    // entries exists, otherwise the edit is blank.
    FTbxFieldMet->setText(extensions && extensions->Methods() && extensions->Methods()->Count() > 0
                              ? TWClass_MesValueExtensions::GetMethodNameByID(field->Field_Met())
                              : QString());
    FParameterViewsFrame->RunSetupEdits();
    RefreshFormatLabel();
    // Runs the validation once more now that the edits are filled: the long name's check reads the
    // short name edit, and the unit's check sets the height of its group.
    FTbxShortName->Notify()->DoChange(FTbxShortName->text());
    FTbxUnit->Notify()->DoChange(FTbxUnit->text());
}

// Chooses between two captions by EditFullDecimals. Options and display units can affect that
// result, so their handlers call this after a change.
void TWFRM_MeasurementFieldDef::RefreshFormatLabel()
{
    const TWClass_FieldDef* field = Field();
    FLblFieldFmt->SetCaption(LocalizedStringColon(field && field->EditFullDecimals() ? 8710 : 7785));
}

// Resizes the unit group and moves the groups below it. ValidateUnit calls this, so the layout
// follows the text in the unit edit.
void TWFRM_MeasurementFieldDef::SetUnitGroupOpen(bool open)
{
    FPanUnit->resize(FPanUnit->width(), open ? UnitPanelOpen : UnitPanelClosed);
    FGrpUnit->resize(FGrpUnit->width(), open ? UnitGroupOpen : UnitGroupClosed);
    FPanParameterViews->setVisible(open);
    // Read after the resize, so the new height counts. With the panel at 120 and a height of h,
    // the special settings move to 124 + h and the laboratory group to 236 below that.
    const int below = FPanUnit->y() + FPanUnit->height() + 4;
    FPanSpecial->move(FPanSpecial->x(), below);
    FPanLaboratory->move(FPanLaboratory->x(), below + FPanSpecial->height());
}

void TWFRM_MeasurementFieldDef::ShortNameChanged()
{
    TWClass_FieldDef* field = Field();
    if (InSetup() || !field || FTbxShortName->isReadOnly())
        return;
    // The name is stored even when it is not valid yet; the image beside the edit shows the
    // problem and FrameIsValid refuses it at the end.
    field->SetField_Name(FTbxShortName->text().trimmed());
    RefreshClassName();
    PropertyChange(0);
}

void TWFRM_MeasurementFieldDef::LongNameChanged()
{
    TWClass_FieldDef* field = Field();
    if (InSetup() || !field || FTbxLongName->isReadOnly())
        return;
    field->SetField_Long(FTbxLongName->text().trimmed());
    RefreshClassName();
    PropertyChange(208);
}

void TWFRM_MeasurementFieldDef::LongNameButtonClick()
{
    TWClass_FieldDef* field = Field();
    if (!field || !FEditable)
        return;
    // Opens the translations dialog 5 pixels below the edit and 5 pixels in from its left side, in
    // screen coordinates.
    const QPoint at = FTbxLongName->mapToGlobal(QPoint(5, FTbxLongName->height() + 5));
    // The dialog receives the field's own translations; a change is reported only when it returns
    // true.
    if (ExecuteLocalizeStringsDialog(field->Field_LongLocalizeStrings(), LocalizedString(1880), at))
        PropertyChange(0);
}

// Changing the type affects which options, limits and controls apply, so the options are reset and
// the page is rebuilt from the field.
void TWFRM_MeasurementFieldDef::FieldTypeChanged()
{
    TWClass_FieldDef* field = Field();
    if (InSetup() || !field)
        return;
    field->SetFieldTypeName(FDdlFieldType->currentText());
    // Comes after the type is set and before the tree is built, so the nodes show the reset
    // options of the new type.
    field->ResetOptions();
    {
        TSetupGuard guard(this);
        BuildOptionTree();
        ApplyEnabling();
    }
    // The unit text has not changed, but its validation depends on the type: for a type other than
    // double it collapses the display-unit group.
    FTbxUnit->Notify()->DoChange(FTbxUnit->text());
    PropertyChange(0);
    // Runs after the guarded block and reloads the controls from the field, picking up values that
    // the type change has altered.
    RunSetupEdits();
}

// Removes the display units when the stored unit can no longer be converted to them. It runs when
// the unit edit is left, after a unit is picked and from FrameIsValid; without display units or
// with a convertible unit it does nothing.
void TWFRM_MeasurementFieldDef::UnitChanged()
{
    TWClass_FieldDef* field = Field();
    TWClass_ParameterViews* views = field ? field->Field_ParameterViews() : nullptr;
    if (InSetup() || !views || views->Count() == 0 || views->IsConvertable(field->Field_Unit()))
        return;
    FParameterViewsFrame->DeleteParameterRecords();
    // Validates the same text again, because the warning about display units that do not fit no
    // longer applies once they are deleted.
    FTbxUnit->Notify()->DoChange(FTbxUnit->text());
    RefreshFormatLabel();
    PropertyChange(0);
}

void TWFRM_MeasurementFieldDef::UnitButtonClick()
{
    TWClass_FieldDef* field = Field();
    // Units can be picked for double fields only; for other types the button does nothing.
    if (!field || !FEditable || field->FieldTypeType() != brlxft_Double)
        return;
    QString symbol;
    if (!ExecuteUnitSelectionDialog(symbol) || symbol.isEmpty())
        return;
    // Setting the text fires textChanged, which stores the unit in the field. UnitChanged reads it
    // from there, so it has to come second.
    FTbxUnit->setText(symbol);
    UnitChanged();
}

void TWFRM_MeasurementFieldDef::OptionCheckChanged(QTreeWidgetItem* node)
{
    TWClass_FieldDef* field = Field();
    // The heading node has no parent and stands for no option, so a change to it is ignored.
    if (InSetup() || !field || !node || !node->parent())
        return;
    const int data = node->data(0, Qt::UserRole).toInt();
    if (data <= 0)
        return;
    // The node holds bit + 1; a node with 3 therefore switches option bit 2.
    field->SetItemOption(TWClass_FieldDef::PropField_Opt, data - 1, node->checkState(0) == Qt::Checked);
    PropertyChange(0);
    // Scientific notation and the input validation decide the format label.
    RefreshFormatLabel();
}

void TWFRM_MeasurementFieldDef::DictionaryChanged()
{
    TWClass_FieldDef* field = Field();
    if (InSetup() || !field)
        return;
    // Index 0, or -1 when nothing is selected, clears the dictionary. Otherwise the descriptor is
    // cut from the brackets of the entry's text.
    field->SetField_Dic(FDdlDictionaries->currentIndex() <= 0
                            ? QString()
                            : FieldDefBracketContent(FDdlDictionaries->currentText()));
    ApplyEnabling();
    PropertyChange(0);
}

void TWFRM_MeasurementFieldDef::DictionaryTypeChanged()
{
    TWClass_FieldDef* field = Field();
    if (InSetup() || !field)
        return;
    field->SetDictionaryInputTypeFromDescription(FDdlDicType->currentText());
    PropertyChange(0);
}

void TWFRM_MeasurementFieldDef::DictionaryAddClick()
{
    TWClass_FieldDef* field = Field();
    if (!field || !FEditable)
        return;
    // An empty descriptor means that no dictionary was created, and the field keeps its present
    // one.
    const QString descriptor = TDlgCreateDictionary::Execute();
    if (descriptor.isEmpty())
        return;
    // Stored before the lists are rebuilt: FillLists brings in the new entry, and RunSetupEdits
    // then selects it by the field's descriptor.
    field->SetField_Dic(descriptor);
    PropertyChange(0);
    {
        TSetupGuard guard(this);
        FillLists();
    }
    RunSetupEdits();
}

void TWFRM_MeasurementFieldDef::MethodButtonClick()
{
    TWClass_FieldDef* field = Field();
    const TWClass_MesValueExtensions* extensions = MesValueExtensions();
    if (!field || !FEditable || !extensions || !extensions->Methods() || extensions->Methods()->Count() == 0)
        return;
    // A temporary object that receives the dialog's selection. Its number goes into the field and
    // its name into the edit; the object itself ends with this method.
    auto method = TW_Borlex::CreateRoot<TWClass_MesValueMethod>();
    if (!TDlgSelectMethod::Execute(LocalizedString(7828), *method))
        return;
    field->SetField_Met(QString::number(method->Ident()));
    FTbxFieldMet->setText(method->Name());
    PropertyChange(0);
}

// An empty edit clears the limit, while invalid text leaves the stored one as it is. The number is
// written with the field's decimals: 0.5 with two decimals becomes "0.50".
void TWFRM_MeasurementFieldDef::QuantificationLimitChanged()
{
    TWClass_FieldDef* field = Field();
    if (InSetup() || !field || !FTbxFieldDtl->HasValidText())
        return;
    // Stored with a point, whatever the user's decimal separator.
    field->SetField_Dtl(FTbxFieldDtl->IsEmpty()
                            ? QString()
                            : QString::number(FTbxFieldDtl->Value(), 'f', field->Field_Dec()));
    PropertyChange(0);
}

// Checks the typed text for its form, then for a duplicate in the data type, then for a reserved
// name, and keeps the first finding. A reserved name gives a warning image here, whereas
// FrameIsValid refuses it.
void TWFRM_MeasurementFieldDef::ValidateShortName(const QString& text, int32_t& imageIndex, QString& hint)
{
    imageIndex = FieldDefValidImage;
    hint.clear();
    TWClass_FieldDef* field = Field();
    if (!field)
        return;
    const QString name = text.trimmed();
    // The name rules are tested on a separate field object, so the text can be checked without
    // being stored in the edited field.
    auto probe = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    probe->SetField_Name(name);
    const TWClass_MeasurementDataType* type = DataType();
    if (!probe->IsValidFieldName()) {
        imageIndex = FieldDefErrorImage;
        hint = LocalizedStringFmt(8616, {TWVariant(name)});
    } else if (type) {
        // The own name is blanked while the data type is searched, so that only another one counts.
        const QString own = field->Field_Name();
        // Set through SetPVString and restored right after the search; nothing may return between
        // the two calls, or the field would lose its name.
        field->SetPVString(TWClass_FieldDef::PropField_Name, QString());
        const bool taken = type->MESPARAM_DATTYPE_FindFieldDef(name) != nullptr;
        field->SetPVString(TWClass_FieldDef::PropField_Name, own);
        if (taken) {
            imageIndex = FieldDefErrorImage;
            hint = LocalizedStringFmt(7046, {TWVariant(type->DisplayNameUILocalized())});
        }
    }
    if (imageIndex == FieldDefValidImage && probe->HasReservedName()) {
        imageIndex = FieldDefWarningImage;
        hint = LocalizedStringFmt(5148, {TWVariant(name)});
    }
    // The long name's uniqueness is judged together with the short name, so a valid short name
    // triggers its check again. ValidateLongName does not call back, so the two cannot loop.
    if (imageIndex == FieldDefValidImage)
        FTbxLongName->Notify()->DoChange(FTbxLongName->text());
}

void TWFRM_MeasurementFieldDef::ValidateLongName(const QString& text, int32_t& imageIndex, QString& hint)
{
    imageIndex = FieldDefValidImage;
    hint.clear();
    const QString longName = text.trimmed();
    const TWClass_MeasurementDataType* type = DataType();
    if (longName.isEmpty()) {
        imageIndex = FieldDefErrorImage;
        hint = LocalizedString(7042);
    } else if (type && !type->MESPARAM_DATTYPE_FieldLongIsUnique(longName, FTbxShortName->text().trimmed())) {
        imageIndex = FieldDefErrorImage;
        hint = LocalizedString(8666);
    }
}

// Besides the image and hint it sets the layout: the display-unit group is open only for a double
// field whose unit the unit system knows.
void TWFRM_MeasurementFieldDef::ValidateUnit(const QString& text, int32_t& imageIndex, QString& hint)
{
    // -1 stands for no image; it remains for fields that are not double, where a unit is not
    // judged.
    imageIndex = -1;
    hint.clear();
    const TWClass_FieldDef* field = Field();
    if (!field || !field->IsDouble()) {
        SetUnitGroupOpen(false);
        return;
    }
    const QString unit = text.trimmed();
    const TWClass_GUnitSystem* units = UnitConversionSystem();
    // Without a unit system no unit counts as known, so the edit shows the warning and the group
    // closes.
    const bool known = units && units->FindUnit(unit);
    imageIndex = known ? FieldDefValidImage : FieldDefWarningImage;
    if (!known)
        hint = LocalizedString(8372);
    const TWClass_ParameterViews* views = field->Field_ParameterViews();
    // Replaces the result above, even for a known unit, when existing display units cannot be
    // converted from it. The hint lists their symbols, which are the ones UnitChanged deletes once
    // the edit is left.
    if (views && views->Count() > 0 && !views->IsConvertable(unit)) {
        TBorlexStringList symbols;
        views->GetSymbolList(symbols);
        imageIndex = FieldDefWarningImage;
        hint = LocalizedStringFmt(8379, {TWVariant(symbols.ToQStringList().join(u", "_s))});
    }
    SetUnitGroupOpen(known);
}

// Shows the message, puts the focus on the control to correct and returns false, so that a check
// can end with a single return statement.
bool TWFRM_MeasurementFieldDef::RefuseAt(QWidget* control, const QString& message)
{
    MessageDialogText(message, LocalizedString(2787), {mbOK}, mbOK, mtError);
    control->setFocus();
    return false;
}

// Checks the stored field in a fixed order and stops at the first failure, so the user sees one
// message at a time. A missing field or data type fails without a message.
bool TWFRM_MeasurementFieldDef::FrameIsValid(bool /*showErrorMessage*/)
{
    TWClass_FieldDef* field = Field();
    if (!field)
        return false;
    // A unit typed and not yet left counts as left, a display unit's cell as posted.
    UnitChanged();
    FParameterViewsFrame->FrameIsValid(false);
    const QString name = field->Field_Name();
    // Has to come before the duplicate search, which blanks the field's own name and would
    // otherwise be looking for an empty name.
    if (name.isEmpty())
        return RefuseAt(FTbxShortName, LocalizedStringFmt(8616, {TWVariant(name)}));
    TWClass_MeasurementDataType* type = DataType();
    if (!type)
        return false;
    // The own name is hidden during the search, as in ValidateShortName, and put back before the
    // result is used, so a refusal leaves the field unchanged.
    field->SetPVString(TWClass_FieldDef::PropField_Name, QString());
    const bool taken = type->MESPARAM_DATTYPE_FindFieldDef(name) != nullptr;
    field->SetPVString(TWClass_FieldDef::PropField_Name, name);
    if (taken)
        return RefuseAt(FTbxShortName, LocalizedStringFmt(7046, {TWVariant(type->DisplayNameUILocalized())}));
    // Tested before the general name rules so that a reserved name gets its own message.
    if (field->HasReservedName())
        return RefuseAt(FTbxShortName, LocalizedStringFmt(5148, {TWVariant(name)}));
    if (!field->IsValidFieldName())
        return RefuseAt(FTbxShortName, LocalizedStringFmt(8616, {TWVariant(name)}));
    if (field->Field_Long().isEmpty())
        return RefuseAt(FTbxLongName, LocalizedString(7042));
    if (!type->MESPARAM_DATTYPE_FieldLongIsUnique(field->Field_Long(), name))
        return RefuseAt(FTbxLongName, LocalizedString(8666));
    // The length is handed over last, after the names have passed, so a refused frame does not
    // reach this step.
    field->SetValidFieldLen(FTbxFieldLength->CheckedIntValue());
    return true;
}
