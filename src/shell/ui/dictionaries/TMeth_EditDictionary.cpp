/*
 * Edits one registered dictionary in a grid, with a panel below it for the details of the focused
 * row. AcceptWOMClass loads the dictionary and BuildEditGrid makes a table whose rows point
 * through BorlexTag to the code, parameter or type parameter they show. The grid's handlers and
 * EditChange write into these objects and mark the dictionary as changed. Steps that reload,
 * refresh or save the dictionary release the grid first and build it again afterwards.
 * PostPendingEdit comes before them, so that an open cell edit still reaches its object.
 */
#include "shell/ui/dictionaries/TMeth_EditDictionary.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDef.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTables.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TDlgDictionaryEditor.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/IBorlexSignCells.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMSY_Dictionary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_EditDictionaryDetail {

// Column positions in the table that Dictionary_BuildTable fills. Index 2 is neither shown nor
// searched here: the column lists go from 1 straight to 3. The columns from 4 on hold one further
// language each.
constexpr int FieldCode = 0;
constexpr int FieldCodeDB = 1;
constexpr int FieldDefaultLong = 3;
constexpr int FirstLanguageField = 4;

// Cuts white space at the end only, tabs included; leading blanks stay. "AB  " becomes "AB", and a
// text of blanks becomes empty, which the callers then treat as no entry.
QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The three kinds of rows the grid mixes. The text of the first cell decides the kind, and each
// kind has its own object class and its own collection in the dictionary.
enum class TRowKind
{
    Code,
    Param,
    TypeParam,
};

// "$typ12" is a type parameter, "$TRNUMB" a parameter and "AB" a code. An empty cell counts as a
// code too, so callers that care about new rows have to test for empty text themselves.
TRowKind KindOfFirstCell(const QString& text)
{
    if (!text.startsWith(u'$'))
        return TRowKind::Code;
    return text.startsWith(u"$TYP"_s, Qt::CaseInsensitive) ? TRowKind::TypeParam : TRowKind::Param;
}

// The number after "$TYP"; ok false when it is not an integer.
uint32_t TypeNumber(const QString& text, bool& ok)
{
    // Skips the four characters of "$TYP", so "$TYP 12" gives 12. A minus sign or a missing number
    // fails as well, and the result is then 0; look at ok before using it.
    return text.mid(4).trimmed().toUInt(&ok);
}

// The language of a further language column: the number after "CODE_L".
int32_t LanguageOfField(const TWClass_Table& table, int fieldIndex)
{
    // "CODE_L" has six characters, so "CODE_L7" gives 7. Call this only for fields from
    // FirstLanguageField on: a name without a number there would give language 0.
    const QString name = table.TableStructure()->FieldDefs()->FieldDef(fieldIndex)->Field_Name();
    return name.mid(6).toInt();
}

// The caption doubles as the tool tip. The button belongs to the parent widget, so nobody has to
// delete it.
TBorlexSpeedButton* ToolButton(QWidget* parent, QLayout* layout, const QString& name, uint16_t hint)
{
    auto* button = new TBorlexSpeedButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(hint));
    button->setToolTip(LocalizedString(hint));
    button->setAutoRaise(true);
    layout->addWidget(button);
    return button;
}

// The option boxes of a code, in the order of their option bits, with their captions.
struct TOptionBox
{
    const char16_t* Name;
    uint16_t Text;
};
// The position in this array is the option bit: RefreshCodePanel reads CodeBaseOption with it and
// EditChange writes SetCodeBaseOption with it. A box inserted in the middle would shift the
// meaning of the ones after it.
constexpr TOptionBox OptionBoxes[] = {
    {u"CBSyntaxOptionColon", 1756},
    {u"CBSyntaxOptionParenthesis", 1757},
    {u"CBTranslateOptionRemoveSeparator", 1752},
    {u"CBGraphicOptionRemoveSign", 1774},
    {u"CBSyntaxOptionMeasurementPoint", 1758},
    {u"CBSyntaxOptionWellDesignPoint", 1806},
    {u"CBTranslateOptionUseCommaSeparator", 1805},
    {u"CBTranslateOptionTopDepthOnly", 1759},
};

// The position of an entry in these four lists is the value stored in the dictionary, because
// EditChange and WriteCodeDefValue write currentIndex as it is. The third entry, for example, is
// stored as 2. Reordering a list would change what existing dictionaries show.
constexpr uint16_t NumberTypeItems[] = {4187, 1754, 1755, 1753, 1877, 1878, 4637};
constexpr uint16_t GroupItems[] = {4187, 1820, 1821, 1822, 1823, 1824, 1825};
constexpr uint16_t SpecialGraphicItems[] = {1810, 1826, 1812, 1827, 1828, 1829, 1830, 1831,
                                            1835, 1836, 1837, 1838, 1839, 1840, 1841, 1842};
constexpr uint16_t GrammarItems[] = {4187, 4188, 4189, 4190, 4191};

// Refills a list in the current language and keeps the selected position, since only the captions
// change. A list filled for the first time has index -1 and gets item 0. Clearing and filling emit
// index signals, so the caller has to hold FInEditSet.
template <size_t N> void FillItems(QComboBox* box, const uint16_t (&items)[N])
{
    const int index = box->currentIndex();
    box->clear();
    for (uint16_t text : items)
        box->addItem(LocalizedString(text));
    box->setCurrentIndex(index < 0 ? 0 : index);
}

// The list shows the index, item 0 when the list has no such item.
void ShowIndex(QComboBox* box, int index)
{
    // An index of 9 in a list of seven shows item 0, but the stored value stays 9:
    // RefreshCodePanel calls this with FInEditSet set, so the fallback is not written back.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
}

// The maximum has to fit the type that WriteCodeDefValue casts the value to. With uint8_t, 255 is
// the limit; 300 would wrap to 44. The fields limited to 32000 are stored as uint16_t.
TBorlexSpinEdit* Spin(QWidget* parent, const QString& name, int maximum)
{
    auto* spin = new TBorlexSpinEdit(parent);
    spin->setObjectName(name);
    spin->SetSpinValueType(vtInteger);
    spin->SetMinValue(0);
    spin->SetMaxValue(maximum);
    return spin;
}

} // namespace TMeth_EditDictionaryDetail

using namespace TMeth_EditDictionaryDetail;

// Builds the fixed parts of the form. The grid itself is missing until AcceptWOMClass has loaded a
// dictionary, so the handlers connected here test FEditGrid or rely on methods that do.
TMeth_EditDictionary::TMeth_EditDictionary(QWidget* parent) : TBorlexMethodForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    FCaptionPanel = new QLabel(this);
    FCaptionPanel->setObjectName(u"PN_Caption"_s);
    layout->addWidget(FCaptionPanel);
    auto* tools = new QWidget(this);
    tools->setObjectName(u"PN_Tools"_s);
    auto* toolsLayout = new QHBoxLayout(tools);
    toolsLayout->setContentsMargins(0, 0, 0, 0);
    FSBSave = ToolButton(tools, toolsLayout, u"SB_Save"_s, 1374);
    FSBInsertCode = ToolButton(tools, toolsLayout, u"SB_InsertCode"_s, 1799);
    FSBDeleteCode = ToolButton(tools, toolsLayout, u"SB_DeleteCode"_s, 4114);
    FSBSettings = ToolButton(tools, toolsLayout, u"SB_Settings"_s, 1869);
    FSBLanguages = ToolButton(tools, toolsLayout, u"SB_Languages"_s, 10012);
    FSBTree = ToolButton(tools, toolsLayout, u"SB_Tree"_s, 2802);
    FSBDependencies = ToolButton(tools, toolsLayout, u"SB_Dependencies"_s, 4129);
    FBTCodeTypes = ToolButton(tools, toolsLayout, u"BTCodeTypes"_s, 2675);
    FBTSigDlg = ToolButton(tools, toolsLayout, u"BTSigDlg"_s, 1561);
    FSBHelp = ToolButton(tools, toolsLayout, u"SB_Help"_s, 3005);
    FLBFilter = new QLabel(tools);
    FLBFilter->setObjectName(u"LBFilter"_s);
    toolsLayout->addWidget(FLBFilter);
    FEDFilter = new QLineEdit(tools);
    FEDFilter->setObjectName(u"EDFilter"_s);
    toolsLayout->addWidget(FEDFilter);
    FLBFilter->setBuddy(FEDFilter);
    toolsLayout->addStretch();
    layout->addWidget(tools);
    FLBHint = new QLabel(this);
    FLBHint->setObjectName(u"LBHint"_s);
    layout->addWidget(FLBHint);
    FGridPanel = new QWidget(this);
    FGridPanel->setObjectName(u"PN_Grid"_s);
    auto* gridLayout = new QVBoxLayout(FGridPanel);
    gridLayout->setContentsMargins(4, 4, 4, 4);
    // The grid panel has the only stretch factor, so it takes the extra height when the form
    // grows.
    layout->addWidget(FGridPanel, 1);
    BuildCodePanel();
    layout->addWidget(FCodePanel);

    // The filter text is not passed on: the view is told to refresh, and GridFilterRecord reads
    // the text from the field.
    connect(FEDFilter, &QLineEdit::textChanged, this, [this] {
        if (FEditGrid)
            FEditGrid->MainView()->DataChanged();
    });
    // The open cell is posted first. With an invalid cell nothing is saved, and the focus goes
    // back to that cell.
    connect(FSBSave, &QToolButton::clicked, this, [this] {
        if (PostPendingEdit(true))
            DoFileSave();
    });
    // The condition is the one SetControlStatus uses to enable the button; it is tested again at
    // the click because the rights may depend on the configuration at that moment.
    connect(FSBInsertCode, &QToolButton::clicked, this, [this] {
        if (FEditGrid && CanChangeCodes())
            FEditGrid->InsertRecord();
    });
    connect(FSBDeleteCode, &QToolButton::clicked, this, [this] {
        if (FEditGrid && CanChangeCodes())
            FEditGrid->DeleteRecords();
    });
    connect(FSBHelp, &QToolButton::clicked, this, [this] { CallHelp(); });
    connect(FSBSettings, &QToolButton::clicked, this, [this] { SB_SettingsClick(); });
    connect(FSBLanguages, &QToolButton::clicked, this, [this] { SB_LanguagesClick(); });
    connect(FSBTree, &QToolButton::clicked, this, [this] { SB_TreeClick(); });
    connect(FSBDependencies, &QToolButton::clicked, this, [this] { SB_DependenciesClick(); });
    connect(FBTCodeTypes, &QToolButton::clicked, this, [this] { BTCodeTypesClick(); });
    connect(FBTSigDlg, &QToolButton::clicked, this, [this] { BTSigDlgClick(); });
}

// The members are destroyed before QWidget deletes the child widgets. Without this call the table
// would be gone while the grid that shows it still exists.
TMeth_EditDictionary::~TMeth_EditDictionary()
{
    ReleaseEditGrid();
}

// Creates the panel's controls and connects their signals to EditChange. The layout has pairs of
// label and control in columns 0-1 and 2-3, the option boxes in column 4 and the preview in column
// 5.
void TMeth_EditDictionary::BuildCodePanel()
{
    FCodePanel = new QWidget(this);
    FCodePanel->setObjectName(u"PN_Code"_s);
    auto* grid = new QGridLayout(FCodePanel);
    grid->setContentsMargins(4, 0, 4, 4);
    // Puts the label at the given column and the control one to its right. The buddy link and the
    // entry in FPanelLabels are both needed later: SetCodePanelTexts sets the caption from the
    // number, and RefreshCodePanel enables the label together with its buddy.
    const auto labelled = [&](QWidget* control, uint16_t text, int row, int column) {
        auto* label = new QLabel(FCodePanel);
        label->setBuddy(control);
        FPanelLabels.emplace_back(label, text);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1);
    };
    FCBBTrNType = new QComboBox(FCodePanel);
    FCBBTrNType->setObjectName(u"CBBTrNType"_s);
    labelled(FCBBTrNType, 4708, 0, 0);
    FCBGroup = new QComboBox(FCodePanel);
    FCBGroup->setObjectName(u"CBGroup"_s);
    labelled(FCBGroup, 1816, 1, 0);
    FCBSpezGraphic = new QComboBox(FCodePanel);
    FCBSpezGraphic->setObjectName(u"CBSpezGraphic"_s);
    labelled(FCBSpezGraphic, 1809, 2, 0);
    FEdNormText = new QLineEdit(FCodePanel);
    FEdNormText->setObjectName(u"EdNormText"_s);
    labelled(FEdNormText, 1833, 3, 0);
    FEdFormel = new QLineEdit(FCodePanel);
    FEdFormel->setObjectName(u"EdFormel"_s);
    labelled(FEdFormel, 3207, 4, 0);
    FDDGram = new QComboBox(FCodePanel);
    FDDGram->setObjectName(u"DDGram"_s);
    labelled(FDDGram, 4185, 5, 0);
    FCBUseGram = new QCheckBox(FCodePanel);
    FCBUseGram->setObjectName(u"CBUseGram"_s);
    grid->addWidget(FCBUseGram, 6, 1);

    FEdInt = Spin(FCodePanel, u"EdInt"_s, 20);
    labelled(FEdInt, 1832, 0, 2);
    FREGrafikTyp = Spin(FCodePanel, u"REGrafikTyp"_s, 32000);
    labelled(FREGrafikTyp, 1814, 1, 2);
    FREGrfSymb = Spin(FCodePanel, u"REGrfSymb"_s, 32000);
    labelled(FREGrfSymb, 1867, 2, 2);
    FRELineType = Spin(FCodePanel, u"RELineType"_s, 255);
    labelled(FRELineType, 1819, 3, 2);
    FREDrawOrder = Spin(FCodePanel, u"REDrawOrder"_s, 255);
    labelled(FREDrawOrder, 1817, 4, 2);
    FRETextAlign = Spin(FCodePanel, u"RETextAlign"_s, 10);
    labelled(FRETextAlign, 1818, 5, 2);
    FREProzentWert = Spin(FCodePanel, u"REProzentWert"_s, 100);
    labelled(FREProzentWert, 2988, 6, 2);

    int row = 0;
    for (const TOptionBox& option : OptionBoxes) {
        auto* box = new QCheckBox(FCodePanel);
        box->setObjectName(QString::fromUtf16(option.Name));
        // The index in FOptionBoxes has to match the index in OptionBoxes, so the boxes are
        // appended in the order of the array and never sorted.
        FOptionBoxes.push_back(box);
        grid->addWidget(box, row++, 4);
    }
    // The preview of the focused code's sign in the current language.
    FMonBox = new TBorlexPaintBox(FCodePanel);
    FMonBox->setObjectName(u"MonBox"_s);
    FMonBox->setMinimumSize(64, 64);
    FMonBox->OnPaint = [this](QPainter& painter, const QRect& rect) { MonBoxPaint(painter, rect); };
    grid->addWidget(FMonBox, 0, 5, 4, 1);

    // The handlers pass the control itself, because EditChange finds out what to store by
    // comparing pointers.
    for (QComboBox* box : {FCBBTrNType, FCBGroup, FCBSpezGraphic, FDDGram})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { EditChange(box); });
    for (QCheckBox* box : FOptionBoxes)
        connect(box, &QCheckBox::toggled, this, [this, box] { EditChange(box); });
    connect(FCBUseGram, &QCheckBox::toggled, this, [this] { EditChange(FCBUseGram); });
    // The signal comes from the inner line edit, but the spin box is passed on, as
    // WriteCodeDefValue knows the spin boxes and not their editors.
    for (TBorlexSpinEdit* spin :
         {FEdInt, FREGrafikTyp, FREGrfSymb, FRELineType, FREDrawOrder, FRETextAlign, FREProzentWert})
        connect(spin->Editor(), &QLineEdit::textChanged, this, [this, spin] {
            // A text that is no integer is refused when the field is left.
            if (!spin->IsEmpty() && spin->HasValidText())
                EditChange(spin);
        });
    for (QLineEdit* edit : {FEdNormText, FEdFormel})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditChange(edit); });
    // Comes last, when the labels, boxes and lists exist. Filling the lists fires the signals
    // connected above, which FInEditSet holds back.
    SetCodePanelTexts();
}

// Sets captions and list items for the current language. The former value of FInEditSet is put
// back at the end instead of false, so a call from within a guarded section does not lift that
// guard.
void TMeth_EditDictionary::SetCodePanelTexts()
{
    const bool inEditSet = FInEditSet;
    FInEditSet = true;
    // The field with text 2988 gets its range added to the caption; its spin box has the same
    // limits, 0 to 100.
    for (const auto& [label, text] : FPanelLabels)
        label->setText(text == 2988 ? LocalizedString(text) + u" (0-100):"_s : LocalizedString(text));
    for (size_t i = 0; i < FOptionBoxes.size(); ++i)
        FOptionBoxes[i]->setText(LocalizedString(OptionBoxes[i].Text));
    FCBUseGram->setText(LocalizedString(4186));
    FillItems(FCBBTrNType, NumberTypeItems);
    FillItems(FCBGroup, GroupItems);
    FillItems(FCBSpezGraphic, SpecialGraphicItems);
    FillItems(FDDGram, GrammarItems);
    FLBFilter->setText(LocalizedString(3338));
    FInEditSet = inEditSet;
}

// Runs the panel texts again although the constructor has set them, so that captions follow the
// language in force now. The selected list positions survive this.
void TMeth_EditDictionary::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(1870));
    FLBHint->setText(LocalizedString(2551));
    SetCodePanelTexts();
}

// Shows the values of the focused row and enables the controls that apply to it. It works in three
// steps: empty the controls, fill them and collect the allowed ones by kind of row, then switch
// the enabled states. FInEditSet is set throughout, otherwise filling a control would write its
// value back and mark the dictionary as changed.
void TMeth_EditDictionary::RefreshCodePanel()
{
    FInEditSet = true;
    // Everything is emptied first, because a row may fill just some controls. Without this a code
    // with no entry for the language would show the values of the row focused before.
    for (QCheckBox* box : FOptionBoxes)
        box->setChecked(false);
    FCBUseGram->setChecked(false);
    for (TBorlexSpinEdit* spin :
         {FEdInt, FREGrafikTyp, FREGrfSymb, FRELineType, FREDrawOrder, FRETextAlign, FREProzentWert})
        spin->SetIntValue(0);
    FEdNormText->clear();
    FEdFormel->clear();
    for (QComboBox* box : {FCBBTrNType, FCBGroup, FCBSpezGraphic, FDDGram})
        box->setCurrentIndex(0);

    std::vector<QWidget*> enabled;
    bool codeTypesVisible = false;
    const bool hasTypes = FCurrentDic && FCurrentDic->TypeParams()->Count() > 0;
    const int32_t language = CurrentLanguage();
    // The three Focused methods serve as the test for the kind of row. A new row without an object
    // fits none of them, so the list of enabled controls stays empty.
    if (TWClass_DictionaryCode* code = FocusedCode()) {
        ShowIndex(FCBBTrNType, int(code->TranslateNumberType()));
        for (size_t bit = 0; bit < FOptionBoxes.size(); ++bit)
            FOptionBoxes[bit]->setChecked(code->CodeBaseOption(int(bit)));
        ShowIndex(FCBGroup, code->CodeGroupOptionType());
        ShowIndex(FCBSpezGraphic, code->SymbolLogGroup());
        // The entry is looked up and not created, as moving the focus must not change the
        // dictionary. Without an entry the fields keep 0, empty text and item 0.
        if (const TWClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(language)) {
            FEdInt->SetIntValue(def->Sign()->Intensity());
            FEdNormText->setText(def->Norm());
            FREGrafikTyp->SetIntValue(def->Graphic()->GraphicType());
            FREGrfSymb->SetIntValue(def->Graphic()->SymbolNumber());
            FRELineType->SetIntValue(def->Graphic()->LineStyle());
            FREDrawOrder->SetIntValue(def->Graphic()->DrawOrder());
            FRETextAlign->SetIntValue(def->Graphic()->TextAlign());
            FREProzentWert->SetIntValue(def->Sign()->BarWide());
            FEdFormel->setText(def->Sign()->PercentFormula());
            ShowIndex(FDDGram, int(def->Grammar()->GrammarType()));
            FCBUseGram->setChecked(def->Grammar()->UseGrammar());
        }
        // These values may be changed even where the codes themselves are fixed. The groups below
        // add controls that depend on the dictionary: whether its codes may change, whether it is
        // a Dic_UGLDict, and whether its type is 1.
        enabled = {FEdInt,
                   FREGrafikTyp,
                   FREGrfSymb,
                   FRELineType,
                   FREDrawOrder,
                   FRETextAlign,
                   FREProzentWert,
                   FEdFormel,
                   FCBGroup,
                   FCBSpezGraphic,
                   FOptionBoxes[dcbo_GraphicOptionRemoveSign],
                   FOptionBoxes[dcbo_TranslateOptionRemoveSeparator],
                   FOptionBoxes[dcbo_TranslateOptionUseCommaSeparator]};
        if (FCurrentDic->Description()->AllowCodeChange())
            enabled.insert(enabled.end(), {FEdNormText, FCBBTrNType, FOptionBoxes[dcbo_SyntaxOptionColon],
                                           FOptionBoxes[dcbo_SyntaxOptionParenthesis]});
        if (FDicRegItem->Dic_UGLDict())
            enabled.insert(enabled.end(), {FDDGram, FCBUseGram});
        if (FDicRegItem->DictionaryType() == 1)
            enabled.insert(enabled.end(), {FOptionBoxes[dcbo_SyntaxOptionMeasurementPoint],
                                           FOptionBoxes[dcbo_SyntaxOptionWellDesignPoint],
                                           FOptionBoxes[dcbo_TranslateOptionTopDepthOnly]});
        codeTypesVisible = hasTypes;
    } else if (TWClass_DictionaryParam* param = FocusedParam()) {
        if (const TWClass_DictionaryParamDef* def = param->ParamDefs()->FindParamDef(language))
            FEdNormText->setText(def->Norm());
        enabled = {FEdNormText};
    } else if (TWClass_DictionaryTypeParam* typeParam = FocusedTypeParam()) {
        // The norm field is shared: for a type parameter it shows the option number as text, and
        // EditChange parses it back.
        FEdNormText->setText(QString::number(typeParam->TypeOption()));
        enabled = {FEdNormText};
        codeTypesVisible = hasTypes;
    }
    // A dictionary without edit rights keeps its values on display, but all input is switched off.
    if (!CanEditCurrentDictionary()) {
        enabled.clear();
        codeTypesVisible = false;
    }
    // Direct children only: an inner widget that is disabled on its own would stay disabled in Qt
    // when its parent is enabled again. The preview takes no input and is left out.
    for (QWidget* control : FCodePanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != FMonBox)
            control->setEnabled(false);
    for (QWidget* control : enabled)
        control->setEnabled(true);
    // The labels come after the controls, since they take over the state just set for their buddy.
    for (const auto& [label, text] : FPanelLabels)
        label->setEnabled(label->buddy()->isEnabled());
    FBTCodeTypes->setVisible(codeTypesVisible);
    FMonBox->update();
    FInEditSet = false;
}

// Stores the value of one control in the object of the focused row. Values set by the program are
// held back by FInEditSet. The norm field is handled first because it serves all three kinds of
// rows; the other controls belong to codes alone.
void TMeth_EditDictionary::EditChange(QObject* control)
{
    if (FInEditSet || !FDicRegItem || !FCurrentDic)
        return;
    // The language follows the focused column, so the same field edits another entry once the
    // focus has moved to another language column.
    const int32_t language = CurrentLanguage();
    if (control == FEdNormText) {
        if (TWClass_DictionaryCode* code = FocusedCode()) {
            // LanguageCodeDefNeeded is used without a null test, unlike FindCodeDef, which gives
            // null when the language has no entry yet.
            code->CodeDefs()->LanguageCodeDefNeeded(language)->SetNorm(
                WithoutTrailingBlanks(FEdNormText->text()));
        } else if (TWClass_DictionaryParam* param = FocusedParam()) {
            TWClass_DictionaryParamDef* def = param->ParamDefs()->FindParamDef(language);
            if (!def)
                return;
            def->SetNorm(FEdNormText->text());
        } else if (TWClass_DictionaryTypeParam* typeParam = FocusedTypeParam()) {
            // Half-typed text that is no number leaves the option as it was.
            bool ok = false;
            const uint32_t option = FEdNormText->text().trimmed().toUInt(&ok);
            if (!ok)
                return;
            typeParam->SetTypeOption(option);
        } else {
            return;
        }
        MarkChanged();
        return;
    }
    // From here on the row has to be a code. For other rows the event is dropped without marking a
    // change.
    TWClass_DictionaryCode* code = FocusedCode();
    if (!code)
        return;
    if (control == FCBBTrNType) {
        code->SetTranslateNumberType(static_cast<TDictCodeTranslateNumberType>(FCBBTrNType->currentIndex()));
    } else if (control == FCBGroup) {
        code->SetCodeGroupOptionType(FCBGroup->currentIndex());
    } else if (control == FCBSpezGraphic) {
        // The search gives the box's position, and that position is the option bit: the fourth box
        // sets bit 3.
        code->SetSymbolLogGroup(uint8_t(FCBSpezGraphic->currentIndex()));
    } else if (auto found = std::find(FOptionBoxes.begin(), FOptionBoxes.end(), control);
               found != FOptionBoxes.end()) {
        code->SetCodeBaseOption(int(found - FOptionBoxes.begin()), (*found)->isChecked());
    } else {
        // What is left over belongs to one language of the code and not to the code as a whole.
        WriteCodeDefValue(control, code->CodeDefs()->LanguageCodeDefNeeded(language));
    }
    MarkChanged();
}

// Stores one value in the entry of a language. The casts narrow without a test; they rely on the
// maximum given to each spin box when the panel was built. A control that is not listed changes
// nothing.
void TMeth_EditDictionary::WriteCodeDefValue(QObject* control, TWClass_DictionaryCodeDef* def)
{
    if (control == FEdInt)
        def->Sign()->SetIntensity(uint8_t(FEdInt->CheckedIntValue()));
    else if (control == FREGrafikTyp)
        def->Graphic()->SetGraphicType(uint16_t(FREGrafikTyp->CheckedIntValue()));
    else if (control == FREGrfSymb)
        def->Graphic()->SetSymbolNumber(uint16_t(FREGrfSymb->CheckedIntValue()));
    else if (control == FRELineType)
        def->Graphic()->SetLineStyle(uint8_t(FRELineType->CheckedIntValue()));
    else if (control == FREDrawOrder)
        def->Graphic()->SetDrawOrder(uint8_t(FREDrawOrder->CheckedIntValue()));
    else if (control == FRETextAlign)
        def->Graphic()->SetTextAlign(uint8_t(FRETextAlign->CheckedIntValue()));
    else if (control == FREProzentWert)
        def->Sign()->SetBarWide(uint8_t(FREProzentWert->CheckedIntValue()));
    else if (control == FEdFormel)
        def->Sign()->SetPercentFormula(FEdFormel->text().trimmed());
    else if (control == FDDGram)
        def->Grammar()->SetGrammarType(static_cast<TCWB_GrammatikType>(FDDGram->currentIndex()));
    else if (control == FCBUseGram)
        def->Grammar()->SetUseGrammar(FCBUseGram->isChecked());
}

// Decides whether a row passes the filter text. With an empty filter, or without a dictionary,
// allow keeps the value the grid passed in, so the row is not hidden from here.
void TMeth_EditDictionary::GridFilterRecord(TWClass_Record* record, bool& allow) const
{
    const QString filter = FEDFilter->text();
    if (filter.isEmpty() || !record || !FGridTable || !FCurrentDic)
        return;
    auto fields = TW_Borlex::CreateRoot<TWClass_IDList>();
    // The search covers the same columns that BuildEditGrid shows; a hit in a hidden column would
    // keep a row for no visible reason. With recoding and six fields these are 0, 1, 3, 4 and 5,
    // without recoding 0, 3, 4 and 5.
    fields->AddID(FieldCode);
    if (FCurrentDic->UseRecode())
        fields->AddID(FieldCodeDB);
    for (int field = FieldDefaultLong; field < FGridTable->TableStructure()->FieldDefs()->Count(); ++field)
        fields->AddID(uint32_t(field));
    allow = record->FieldsContains(filter, *fields);
}

// Sets the window title by edit rights and the caption with name, descriptor and number of codes.
// As the count is read here, the handlers that add or delete a code call this method again.
void TMeth_EditDictionary::SetControlText()
{
    setWindowTitle(LocalizedString(CanEditCurrentDictionary() ? 1870 : 1874));
    if (!FDicRegItem || !FCurrentDic) {
        FCaptionPanel->clear();
        return;
    }
    FCaptionPanel->setText(u"  "_s + FDicRegItem->DisplayNameUILocalized() + u"  ["_s +
                           FDicRegItem->Descriptor() + u"]  -  "_s + LocalizedString(1778) + u": "_s +
                           QString::number(FCurrentDic->Codes()->Count()));
}

void TMeth_EditDictionary::LanguageChanged()
{
    TBorlexMethodForm::LanguageChanged();
    if (FEditGrid)
        FEditGrid->LanguageChanged();
}

// Brings buttons, hint, filter and panel in line with the dictionary and the rights. Saving needs
// edit rights; inserting and deleting also need a dictionary that allows code changes. The
// settings, languages, tree and dependencies buttons need just a dictionary on display, so they
// work for read-only ones too.
void TMeth_EditDictionary::SetControlStatus()
{
    const bool shown = FDicRegItem && FEditGrid;
    FSBSave->setEnabled(shown && CanEditCurrentDictionary());
    const bool changeCodes = shown && CanChangeCodes();
    FLBHint->setVisible(changeCodes);
    FSBInsertCode->setEnabled(changeCodes);
    FSBDeleteCode->setEnabled(changeCodes);
    for (TBorlexSpeedButton* button : {FSBSettings, FSBLanguages, FSBTree, FSBDependencies})
        button->setEnabled(shown);
    FLBFilter->setEnabled(shown);
    FEDFilter->setEnabled(shown);
    RefreshCodePanel();
    // Has to follow RefreshCodePanel, which also sets the visibility of the code types button; the
    // state set here is the one that stays.
    UpdateCodeButtons();
}

// Handles the two buttons that depend on the focused row. The code types button shows for codes
// and type parameters, and only in a dictionary that has type parameters; the sign button works
// for codes alone.
void TMeth_EditDictionary::UpdateCodeButtons()
{
    const bool mayEdit = FEditGrid && CanEditCurrentDictionary();
    const bool hasTypes = FCurrentDic && FCurrentDic->TypeParams()->Count() > 0;
    FBTCodeTypes->setVisible(mayEdit && hasTypes && (FocusedCode() || FocusedTypeParam()));
    // isVisibleTo answers whether the button would show once the form is shown. isVisible would be
    // false while the form is still hidden and would leave the button disabled.
    FBTCodeTypes->setEnabled(FBTCodeTypes->isVisibleTo(this));
    FBTSigDlg->setEnabled(mayEdit && FocusedCode() != nullptr);
}

// Gives the language that the panel and the sign dialog work on. With the focus in "CODE_L7" this
// is 7; in the columns for code or default text it is the dictionary's own language. Without a
// grid or a dictionary it is -1, which callers have to test before casting to uint16_t, where it
// would become 65535.
int32_t TMeth_EditDictionary::CurrentLanguage() const
{
    if (!FEditGrid || !FGridTable || !FCurrentDic)
        return -1;
    const int field = FEditGrid->MainView()->FocusedFieldIndex();
    const TWClass_FieldDefs* fields = FGridTable->TableStructure()->FieldDefs();
    if (field >= 0 && field < fields->Count()) {
        const QString name = fields->FieldDef(field)->Field_Name();
        if (name.startsWith(u"CODE_L"_s, Qt::CaseInsensitive) && name.size() > 6)
            return name.mid(6).toInt();
    }
    return FCurrentDic->Description()->ClassLanguage();
}

// Gives the lower left corner of the button in screen coordinates, the place where the dialogs
// opened by the tool buttons appear.
QPoint TMeth_EditDictionary::BelowButton(const QWidget* button) const
{
    return button->mapToGlobal(QPoint(0, button->height()));
}

// Lets the user change the registration settings. The dialog works on the registration's own item,
// so a copy of the old settings is needed to take them back later.
void TMeth_EditDictionary::SB_SettingsClick()
{
    if (!FDicRegItem || !FCurrentDic || !PostPendingEdit(true))
        return;
    const bool optionsAllowed = CanChangeCodes() && !FDicRegItem->Dic_UGLDict();
    // The settings as saved, for a "No" to the save question.
    auto saved = TW_Borlex::CreateRoot<TWClass_DictionaryRegistrationItem>();
    // The copy has to be made before the dialog runs, as the item holds the new values afterwards.
    saved->AssignClass(FDicRegItem);
    if (ExecuteDictionarySettingsDialog(FDicRegItem, optionsAllowed, BelowButton(FSBSettings))) {
        // Just the first accepted change keeps its copy. If the settings go from A to B and then
        // to C without saving, the backup has to stay A; the second copy would hold B, which was
        // never saved.
        if (!FDicRegBackup)
            FDicRegBackup = std::move(saved);
        // Both flags are needed: AskSaveChanges asks only when FDicChanged is set, and
        // SaveCurrentDictionary writes the registration only when FDicRegChanged is set.
        FDicChanged = true;
        FDicRegChanged = true;
        // The dictionary's description holds the same options, delimiters and name as the item and
        // has to follow it. The grid is then rebuilt, because visible columns and editable cells
        // depend on the description and its options.
        TWClass_DictionaryDescription* description = FCurrentDic->Description();
        description->SetOptions(FDicRegItem->Options());
        description->SetDelimiters(FDicRegItem->Delimiters());
        description->SetDisplayName(FDicRegItem->DisplayNameCLDefault());
        RebuildEditGrid();
        SetControlText();
    }
    SetControlStatus();
}

// Adds and removes languages. The dialog also opens without edit rights, which it is told by its
// last argument. Accepting it with both lists empty changes nothing.
void TMeth_EditDictionary::SB_LanguagesClick()
{
    if (!FCurrentDic || !PostPendingEdit(true))
        return;
    TDlgSelDicLang dialog;
    dialog.SetupEdits(FCurrentDic, BelowButton(FSBLanguages), CanEditCurrentDictionary());
    if (dialog.exec() == QDialog::Accepted &&
        (!dialog.FAddedIds.isEmpty() || !dialog.FDeletedIDs.isEmpty())) {
        // Removal comes before adding, so an ID that stands in both lists is in the dictionary at
        // the end.
        for (uint16_t id : dialog.FDeletedIDs)
            FCurrentDic->RemoveLanguage(id);
        std::vector<uint16_t>& languages = FCurrentDic->Codes()->LanguagesForChange();
        for (uint16_t id : dialog.FAddedIds) {
            // An ID already in the list is not added again; two equal languages would give two
            // columns for the same texts.
            if (std::find(languages.begin(), languages.end(), id) == languages.end())
                languages.push_back(id);
            try {
                IBorlexSignLibraries::Current().LoadSignLib(TranslationTypes().GetSignTable(id), true);
            } catch (const std::exception&) {
                // A language without its signs is still a language.
            }
        }
        MarkChanged();
        // Each further language has its own column, so the table has to be built anew and not just
        // refreshed.
        RebuildEditGrid();
    }
    SetControlStatus();
}

// Opens the tree dialog on the live dictionary. Its changes are reported through changed and are
// not undone here.
void TMeth_EditDictionary::SB_TreeClick()
{
    if (!FDicRegItem || !FCurrentDic || !PostPendingEdit(true))
        return;
    // The rebuild also runs REFRESH_CodesRuntimes, so after edits the dialog works with refreshed
    // codes. An unchanged dictionary does not need this.
    if (FDicChanged)
        RebuildEditGrid();
    bool changed = false;
    ExecuteDictionaryTreeDialog(FCurrentDic, changed, BelowButton(FSBTree));
    if (changed)
        MarkChanged();
    SetControlStatus();
}

// Lists what uses the dictionary. Object types and data types add their names to the same list,
// and the message is chosen by whether the list is still empty after both. It needs no edit
// rights.
void TMeth_EditDictionary::SB_DependenciesClick()
{
    if (!FDicRegItem)
        return;
    QStringList users;
    // Without object type definitions this part is left out, and the data types are still asked.
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions()) {
        TDictionaryRegistrationInfo info;
        info.Descriptor = FDicRegItem->Descriptor();
        info.DisplayNameUILocalized = FDicRegItem->DisplayNameUILocalized();
        info.UGLDict = FDicRegItem->Dic_UGLDict();
        info.UGLConfigDescriptor = FDicRegItem->Dic_UGLConfigDescriptor;
        definitions->ListOfObjectTypesUseDictionary(info, users, false);
    }
    IBorlexDictionaryDataTypeUsage::Current().DICT_COMPLEX_ListOfDatTypesUseDictionary(
        FDicRegItem->Descriptor(), users);
    if (users.isEmpty())
        MessageBoxResFmt(4174, {TWVariant(FDicRegItem->DisplayNameUILocalized())}, 4129, mtInformation);
    else
        MessageDialogText(users.join(u'\n'), LocalizedString(4129), {mbOK}, mbOK, mtInformation);
}

// Edits the types assigned to the focused code or type parameter. Both keep them in the same
// class, so the kind of row just decides which object is edited and which title is shown.
void TMeth_EditDictionary::BTCodeTypesClick()
{
    if (!FCurrentDic || !CanEditCurrentDictionary())
        return;
    TWClass_DictionaryCodeTypes* own = nullptr;
    QString title;
    if (TWClass_DictionaryCode* code = FocusedCode()) {
        own = code->CodeTypes();
        title = code->Code();
    } else if (TWClass_DictionaryTypeParam* typeParam = FocusedTypeParam()) {
        own = typeParam->TypeTypes();
        title = typeParam->TypeName();
    }
    // Reached with a parameter or a new row in focus; these have no code types.
    if (!own)
        return;
    // The dialog edits a copy: Cancel leaves the code as it was.
    auto copy = TW_Borlex::CreateRoot<TWClass_DictionaryCodeTypes>();
    copy->AssignClass(own);
    if (ExecuteCodeTypesDialog(FCurrentDic, title, copy.get())) {
        own->AssignClass(copy.get());
        MarkChanged();
    }
}

// Draws the sign of the focused code for the current language. The background is filled first, so
// without a code or a language the preview is blank and does not keep the last sign.
void TMeth_EditDictionary::MonBoxPaint(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, Qt::white);
    const int32_t language = CurrentLanguage();
    const TWClass_DictionaryCode* code = FocusedCode();
    if (!FDicRegItem || language < 0 || !code)
        return;
    const TWClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(language);
    const IBorlexSignCells& cells = IBorlexSignCells::Current();
    // In a dictionary of type 1, graphic type 7 means that Sign1 holds the number of a fill
    // pattern. BTSigDlgClick makes the same distinction; the two conditions have to stay equal, or
    // the preview would show something else than the dialog edits.
    if (FDicRegItem->DictionaryType() == 1 && def && def->Graphic()->GraphicType() == 7) {
        cells.DrawFillPattern(painter, rect, def->Sign()->Sign1(), def->Sign()->SignColor(),
                              def->Sign()->BackColor());
        return;
    }
    TCodeEditSign sign;
    sign.SignTab = TranslationTypes().GetSignTable(uint16_t(language));
    // White is the background for a code that has no entry for this language; an entry replaces it
    // with its own colour.
    sign.BackCol = 0xFFFFFFu;
    if (def) {
        sign.SignNr1 = def->Sign()->Sign1();
        sign.SignNr2 = def->Sign()->Sign2();
        sign.BackCol = def->Sign()->BackColor();
        sign.PenCol = def->Sign()->SignColor();
    }
    cells.DrawCodeSign(painter, rect, sign, 200);
}

// Lets the user choose the sign or fill pattern of the focused code. The values are copied into a
// local sign, the dialog changes that, and they are written back only after it was accepted.
void TMeth_EditDictionary::BTSigDlgClick()
{
    const int32_t language = CurrentLanguage();
    if (language < 0 || !FCurrentDic || !FDicRegItem)
        return;
    const QString signTable = TranslationTypes().GetSignTable(uint16_t(language));
    try {
        IBorlexSignLibraries::Current().LoadSignLib(signTable, true);
    } catch (const std::exception&) {
        // The dialog shows the numbers even without the library.
    }
    TWClass_DictionaryCode* code = FocusedCode();
    if (!code)
        return;
    TCodeEditSign sign;
    sign.SignTab = signTable;
    sign.BackCol = 0xFFFFFFu;
    // The entry is looked up without creating it, so a cancelled dialog leaves no empty entry in
    // the dictionary.
    TWClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(language);
    if (def) {
        sign.SignNr1 = def->Sign()->Sign1();
        sign.SignNr2 = def->Sign()->Sign2();
        sign.BackCol = def->Sign()->BackColor();
        sign.PenCol = def->Sign()->SignColor();
        sign.Transparent = def->Sign()->Transparent();
    }
    bool accepted = false;
    if (FDicRegItem->DictionaryType() == 1 && def && def->Graphic()->GraphicType() == 7) {
        // A pattern uses Sign1 as its number. It goes back into SignNr1 after the dialog, so the
        // lines that store the result serve both dialogs.
        int32_t pattern = sign.SignNr1;
        accepted = ExecuteFillPatternDialog(pattern, sign.PenCol, sign.BackCol, GetCenterPos());
        sign.SignNr1 = pattern;
    } else {
        accepted = ExecuteCodeSignDialog(sign, GetCenterPos(), 1561, false, false, true);
    }
    FMonBox->update();
    if (!accepted)
        return;
    // The entry is fetched again because def is null for a language that had none before the
    // dialog.
    def = code->CodeDefs()->LanguageCodeDefNeeded(language);
    def->Sign()->SetSign1(uint16_t(sign.SignNr1));
    def->Sign()->SetSign2(uint16_t(sign.SignNr2));
    def->Sign()->SetBackColor(sign.BackCol);
    def->Sign()->SetSignColor(sign.PenCol);
    def->Sign()->SetTransparent(sign.Transparent);
    MarkChanged();
}

// Puts the form into the state without a dictionary. The item and the dictionary are not owned by
// the form; the pointers are cleared and nothing is deleted.
void TMeth_EditDictionary::InitMethod()
{
    FDicChanged = false;
    FDicRegChanged = false;
    FInEditSet = false;
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    FCodeBefore.clear();
}

// False as well without a dictionary or a configuration, so callers may use it as a test for
// FDicRegItem. FCurrentDic is not covered and needs its own test.
bool TMeth_EditDictionary::CanEditCurrentDictionary() const
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return FDicRegItem && config && config->CanEditDictionary(FDicRegItem->Descriptor());
}

// Stricter than the right to edit: in a dictionary that forbids code changes, texts and signs may
// still be edited, but rows cannot be inserted or deleted and codes cannot be renamed.
bool TMeth_EditDictionary::CanChangeCodes() const
{
    return CanEditCurrentDictionary() && FCurrentDic && FCurrentDic->Description()->AllowCodeChange();
}

// Takes over the dictionary of the chosen node and shows it. False means that the node is none
// this form can edit: no dictionary node, no item, a database dictionary, or no registration.
// Unsaved changes of the former dictionary are not asked for here; that is the task of
// CanChangeNode.
bool TMeth_EditDictionary::AcceptWOMClass()
{
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    // The backup belongs to the former item. If it stayed, a later "No" in AskSaveChanges would
    // copy those settings into the new one.
    FDicRegBackup.reset();
    FEDFilter->clear();
    auto* node = dynamic_cast<TWOMSY_Dictionary*>(WOMClass());
    if (!node) {
        SetControlText();
        return false;
    }
    TWClass_DictionaryRegistrationItem* item = node->RegistrationItem();
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!item || item->IsDatabaseDictionary() || !registration)
        return false;
    // The node keeps a copy; the settings are changed and saved in the registration's own item.
    if (TWClass_DictionaryRegistrationItem* registered =
            registration->GetRegistrationItemByDescriptor(item->Descriptor()))
        item = registered;
    // The rows of the old grid point to objects of the old dictionary, so the grid goes before
    // another one is loaded.
    ReleaseEditGrid();
    FDicRegItem = item;
    try {
        FCurrentDic = registration->LoadDictionary(item->Descriptor(), nullptr);
        BuildEditGrid();
    } catch (...) {
        ReleaseEditGrid();
        FDicRegItem = nullptr;
        FCurrentDic = nullptr;
        throw;
    }
    FDicChanged = false;
    FDicRegChanged = false;
    SetControlText();
    return true;
}

// Makes the table from the dictionary and a new grid on top of it. It expects that no grid exists,
// as it overwrites FEditGrid; callers run ReleaseEditGrid first.
void TMeth_EditDictionary::BuildEditGrid()
{
    if (!FCurrentDic)
        return;
    FGridTable = TW_Borlex::CreateRoot<TWClass_Table>();
    FGridTable->TableStructure()->Description()->SetTab_Desc(FCurrentDic->Descriptor());
    Dictionary_BuildTable(*FGridTable, *FCurrentDic, true);
    // Blocks inserting and deleting in the grid itself, since the handlers of the tool buttons
    // guard just the buttons and not the grid's own keys.
    if (!CanChangeCodes()) {
        FGridTable->TableStructure()->Description()->SetAllowInsertRecord(false);
        FGridTable->TableStructure()->Description()->SetAllowDeleteRecord(false);
    }
    FEditGrid = new TBorlexCxGrid(FGridPanel);
    FEditGrid->setObjectName(u"EditGrid"_s);
    FGridPanel->layout()->addWidget(FEditGrid);
    TBorlexCxTableView* view = FEditGrid->MainView();
    // The handlers are set before Initialize, so they are in place when the view first reports a
    // focus or filters its rows. They capture this, which is why the grid has to be released
    // before the form ends.
    view->OnCanEditCell = [this](TBorlexCxTableView*, TWClass_Record* record, int fieldIndex, bool& allow) {
        GridCanEditCell(record, fieldIndex, allow);
    };
    view->OnCellValidate = [this](TBorlexCxTableView*, TWClass_Record* record, int fieldIndex,
                                  QString& cellText, double, TTW_ValidInfo& validInfo) {
        GridCellValidate(record, fieldIndex, cellText, validInfo);
    };
    view->OnFieldContentChanged = [this](TBorlexCxTableView*, TWClass_Record* record, int fieldIndex,
                                         TWClass_IDList&, TWClass_IDList&,
                                         QString&) { GridFieldContentChanged(record, fieldIndex); };
    view->OnRecordPost = [this](TBorlexCxTableView*, TWClass_Record* record, TBorlexCxGrid_PostType) {
        GridRecordPost(record);
    };
    view->OnBeforeDeleteRecord = [this](TBorlexCxTableView*, TWClass_Record* record, bool& allow) {
        GridBeforeDeleteRecord(record, allow);
    };
    // Keeps the code of the row as it was when the row got the focus. GridFieldContentChanged
    // needs this old code to tell the tree what was renamed.
    view->OnFocusedRecordChanged = [this](TBorlexCxTableView*, TWClass_Record*, int) {
        const TWClass_DictionaryCode* code = FocusedCode();
        RefreshCodePanel();
        FCodeBefore = code ? code->Code() : QString();
        UpdateCodeButtons();
    };
    // Moving to another column can change the current language, and with it the values in the
    // panel.
    view->OnFocusedItemChanged = [this](TBorlexCxTableView*, TWClass_Record*, int) { RefreshCodePanel(); };
    view->OnFilterRecord = [this](TBorlexCxTableView*, TWClass_Record* record, bool& allow) {
        GridFilterRecord(record, allow);
    };
    view->HandleExtMesValComments = true;
    view->GroupByBoxVisible = false;
    view->Initialize(FGridTable.get(), tuc_original, true);
    // The recoding column appears only if the dictionary uses it, and column 2 stays hidden.
    // GridFilterRecord has to search the same columns.
    std::vector<int> visible{FieldCode};
    if (FCurrentDic->UseRecode())
        visible.push_back(FieldCodeDB);
    for (int field = FieldDefaultLong; field < FGridTable->TableStructure()->FieldDefs()->Count(); ++field)
        visible.push_back(field);
    view->ShowFields(visible);
    FEditGrid->RefreshGrid();
    FEditGrid->BeginDataEdit();
}

// Removes the grid before the table, because the view was given a plain pointer to the table and
// does not own it. Calling this without a grid is allowed and just drops the table.
void TMeth_EditDictionary::ReleaseEditGrid()
{
    if (FEditGrid) {
        FEditGrid->ReleaseViews();
        delete FEditGrid;
        FEditGrid = nullptr;
    }
    FGridTable.reset();
}

// Refreshes the codes and shows them anew. The grid goes first, as its rows hold plain pointers
// into the collections being refreshed. If the refresh fails, the grid is still built, so the user
// keeps a view of the dictionary while the exception goes on to the caller.
void TMeth_EditDictionary::RebuildEditGrid()
{
    ReleaseEditGrid();
    try {
        if (FCurrentDic)
            FCurrentDic->REFRESH_CodesRuntimes();
    } catch (...) {
        BuildEditGrid();
        throw;
    }
    BuildEditGrid();
}

// Brings the open cell edit into the objects; true means the caller may go on. That includes a
// read-only dictionary and a missing grid, where nothing can be pending. False means an invalid
// cell, which gets the focus if showMessage is set; callers have to stop then, or they would work
// on old values.
bool TMeth_EditDictionary::PostPendingEdit(bool showMessage)
{
    if (!CanEditCurrentDictionary() || !FEditGrid)
        return true;
    if (FEditGrid->FocusedCellInvalid(0)) {
        if (showMessage)
            FEditGrid->FocusInvalidCell();
        return false;
    }
    FEditGrid->PostDataEdit();
    return true;
}

// Gives the object of the focused row if it is a code. BorlexTag has to hold a TW_Borlex object or
// null; the dynamic_cast then gives null for other kinds and for new rows without an object. The
// dictionary keeps ownership, so do not hold the result across a deletion or reload.
TWClass_DictionaryCode* TMeth_EditDictionary::FocusedCode() const
{
    if (!FEditGrid || !FDicRegItem || !FCurrentDic)
        return nullptr;
    const TWClass_Record* record = FEditGrid->FocusedRecord();
    return record ? dynamic_cast<TWClass_DictionaryCode*>(static_cast<TW_Borlex*>(record->BorlexTag))
                  : nullptr;
}

// Works like FocusedCode, and the same row can change its answer: once its first cell is renamed
// to "$X", it holds a parameter.
TWClass_DictionaryParam* TMeth_EditDictionary::FocusedParam() const
{
    if (!FEditGrid || !FDicRegItem || !FCurrentDic)
        return nullptr;
    const TWClass_Record* record = FEditGrid->FocusedRecord();
    return record ? dynamic_cast<TWClass_DictionaryParam*>(static_cast<TW_Borlex*>(record->BorlexTag))
                  : nullptr;
}

TWClass_DictionaryTypeParam* TMeth_EditDictionary::FocusedTypeParam() const
{
    if (!FEditGrid || !FDicRegItem || !FCurrentDic)
        return nullptr;
    const TWClass_Record* record = FEditGrid->FocusedRecord();
    return record ? dynamic_cast<TWClass_DictionaryTypeParam*>(static_cast<TW_Borlex*>(record->BorlexTag))
                  : nullptr;
}

// Sets the dictionary's flag alone. FDicRegChanged is set in SB_SettingsClick, so a save after
// plain code edits does not write the registration.
void TMeth_EditDictionary::MarkChanged()
{
    FDicChanged = true;
}

// Decides whether a cell may be edited, by the kind of row and the column. Where allow is not set,
// the grid's own answer stands.
void TMeth_EditDictionary::GridCanEditCell(TWClass_Record* record, int fieldIndex, bool& allow) const
{
    if (!FCurrentDic || !CanEditCurrentDictionary()) {
        allow = false;
        return;
    }
    const bool allowCodeChange = FCurrentDic->Description()->AllowCodeChange();
    const QString first = record ? record->GetValue(FieldCode) : QString();
    // An existing code: code, recoding and default text follow the dictionary's permission. The
    // language columns are not touched here, so translations stay editable even where codes are
    // fixed.
    if (KindOfFirstCell(first) == TRowKind::Code && !first.isEmpty()) {
        if (fieldIndex == FieldCode || fieldIndex == FieldCodeDB || fieldIndex == FieldDefaultLong)
            allow = allowCodeChange;
        return;
    }
    if (first.isEmpty() || KindOfFirstCell(first) == TRowKind::Code) {
        // A new row: only what makes it a row of its kind.
        allow = allowCodeChange && fieldIndex != FieldCodeDB;
        return;
    }
    if (fieldIndex == FieldCode || fieldIndex == FieldDefaultLong)
        allow = allowCodeChange;
    else if (fieldIndex == FieldCodeDB)
        allow = false;
    else
        allow = !first.startsWith(u"$TRNUMB"_s, Qt::CaseInsensitive) &&
                !first.startsWith(u"$TYP"_s, Qt::CaseInsensitive);
}

// Checks a cell text before the grid takes it. The dictionary's tests want a whole object, so the
// new value is put into the row's object for the test and the old one is put back afterwards; the
// real change comes with GridFieldContentChanged.
void TMeth_EditDictionary::GridCellValidate(TWClass_Record* record, int fieldIndex, const QString& cellText,
                                            TTW_ValidInfo& validInfo) const
{
    if (!FCurrentDic || !record)
        return;
    const QString text = WithoutTrailingBlanks(cellText);
    auto* tagged = static_cast<TW_Borlex*>(record->BorlexTag);
    if (fieldIndex == FieldCode) {
        // The kind comes from the new text, not from the object the row has now. A code renamed to
        // "$X" is therefore tested as a parameter.
        switch (KindOfFirstCell(text)) {
        case TRowKind::Code: {
            auto* code = dynamic_cast<TWClass_DictionaryCode*>(tagged);
            std::unique_ptr<TWClass_DictionaryCode> temporary;
            // A new row, or one that changes its kind, has no fitting object yet. A temporary one
            // takes its place for the test and is not added to the dictionary.
            if (!code) {
                temporary = TW_Borlex::CreateRoot<TWClass_DictionaryCode>();
                code = temporary.get();
            }
            const QString old = code->Code();
            code->SetCode(text);
            FCurrentDic->VALID_IsValidCode(code, validInfo);
            // The old code has to return whatever the test says, or a refused text would stay in
            // the dictionary.
            code->SetCode(old);
            break;
        }
        case TRowKind::TypeParam: {
            bool ok = false;
            const uint32_t number = TypeNumber(text, ok);
            if (!ok) {
                // Not a number: the cell stays in edit and the value is unchanged.
                validInfo.Refuse(nullptr, 6067);
                return;
            }
            auto* typeParam = dynamic_cast<TWClass_DictionaryTypeParam*>(tagged);
            std::unique_ptr<TWClass_DictionaryTypeParam> temporary;
            if (!typeParam) {
                temporary = TW_Borlex::CreateRoot<TWClass_DictionaryTypeParam>();
                typeParam = temporary.get();
            }
            const uint32_t old = typeParam->TypeID();
            typeParam->SetTypeID(number);
            FCurrentDic->VALID_IsValidTypeParam(typeParam, validInfo);
            typeParam->SetTypeID(old);
            break;
        }
        case TRowKind::Param: {
            auto* param = dynamic_cast<TWClass_DictionaryParam*>(tagged);
            std::unique_ptr<TWClass_DictionaryParam> temporary;
            if (!param) {
                temporary = TW_Borlex::CreateRoot<TWClass_DictionaryParam>();
                param = temporary.get();
            }
            const QString old = param->ParamName();
            param->SetParamName(text);
            FCurrentDic->VALID_IsValidParam(param, validInfo);
            param->SetParamName(old);
            break;
        }
        }
    } else if (fieldIndex == FieldCodeDB) {
        // Blanks at the end are cut before this test, so "AB " passes and "A B" is refused.
        if (text.contains(u' '))
            validInfo.Refuse(nullptr, 1801);
    } else if (fieldIndex == FieldDefaultLong) {
        // The default text must not be empty in a row of any kind; the test against other entries
        // below is for codes only.
        if (text.isEmpty()) {
            validInfo.Refuse(nullptr, 1769, true);
            return;
        }
        if (auto* code = dynamic_cast<TWClass_DictionaryCode*>(tagged)) {
            const QString old = code->DefaultLong();
            code->SetDefaultLong(text);
            FCurrentDic->VALID_IsValidDefaultLong(code, validInfo);
            code->SetDefaultLong(old);
        }
    }
}

// Reacts to an accepted cell change. A change in the first column takes effect at once, because it
// decides which object the row stands for. Other columns just set the flag here, and their texts
// reach the object in GridRecordPost.
void TMeth_EditDictionary::GridFieldContentChanged(TWClass_Record* record, int fieldIndex)
{
    if (!FCurrentDic || !record)
        return;
    if (fieldIndex != FieldCode) {
        MarkChanged();
        return;
    }
    const QString cell = record->GetValue(FieldCode);
    const QString text = WithoutTrailingBlanks(cell);
    auto* tagged = static_cast<TW_Borlex*>(record->BorlexTag);
    // The object a row shows changes with the kind its first cell gives.
    auto detach = [this, tagged] {
        if (!tagged)
            return;
        for (TW_Borlex* collection : std::initializer_list<TW_Borlex*>{
                 FCurrentDic->Codes(), FCurrentDic->Params(), FCurrentDic->TypeParams()}) {
            const qsizetype index = collection->IndexOf(tagged);
            if (index >= 0) {
                collection->AtFree(index);
                return;
            }
        }
    };
    switch (KindOfFirstCell(text)) {
    case TRowKind::Code: {
        auto* code = dynamic_cast<TWClass_DictionaryCode*>(tagged);
        // The row was new or of another kind, so it gets a new code. Its default text is built
        // from the cell, for example the caption followed by " [AB]", and goes into the record as
        // well, since GridCellValidate refuses an empty one.
        if (!code) {
            detach();
            code = FCurrentDic->Codes()->AddCode(text);
            const QString longText = LocalizedString(1799) + u" ["_s + cell + u']';
            code->SetDefaultLong(longText);
            record->SetValue(FieldDefaultLong, longText);
            record->BorlexTag = code;
        }
        code->SetCode(text);
        // The tree refers to codes by their text and has to follow a rename. FCodeBefore then
        // moves on, so renaming A to B and then to C is reported as A to B and B to C.
        if (FCurrentDic->DictionaryTree())
            FCurrentDic->DictionaryTree()->CodeChanged(FCodeBefore, text);
        FCodeBefore = text;
        break;
    }
    case TRowKind::TypeParam: {
        auto* typeParam = dynamic_cast<TWClass_DictionaryTypeParam*>(tagged);
        if (!typeParam) {
            detach();
            typeParam = FCurrentDic->TypeParams()->AddClassToCollection<TWClass_DictionaryTypeParam>();
            const QString name = LocalizedString(8613) + u" ["_s + cell + u']';
            typeParam->SetTypeName(name);
            record->SetValue(FieldDefaultLong, name);
            record->BorlexTag = typeParam;
        }
        bool ok = false;
        const uint32_t number = TypeNumber(text, ok);
        // Without a valid number the type keeps its former ID instead of becoming 0.
        if (ok)
            typeParam->SetTypeID(number);
        break;
    }
    case TRowKind::Param: {
        auto* param = dynamic_cast<TWClass_DictionaryParam*>(tagged);
        if (!param) {
            detach();
            param = FCurrentDic->Params()->AddClassToCollection<TWClass_DictionaryParam>();
            const QString content = LocalizedString(8613) + u" ["_s + cell + u']';
            param->SetDefaultContent(content);
            record->SetValue(FieldDefaultLong, content);
            record->BorlexTag = param;
        }
        param->SetParamName(text);
        break;
    }
    }
    MarkChanged();
    // The row may now stand for another kind of object, which needs other controls, and the number
    // of codes may have changed.
    RefreshCodePanel();
    SetControlText();
}

// Writes all cells of a posted row into its object. The first cell was handled by
// GridFieldContentChanged, which also chose the object; here the kind is taken from the object and
// not from the text.
void TMeth_EditDictionary::GridRecordPost(TWClass_Record* record)
{
    if (!FCurrentDic || !record || !FGridTable)
        return;
    auto* tagged = static_cast<TW_Borlex*>(record->BorlexTag);
    const int fieldCount = FGridTable->TableStructure()->FieldDefs()->Count();
    if (auto* code = dynamic_cast<TWClass_DictionaryCode*>(tagged)) {
        code->SetCode(WithoutTrailingBlanks(record->GetValue(FieldCode)));
        code->SetCodeDB(WithoutTrailingBlanks(record->GetValue(FieldCodeDB)));
        code->SetDefaultLong(WithoutTrailingBlanks(record->GetValue(FieldDefaultLong)));
        for (int field = FirstLanguageField; field < fieldCount; ++field) {
            const int32_t language = LanguageOfField(*FGridTable, field);
            const QString text = WithoutTrailingBlanks(record->GetValue(field));
            // An empty cell clears the text but keeps the entry, which also holds the norm, sign,
            // graphic and grammar of that language. No entry is created just to store an empty
            // text.
            if (text.isEmpty()) {
                if (TWClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(language))
                    def->SetLong(QString());
            } else {
                code->CodeDefs()->LanguageCodeDefNeeded(language)->SetLong(text);
            }
        }
    } else if (auto* typeParam = dynamic_cast<TWClass_DictionaryTypeParam*>(tagged)) {
        bool ok = false;
        const uint32_t number = TypeNumber(record->GetValue(FieldCode), ok);
        if (ok)
            typeParam->SetTypeID(number);
        typeParam->SetTypeName(WithoutTrailingBlanks(record->GetValue(FieldDefaultLong)));
    } else if (auto* param = dynamic_cast<TWClass_DictionaryParam*>(tagged)) {
        // Cuts blanks and then apostrophes at the end, so "m''" and "m' " both become "m". Blanks
        // that stood before the apostrophes are kept.
        auto contentOf = [](const QString& cell) {
            QString text = WithoutTrailingBlanks(cell);
            while (text.endsWith(u'\''))
                text.chop(1);
            return text;
        };
        param->SetParamName(WithoutTrailingBlanks(record->GetValue(FieldCode)));
        param->SetDefaultContent(contentOf(record->GetValue(FieldDefaultLong)));
        // A TRNUMB parameter has no texts by language; GridCanEditCell keeps these cells closed.
        if (!param->IsTRNUMBVar()) {
            for (int field = FirstLanguageField; field < fieldCount; ++field) {
                const int32_t language = LanguageOfField(*FGridTable, field);
                const QString text = contentOf(record->GetValue(field));
                TWClass_DictionaryParamDef* def = param->ParamDefs()->FindParamDef(language);
                if (text.isEmpty()) {
                    if (def)
                        def->SetContent(QString());
                } else {
                    param->ParamDefs()->LanguageParamDefNeeded(language)->SetContent(text);
                }
            }
        }
    } else {
        // A row without an object has nothing to store, so the dictionary is not marked as
        // changed.
        return;
    }
    MarkChanged();
    SetControlText();
}

// Removes the row's object from the dictionary before the grid drops the row. A refusal sets allow
// to false after a message; parameters and type parameters are not tested.
void TMeth_EditDictionary::GridBeforeDeleteRecord(TWClass_Record* record, bool& allow)
{
    if (!FCurrentDic || !record)
        return;
    auto* tagged = static_cast<TW_Borlex*>(record->BorlexTag);
    if (auto* code = dynamic_cast<TWClass_DictionaryCode*>(tagged)) {
        // The last code cannot be deleted, so a dictionary never loses all its codes in the grid.
        if (FCurrentDic->Codes()->Count() <= 1) {
            MessageBoxRes(1796, 1797, mtInformation);
            allow = false;
            return;
        }
        // A code that still has a node in the tree is kept, as the node would refer to a code that
        // no longer exists.
        if (FCurrentDic->TREE_GetTreeNodeByCode(code->Code())) {
            MessageBoxRes(5852, 1797, mtInformation);
            allow = false;
            return;
        }
    }
    if (tagged) {
        for (TW_Borlex* collection : std::initializer_list<TW_Borlex*>{
                 FCurrentDic->Codes(), FCurrentDic->Params(), FCurrentDic->TypeParams()}) {
            const qsizetype index = collection->IndexOf(tagged);
            if (index >= 0) {
                collection->AtFree(index);
                break;
            }
        }
        // The object is gone while the record still exists. With the tag cleared, the Focused
        // methods give null instead of following a dangling pointer.
        record->BorlexTag = nullptr;
    }
    allow = true;
    MarkChanged();
    SetControlText();
}

// Writes the dictionary, and the registration too if the settings were changed. The grid is
// released for the refresh and built again on success and on failure. Post the open cell before
// calling this. Exceptions go on to the caller.
void TMeth_EditDictionary::SaveCurrentDictionary()
{
    if (!CanEditCurrentDictionary() || !FCurrentDic)
        return;
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    ReleaseEditGrid();
    try {
        FCurrentDic->REFRESH_CodesRuntimes();
        registration->SaveDictionary(FDicRegItem->Descriptor(), registration->SyslibFolder());
        if (FDicRegChanged)
            registration->SaveDictionaryRegistration(true, false, registration->SyslibFolder());
        // Reached only after both writes went through. If one fails, the flags and the backup
        // stay, so the changes still count as unsaved and can be saved again or taken back.
        FDicChanged = false;
        FDicRegChanged = false;
        FDicRegBackup.reset();
    } catch (...) {
        BuildEditGrid();
        throw;
    }
    BuildEditGrid();
}

// Saves on behalf of the save button and reports the result. The success message follows the save
// inside the try block, so a failure shows the error alone. AskSaveChanges does not use this
// method and lets the exception through.
void TMeth_EditDictionary::DoFileSave()
{
    if (!FDicRegItem)
        return;
    try {
        SaveCurrentDictionary();
        MessageBoxResFmt(1872, {TWVariant(FDicRegItem->DisplayNameUILocalized())}, 2428, mtInformation);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
    SetControlStatus();
    SetControlText();
}

// Asks what to do with unsaved changes. True means the form may leave the dictionary: nothing was
// changed, it was saved, or the changes were dropped. Cancel gives false and leaves everything as
// it is.
bool TMeth_EditDictionary::AskSaveChanges()
{
    if (!FDicRegItem || !FDicChanged || !CanEditCurrentDictionary())
        return true;
    const int answer = MessageDialogResFmt(1760, {TWVariant(FDicRegItem->DisplayNameUILocalized())}, 1732,
                                           TMsgDlgButtons{mbYes, mbNo, mbCancel}, mbYes, mtConfirmation);
    if (answer == mrYes) {
        SaveCurrentDictionary();
        return true;
    }
    if (answer == mrNo) {
        // The edited dictionary is retired, never freed: other windows may still hold its codes.
        ReleaseEditGrid();
        TWClass_DictionaryRegistration* registration = DictionaryRegistration();
        // The order matters: the changed dictionary is unloaded, the saved settings return to the
        // item, and then the dictionary is loaded again, so loading already finds the old
        // settings.
        const QString descriptor = FDicRegItem->Descriptor();
        registration->UnLoadDictionary(descriptor);
        if (FDicRegBackup)
            FDicRegItem->AssignClass(FDicRegBackup.get());
        FDicRegBackup.reset();
        // Cleared before the reload, so that a failed load does not leave a pointer to the retired
        // dictionary.
        FCurrentDic = nullptr;
        FCurrentDic = registration->LoadDictionary(descriptor, nullptr);
        BuildEditGrid();
        FDicChanged = false;
        FDicRegChanged = false;
        return true;
    }
    return false;
}

// Called before another node replaces this one. Posting comes first because it can itself set
// FDicChanged. Without showMessage there is no question, and unsaved changes simply give false.
bool TMeth_EditDictionary::CanChangeNode(bool showMessage)
{
    if (!PostPendingEdit(showMessage))
        return false;
    if (!FDicChanged && !FDicRegChanged)
        return true;
    if (!showMessage)
        return false;
    // The form comes to the front first, so the user sees which dictionary the question is about.
    BringMeToFront();
    return AskSaveChanges();
}

// Lets go of the dictionary without saving or asking. The grid is released while the dictionary
// pointers are still set, and the base class comes last, when nothing here refers to the objects
// any more.
void TMeth_EditDictionary::ClearMethod()
{
    ReleaseEditGrid();
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    TBorlexMethodForm::ClearMethod();
}

// Does the same for a removed object: the grid's rows point into the dictionary and must not
// outlast the form's hold on it.
void TMeth_EditDictionary::RemoveObjFromMethod()
{
    ReleaseEditGrid();
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    TBorlexMethodForm::RemoveObjFromMethod();
}
