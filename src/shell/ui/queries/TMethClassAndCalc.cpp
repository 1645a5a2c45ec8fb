/*
 * Runs checks, replacements and calculations over the objects found by an already executed object
 * query. AcceptWOMClass binds the window to a node and fills the lists; then each choice of a
 * method shows one panel, and each change of table or field refreshes what depends on it. Proceed
 * validates the entries, fetches the executed query and hands it to the command for the chosen
 * method. Commands that yield a new query pass it to Register, which stores it and shows it in the
 * folder. The selected method code steers nearly every step, and FGaugeCaption carries its title
 * into messages and protocols.
 */
#include "shell/ui/queries/TMethClassAndCalc.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "editor/objecteditor/ui/TDlgDSCalc.h"
#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/ui/TDlgQueryCode.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "foundation/text/TBorlexStringList.h"
#include "queries/commands/TW_QueryMethod_CalcDataSequences.h"
#include "queries/commands/TW_QueryMethod_CalcLayerSumTables.h"
#include "queries/commands/TW_QueryMethod_CalcNEN.h"
#include "queries/commands/TW_QueryMethod_LayerQuery.h"
#include "queries/commands/TW_QueryMethod_SearchAndReplace.h"
#include "queries/commands/TW_QueryMethod_ValidateLayerData.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/objecttypes/TLTO_BuildTableListOptions.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "foundation/model/TW_StringList.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

#include <QListWidget>

using namespace Qt::StringLiterals;

namespace TMethClassAndCalcDetail {

// These text ids are resolved by LocalizedString or by the message functions. Several are also
// stored in FGaugeCaption by MethodChanged, so one id can serve as method name, message title and
// protocol title.
constexpr uint16_t TextTitle = 2542;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextSearchAndReplace = 1692;
constexpr uint16_t TextSyntaxControl = 2187;
constexpr uint16_t TextLayerQueries = 4084;
constexpr uint16_t TextNEN = 2265;
constexpr uint16_t TextLayerSummary = 5904;
constexpr uint16_t TextProtocolHeader = 1653;
constexpr uint16_t TextCalculatingSequences = 3525;
constexpr uint16_t TextTemplates = 12720;
constexpr uint16_t TextMethodExecuted = 2862;
// Applied twice: as the length limit of both name fields and again in Proceed, which cuts the
// trimmed name to 34 characters. Change both uses together by changing this value.
constexpr int ResultNameLength = 34;
// The panel area begins here, to the right of the method list. The list takes 232 - 16 = 216
// pixels from x = 8, which leaves a gap of 8 before the panels.
constexpr int PanelX = 232;
constexpr int PanelWidth = 420;
// Panels start at y = 8 and so end at 338, just above the button row at 350. A taller panel would
// run under the buttons.
constexpr int PanelHeight = 330;
// The scratch field of the general-data mask that takes the search term.
constexpr char16_t SearchField[] = u"$%Searchfor$";
// The search term that matches only empty entries.
constexpr char16_t EmptyEntries[] = u"* *";
// Equal to the top of the plain search edit, since the mask takes the place of the plain search
// and replace controls. With its height of 110 it ends at 286, inside the panel.
constexpr int MaskAreaTop = 176;
// "dd.mm.yyyy hh:nn:ss:zzz".
constexpr int32_t DateSearchLength = 23;
constexpr int MaskAreaHeight = 110;

// A date typed day.month.year written "dd.mm.yyyy" and checked by the field; false with the
// field's message when it is no date the field takes.
bool CheckedDate(const TWClass_FieldDef& field, QString& value, QString& errorText)
{
    // No date: the field refuses the text as typed.
    const QString normalized = Ext_NormalizeDateText(value, u"dd.mm.yyyy"_s, u'.');
    // The normalised text goes back into the caller's string, so a typed date reaches the search
    // or replacement in the written form. It stays there even if the field then refuses it.
    if (!normalized.isEmpty())
        value = normalized;
    return field.CheckValue(value, errorText);
}

// A date or timestamp field: its terms are typed and checked as dates.
bool IsDateLike(const TWClass_FieldDef& field) { return field.IsDateField() || field.IsTimeStampField(); }

QString OperationLine(uint16_t operationText)
{
    return LocalizedString(TextLayerQueries) + u' ' + LocalizedString(operationText);
}

// Every panel gets the same position and size, so they lie on top of each other. They start hidden
// because a visible child would appear together with the window; MethodChanged later shows the one
// it needs.
QWidget* NewPanel(QWidget* parent, const QString& name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(PanelX, 8, PanelWidth, PanelHeight);
    panel->hide();
    return panel;
}

TBorlexComboBox* PlaceList(QWidget* parent, const QString& name, int y)
{
    auto* list = new TBorlexComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(0, y, PanelWidth, 24);
    return list;
}

// A term that opens a single quote without closing it gets its closing quote.
QString ClosedQuote(const QString& term)
{
    // A lone quote both starts and ends with a quote, so only the size test makes it count as
    // open. Thus 'ab becomes 'ab' and a single ' becomes '', while 'ab' and ab' stay as they are.
    if (term.startsWith(u'\'') && (term.size() == 1 || !term.endsWith(u'\'')))
        return term + u'\'';
    return term;
}

} // namespace TMethClassAndCalcDetail

using namespace TMethClassAndCalcDetail;

TMethClassAndCalc::TMethClassAndCalc(QWidget* parent) : TBorlexMethodForm(parent)
{
    // The width is 232 + 420 + 8 = 660: the list area, one panel and a right margin.
    resize(PanelX + PanelWidth + 8, 390);
    FMethods = new QListWidget(this);
    FMethods->setObjectName(u"LBMethods"_s);
    FMethods->setGeometry(8, 8, PanelX - 16, PanelHeight);
    connect(FMethods, &QListWidget::currentRowChanged, this,
            [this] { ApplicationRunGuarded([this] { MethodChanged(); }); });
    // The buttons do not exist yet while the panels are built, and UpdateProceed uses FBtnProceed
    // without a null test. BuildPanels must therefore not change a control after connecting it to
    // a handler that ends there.
    BuildPanels();
    constexpr int ButtonY = 350;
    FBtnProceed = PlaceQueryButton(this, u"BtnProceed"_s, 4680, GlyphI_Play, 4680, PanelX, ButtonY, 130);
    FBtnClose = PlaceQueryButton(this, u"BtnClose"_s, 1659, GlyphI_CancelWork, 1659, PanelX + 140, ButtonY, 130);
    FButtonHelp = PlaceQueryButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 2684, PanelX + 280, ButtonY, 130);
    // Pressing Enter in the dialog now starts the selected method, as long as UpdateProceed has
    // left the button enabled.
    FBtnProceed->setDefault(true);
    connect(FBtnProceed, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { Proceed(); }); });
    connect(FBtnClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Members are destroyed before the base class deletes child widgets. Left to Qt, the mask editor
// would outlive the mask, the record and the structure it was given, so it has to be removed here
// explicitly.
TMethClassAndCalc::~TMethClassAndCalc()
{
    // The mask editor shows the scratch record by the mask: it goes first.
    FreeGeneralDataMask();
}

// Creates all seven panels once, whatever the node offers. Most lists stay empty here:
// AcceptWOMClass fills those that depend only on the node, and the method handlers fill the rest.
void TMethClassAndCalc::BuildPanels()
{
    FPanelSyntax = NewPanel(this, u"PanelSyntax"_s);
    PlaceQueryText(FPanelSyntax, u"LBSyntax"_s, LocalizedString(2543), 0, 0, PanelWidth, 80);

    FPanelReplace = NewPanel(this, u"PanelReplace"_s);
    FReplaceDescription = PlaceQueryText(FPanelReplace, u"LBReplace"_s, QString(), 0, 0, PanelWidth, 60);
    PlaceQueryLabel(FPanelReplace, u"LBTables"_s, LocalizedString(1946), 0, 66);
    FTables = PlaceList(FPanelReplace, u"CBTables"_s, 86);
    PlaceQueryLabel(FPanelReplace, u"LBFields"_s, LocalizedString(2178), 0, 120);
    FFields = PlaceList(FPanelReplace, u"CBFields"_s, 140);
    FSearchLabel = PlaceQueryLabel(FPanelReplace, u"LBSearch"_s, LocalizedString(1693), 0, 180);
    FSearch = PlaceQueryEdit(FPanelReplace, u"EDSearch"_s, 160, 176, PanelWidth - 160);
    FReplaceLabel = PlaceQueryLabel(FPanelReplace, u"LBReplaceWith"_s, LocalizedString(1694), 0, 212);
    FReplace = PlaceQueryEdit(FPanelReplace, u"EDReplace"_s, 160, 208, PanelWidth - 160);
    // Shares its place with the plain search and replace controls, and only one of the two sets is
    // shown. MethodChanged hides the plain controls for general data, and FreeGeneralDataMask
    // hides this area for layer data.
    FMaskArea = new QWidget(FPanelReplace);
    FMaskArea->setObjectName(u"PanelMask"_s);
    FMaskArea->setGeometry(0, MaskAreaTop, PanelWidth, MaskAreaHeight);
    FMaskArea->hide();
    connect(FTables, &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { TableChanged(); }); });
    connect(FFields, &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { FieldChanged(); }); });

    FPanelNEN = NewPanel(this, u"PanelNEN"_s);
    PlaceQueryText(FPanelNEN, u"LBNEN"_s, LocalizedString(2547), 0, 0, PanelWidth, 60);
    PlaceQueryText(FPanelNEN, u"LBNENWarning"_s, LocalizedString(2268), 0, 70, PanelWidth, 60);

    FPanelSingle = NewPanel(this, u"PanelSingle"_s);
    PlaceQueryText(FPanelSingle, u"LBSingle"_s, LocalizedString(4415), 0, 0, PanelWidth, 60);
    PlaceQueryLabel(FPanelSingle, u"LBSingleFields"_s, LocalizedString(2178), 0, 66);
    FSingleFields = PlaceList(FPanelSingle, u"CBSingleField"_s, 86);
    PlaceQueryLabel(FPanelSingle, u"LBCode"_s, LocalizedString(4115), 0, 120);
    // The edit is 420 - 24 - 2 = 394 pixels wide and the list button starts at 396, which leaves a
    // gap of two pixels.
    constexpr int ButtonWidth = 24;
    FCode = new TBorlexButtonEdit(FPanelSingle);
    FCode->setObjectName(u"EDCode"_s);
    FCode->setGeometry(0, 140, PanelWidth - ButtonWidth - 2, 24);
    FCode->SetCodeSearchButton();
    FCode->SetButtonHint(LocalizedString(1747));
    // The lookup works on a copy of the text. The edit is written only when the call reports
    // success, so giving up the choice leaves the typed codes untouched.
    FCode->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] {
            QString text = FCode->text();
            if (AppendDictionaryCodeToEdit(FSWLQDictionary, text))
                FCode->setText(text);
        });
    };
    FBtnResultList = new TBorlexButton(FPanelSingle);
    FBtnResultList->setObjectName(u"BTResult"_s);
    FBtnResultList->setIcon(GlyphButtonIcon(GlyphI_Search));
    FBtnResultList->setToolTip(LocalizedString(5932));
    FBtnResultList->setGeometry(PanelWidth - ButtonWidth, 140, ButtonWidth, 24);
    // FSWLQDictionary follows the chosen field and is null for a field without a dictionary, so it
    // is tested at the time of the click rather than captured when connecting.
    connect(FBtnResultList, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (FSWLQDictionary)
                ShowDictionaryCodeMatchesForEdit(FSWLQDictionary, *FCode);
        });
    });
    PlaceQueryLabel(FPanelSingle, u"LBSingleName"_s, LocalizedString(4435), 0, 176);
    FSingleName = PlaceQueryEdit(FPanelSingle, u"EDSingleName"_s, 0, 196, PanelWidth, ResultNameLength);
    FSingleQuery = PlaceQueryCheckBox(FPanelSingle, u"CKSingleQuery"_s, LocalizedString(4434), 0, 230, PanelWidth);
    // By default a single condition also creates a query for its result. The matching box on the
    // layer query panel has no fixed default; MethodChanged sets it for each method.
    FSingleQuery->setChecked(true);
    connect(FSingleFields, &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { SingleFieldChanged(); }); });
    // Typing counts at once: clearing the codes disables Proceed and the first visible character
    // enables it, provided a field is selected.
    connect(FCode, &QLineEdit::textChanged, this, [this] { UpdateProceed(); });

    FPanelLayerQuery = NewPanel(this, u"PanelLayerQuery"_s);
    PlaceQueryText(FPanelLayerQuery, u"LBLayerQuery"_s, LocalizedString(4415), 0, 0, PanelWidth, 60);
    PlaceQueryLabel(FPanelLayerQuery, u"LBLayerQueries"_s, LocalizedString(TextLayerQueries), 0, 66);
    FLayerQueries = PlaceList(FPanelLayerQuery, u"CBLayerQueries"_s, 86);
    FOperationLabel = PlaceQueryLabel(FPanelLayerQuery, u"LBOperations"_s, QString(), 0, 120);
    FOperations = PlaceList(FPanelLayerQuery, u"CBOperations"_s, 140);
    PlaceQueryLabel(FPanelLayerQuery, u"LBLayerName"_s, LocalizedString(4435), 0, 176);
    FLayerName = PlaceQueryEdit(FPanelLayerQuery, u"EDLayerName"_s, 0, 196, PanelWidth, ResultNameLength);
    FLayerQuery = PlaceQueryCheckBox(FPanelLayerQuery, u"CKLayerQuery"_s, LocalizedString(4434), 0, 230, PanelWidth);
    connect(FLayerQueries, &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { LayerQueryFileChanged(); }); });
    connect(FOperations, &QComboBox::currentIndexChanged, this, [this] { UpdateProceed(); });

    FPanelHint = NewPanel(this, u"PanelHint"_s);
    PlaceQueryText(FPanelHint, u"LBHint"_s, LocalizedString(5905) + u"\n\n"_s + LocalizedString(5906), 0, 0,
                   PanelWidth, 120);

    FPanelTemplates = NewPanel(this, u"PanelTemplates"_s);
    PlaceQueryLabel(FPanelTemplates, u"LBTemplateText"_s, LocalizedString(TextTemplates), 0, 0);
    FTemplates = new QListWidget(FPanelTemplates);
    FTemplates->setObjectName(u"LBTemplates"_s);
    FTemplates->setGeometry(0, 20, PanelWidth, PanelHeight - 20);
    connect(FTemplates, &QListWidget::itemSelectionChanged, this, [this] { UpdateProceed(); });
}

void TMethClassAndCalc::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TextTitle));
}

int32_t TMethClassAndCalc::GetHelpID() const
{
    // The help page depends on the selected row, so it has to be asked for at the time of the
    // call. With no row selected, SelectedCode falls back to the syntax check and the general page
    // is used.
    return SelectedCode() == mcSingleCondition ? 1688 : 155;
}

// Returns null until AcceptWOMClass has stored a node, and also when there is no physical database
// behind it. Callers must cope with null; the lists then simply stay empty.
const TWClass_ObjectTypeDefinitions* TMethClassAndCalc::Definitions() const
{
    TPJO_Database* physical = FNode ? FNode->Physical() : nullptr;
    return physical ? physical->DatabaseOTD() : nullptr;
}

bool TMethClassAndCalc::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    QString pool;
    // The candidate is tested in a local adapter and moved into FNode only after it passes, so a
    // refused node leaves the window's state alone. Proceed and the Run methods rely on this test
    // when they use Database() and Physical() without checking again.
    if (adapter->Kind() != TWQ_CommandNode::TKind::ObjectQuery || !adapter->Database() || !adapter->Physical() ||
        !adapter->Definitions(pool))
        return false;
    FNode = std::move(adapter);
    FProject = FNode->ProjectID();
    const TWClass_ObjectTypeDefinitions* definitions = Definitions();
    // Without definitions this is empty. TableChanged and SingleFieldChanged test for that before
    // they use it, because an empty descriptor would otherwise match too much.
    FGDDesc = definitions ? definitions->GetObjectGroundDescriptionStructureDescriptor() : QString();

    // Adding the first item to an empty combo box selects it and emits a change signal. Blocking
    // it keeps LayerQueryFileChanged from running before the method list has been filled.
    FLayerQueries->blockSignals(true);
    FLayerQueries->clear();
    if (TSVQ_LayerQueries* registry = SVQ_LayerQueries()) {
        QStringList files;
        // The layer query files are optional for this window. If reading them throws a standard
        // exception, even a partly filled list is dropped and the other methods remain usable.
        try {
            registry->GetLayerQueries();
            registry->GetLayerQueriesList(files);
        } catch (const std::exception&) {
            files.clear();
        }
        FLayerQueries->addItems(files);
    }
    FLayerQueries->blockSignals(false);

    FSingleFields->blockSignals(true);
    FSingleFields->clear();
    if (definitions) {
        TBorlexStringList fields;
        definitions->GetLayerQueryFields(fields);
        for (int i = 0; i < fields.Count(); ++i)
            FSingleFields->addItem(fields.Strings(i));
    }
    // Undoes the automatic selection of the first item, so the user has to pick a field. Until
    // then UpdateProceed keeps the single condition disabled.
    FSingleFields->setCurrentIndex(-1);
    FSingleFields->blockSignals(false);

    FillDataseqCalculationList(*FTemplates);
    FillMethods();
    FMethods->setCurrentRow(0);
    // Setting row 0 already triggers this through the signal, but not when that row was current
    // before. The direct call covers that case, and a second run does no harm because
    // MethodChanged sets everything afresh.
    MethodChanged();
    return true;
}

// Row i of the visible list and entry i of AVMethods always describe the same method here. Because
// some methods depend on the definitions, a row number alone means nothing: if none of the
// optional ones is offered, row 3 is mcCalcDataSequences.
void TMethClassAndCalc::FillMethods()
{
    AVMethods.clear();
    FMethods->clear();
    const auto add = [this](uint8_t code, const QString& text) {
        // The code goes in before the text, so a signal raised by adding the item already finds
        // its code.
        AVMethods.push_back(code);
        FMethods->addItem(text);
    };
    const TWClass_ObjectTypeDefinitions* definitions = Definitions();
    add(mcSyntaxCheck, LocalizedString(TextInputControl));
    add(mcReplaceLayerData, LocalizedString(6194));
    add(mcReplaceGeneralData, LocalizedString(6195));
    // The layer summary is offered only if the definitions contain at least one calculated table
    // of this type; without one there would be nothing for it to fill.
    if (definitions && definitions->CountTables(MakeTableTypeSet({2}),
                                                TLTO_BuildTableListOption::lbtlo_onlyCalculatedTables) > 0)
        add(mcLayerSummary, LocalizedString(TextLayerSummary));
    if (definitions && definitions->HasWLQTypes()) {
        add(mcSingleCondition, OperationLine(4085));
        add(mcClassification, OperationLine(4392));
        add(mcGeneralisation, OperationLine(4522));
        add(mcSequence, OperationLine(4466));
        add(mcCalculation, OperationLine(4523));
    }
    if (definitions && definitions->FindObjectType(u"NLBSGRCL"_s))
        add(mcNEN, LocalizedString(TextNEN));
    // Offered for every node. If the template list is empty, nothing can be selected there and
    // Proceed stays disabled.
    add(mcCalcDataSequences, LocalizedString(2171) + u' ' + LocalizedString(TextCalculatingSequences));
}

QString TMethClassAndCalc::SelectedFieldName() const
{
    // List lines carry a readable name followed by the key in brackets. For a line such as "Name
    // [KEY]" this yields KEY, and an empty selection yields an empty name that callers must
    // reject.
    return Ext_LastBracketContent(FFields->currentText(), u'[', u']');
}

uint8_t TMethClassAndCalc::SelectedCode() const
{
    const int row = FMethods ? FMethods->currentRow() : -1;
    // The upper bound matters while the lists are rebuilt: FillMethods empties AVMethods first, so
    // a signal from clearing the widget can arrive with a row that has no code any more. Such a
    // row counts as the syntax check.
    return row >= 0 && row < static_cast<int>(AVMethods.size()) ? AVMethods[static_cast<size_t>(row)]
                                                                 : mcSyntaxCheck;
}

// Hides all panels first, then sets the title and shows one panel, so no trace of the previous
// method stays visible. Each branch must set FGaugeCaption, as later messages take their title
// from it.
void TMethClassAndCalc::MethodChanged()
{
    const uint8_t code = SelectedCode();
    for (QWidget* panel :
         {FPanelSyntax, FPanelReplace, FPanelNEN, FPanelSingle, FPanelLayerQuery, FPanelHint, FPanelTemplates})
        panel->hide();
    switch (code) {
    case mcSyntaxCheck:
        FGaugeCaption = TextInputControl;
        FPanelSyntax->show();
        break;
    case mcReplaceLayerData:
    case mcReplaceGeneralData: {
        const bool generalData = code == mcReplaceGeneralData;
        FGaugeCaption = TextSearchAndReplace;
        FReplaceDescription->SetCaption(LocalizedString(generalData ? 6193 : 2545));
        // General data take their terms in the mask, which follows the field.
        for (QWidget* plain : std::initializer_list<QWidget*>{FSearchLabel, FSearch, FReplaceLabel, FReplace})
            plain->setVisible(!generalData);
        // Filling the tables runs on through TableChanged to FieldChanged, which reads the method
        // code again. That chain builds the mask when changing to general data and removes it when
        // changing back.
        if (generalData)
            FillTables({1});
        else
            FillTables({2, 18, 19});
        FPanelReplace->show();
        break;
    }
    case mcNEN:
        FGaugeCaption = TextNEN;
        FPanelNEN->show();
        break;
    case mcSingleCondition:
        FGaugeCaption = TextLayerQueries;
        FPanelSingle->show();
        break;
    case mcClassification:
    case mcGeneralisation:
    case mcSequence:
    case mcCalculation: {
        // Indexed by the distance from mcClassification, so the four codes must stay consecutive
        // and in this order. The third one, mcSequence, gives index 2 and the text 4466.
        // LayerQueryFileChanged and Proceed depend on the same order.
        static constexpr uint16_t Labels[] = {4392, 4522, 4466, 4523};
        FGaugeCaption = TextLayerQueries;
        FOperationLabel->SetCaption(LocalizedString(Labels[code - mcClassification]));
        FOperationLabel->adjustSize();
        // The four methods share this panel, so a name typed for one must not carry over as the
        // result name of another.
        FLayerName->clear();
        FLayerQuery->setChecked(code == mcCalculation);
        // One file holds different operations for each kind, so the list has to be read again even
        // though the selected file is the same.
        LayerQueryFileChanged();
        FPanelLayerQuery->show();
        break;
    }
    case mcLayerSummary:
        FGaugeCaption = TextLayerSummary;
        FPanelHint->show();
        break;
    case mcCalcDataSequences:
        FGaugeCaption = TextCalculatingSequences;
        FPanelTemplates->show();
        break;
    default:
        break;
    }
    // Runs last, because the panels above have just changed the selections it looks at.
    UpdateProceed();
}

void TMethClassAndCalc::FillTables(std::initializer_list<uint16_t> tableTypes)
{
    // Filling the list would fire TableChanged at the first item, with the rest still to come.
    // Blocked, the handler runs once at the end, also for an empty list, where it clears what the
    // old table left behind.
    FTables->blockSignals(true);
    FTables->clear();
    if (const TWClass_ObjectTypeDefinitions* definitions = Definitions()) {
        TBorlexStringList tables;
        definitions->AddTableNames(tables, MakeTableTypeSet(tableTypes), QString(),
                                   TLTO_BuildTableListOption::lbtlo_UGL_AddDescriptionTypes);
        for (int i = 0; i < tables.Count(); ++i)
            FTables->addItem(tables.Strings(i));
    }
    FTables->setCurrentIndex(FTables->count() > 0 ? 0 : -1);
    FTables->blockSignals(false);
    TableChanged();
}

void TMethClassAndCalc::TableChanged()
{
    const QString key = Ext_LastBracketContent(FTables->currentText(), u'[', u']');
    // An entry for one type of the ground description has its descriptor, a colon and the type.
    // With a descriptor BASE, the key "BASE:T1" gives FTabDesc "BASE" for finding the structure,
    // and FTabDescFull keeps "BASE:T1" for the replacement itself.
    if (!FGDDesc.isEmpty() && key.startsWith(FGDDesc + u':')) {
        FTabDesc = FGDDesc;
        FTabDescFull = key;
    } else {
        FTabDesc = key;
        FTabDescFull = key;
    }
    // The fields belong to the old table, so they go before the lookup. If no structure is found
    // below, the list stays empty and Proceed refuses to replace.
    FFields->clear();
    const TWClass_ObjectTypeDefinitions* definitions = Definitions();
    const TWClass_TableStructure* structure =
        definitions && !FTabDesc.isEmpty() ? definitions->TableStructureByDescriptor(FTabDesc) : nullptr;
    // The leading fields are kept out of the choice. Type 1 starts at index 2; for another table
    // whose depth field has index 3, the list starts at 4.
    if (structure && structure->Description()) {
        // General data from the third field on, other tables after their depth field.
        const qsizetype start = structure->Description()->Tab_Type() == 1 ? 2 : structure->GetDepthToFldNr() + 1;
        TBorlexStringList fields;
        definitions->GetFieldNamesExt(FTabDesc, fields, start, TLTO_BuildFieldListOptions());
        for (int i = 0; i < fields.Count(); ++i)
            FFields->addItem(fields.Strings(i));
    }
    FFields->blockSignals(true);
    FFields->setCurrentIndex(FFields->count() > 0 ? 0 : -1);
    FFields->blockSignals(false);
    // Called directly because the index may be unchanged although the table is a different one. It
    // also removes the old mask when the new table offers no field.
    FieldChanged();
}

// Returns to the state without a mask and may be called when none exists. The order is fixed: the
// editor goes before everything it shows, and the pointer to the record is cleared before the
// table that owns the record.
void TMethClassAndCalc::FreeGeneralDataMask()
{
    // Deleted at once rather than through deleteLater, since the objects it works on are released
    // in the next lines.
    delete FEditNote;
    FEditNote = nullptr;
    FDummyRecord = nullptr;
    FDummyTable.reset();
    FMask.reset();
    FWorkStruc.reset();
    if (FMaskArea)
        FMaskArea->hide();
}

void TMethClassAndCalc::FieldChanged()
{
    // The old mask is bound to the previous field, so it is removed for every method and built
    // again only where general data are replaced.
    FreeGeneralDataMask();
    if (SelectedCode() == mcReplaceGeneralData)
        BuildGeneralDataMask();
}

void TMethClassAndCalc::BuildGeneralDataMask()
{
    const TWClass_ObjectTypeDefinitions* definitions = Definitions();
    const TWClass_TableStructure* structure =
        definitions && !FTabDesc.isEmpty() ? definitions->TableStructureByDescriptor(FTabDesc) : nullptr;
    const QString fieldName = SelectedFieldName();
    // Leaving here means that no editor exists. GeneralDataTerms then returns false and Proceed
    // stops without a search.
    if (!structure || !structure->Description() || structure->Description()->Tab_Type() != 1 || fieldName.isEmpty())
        return;
    // The definitions' structure is shared and read-only here, so the window works on a copy. The
    // scratch search field is added to that copy and never reaches the real table.
    FWorkStruc = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    FWorkStruc->AssignClass(structure);
    TWClass_FieldDefs* fields = FWorkStruc->FieldDefs();
    TWClass_FieldDef* field = fields ? fields->FindFieldDef(fieldName) : nullptr;
    if (!field) {
        FWorkStruc.reset();
        return;
    }
    const QString searchField = QString::fromUtf16(SearchField);
    if (!fields->FindFieldDef(searchField)) {
        // A date's search term is typed as a date (with its time for a timestamp), however short
        // the stored form is.
        const bool date = IsDateLike(*field);
        // A date field always gets 23 characters. Other fields use their own length but at least
        // 1, so a field defined with length 0 still gets a search field that can take a character.
        const int32_t length = date ? DateSearchLength : std::max<int32_t>(field->Field_Len(), 1);
        fields->AddTextFieldDef(searchField, length, LocalizedString(1693));
    }
    // Fields added above may have moved the chosen one.
    field = fields->FindFieldDef(fieldName);

    FMask = TW_Borlex::CreateRoot<TWClass_Mask>();
    FMask->MaskType = gmaskt_SearchAndReplace;
    FMask->SetDescriptor(FTabDesc);
    FMask->SetWidth(static_cast<int16_t>(FMaskArea->width()));
    FMask->SetHeight(static_cast<int16_t>(FMaskArea->height()));
    auto* page = FMask->MaskPages()->AddClassToCollection<TWClass_MaskPage>();
    page->CaptionLocalizeStrings()->SetString(gstr_english, LocalizedString(TextSearchAndReplace));
    TWClass_MaskItems* items = page->MaskItems();
    // With an area of 420 pixels the edits are 230 wide. They start at 170 and end at 400, which
    // leaves a margin of 20.
    const int editWidth = FMaskArea->width() - 190;
    // Adds one label and one edit bound to a field of the record, without validation. The edit is
    // returned so the caller can tighten the validation for the value to be written.
    const auto addLine = [&](int top, uint16_t labelText, const QString& boundField) {
        auto* label = items->AddClassToCollection<TWClass_MaskItem_Label>();
        label->Position()->SetBounds(10, top, 150, 20);
        label->LabelLocalizeStrings()->SetString(gstr_english, LocalizedString(labelText));
        auto* edit = items->AddClassToCollection<TWClass_MaskItem_Edit>();
        edit->Position()->SetBounds(170, top, editWidth, 20);
        edit->SetFieldName(boundField);
        edit->SetEnabled(true);
        edit->SetValidationType(VNoV);
        return edit;
    };
    // The search line keeps its missing validation on purpose: terms with * or ? must be accepted
    // here, though they would be no dictionary code or date.
    addLine(5, 1693, searchField);
    TWClass_MaskItem_Edit* replace = addLine(35, 1694, fieldName);
    // The new value is entered as the field takes it: one code of its dictionary, a date, or text.
    if (field->Field_Dic_Used() && !field->Field_Dic().isEmpty()) {
        // The dictionary is requested before the edit is set to validate against it. Without a
        // registration this step is skipped and the mask is still built.
        if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
            registration->TryLoadDictionary(field->Field_Dic(), nullptr);
        replace->SetValidationType(VDictV);
        replace->EditValidDictionary()->SetDictionaryInputType(TVQC_Single);
    } else if (IsDateLike(*field)) {
        replace->SetValidationType(VPxPV);
    }

    // A throwaway table with a single record receives the typed values. The record belongs to the
    // table, so FDummyRecord is only borrowed and must be cleared whenever the table goes.
    FDummyTable = TW_Borlex::CreateRoot<TWClass_Table>();
    FDummyTable->TableStructure()->AssignClass(FWorkStruc.get());
    FDummyRecord = FDummyTable->AppendRecord();
    FMaskArea->show();
    // The editor is given plain pointers to the mask, the record and the structure. All three must
    // stay alive and unchanged in place until FreeGeneralDataMask has deleted it.
    FEditNote = TBorlexMaskEditor::CreateBorlexPanelDS(FMaskArea, false, true, FMask.get(), FTabDesc, FDummyRecord,
                                                       FWorkStruc.get());
    FEditNote->setObjectName(u"EditNote"_s);
    FEditNote->show();
}

// Fetches both terms from the mask and returns false if there is no mask or an entry is refused.
// On false the two strings may already be filled, so the caller must not use them.
bool TMethClassAndCalc::GeneralDataTerms(QString& toSearch, QString& toReplace)
{
    if (!FEditNote || !FDummyRecord || !FWorkStruc)
        return false;
    TMaskEditorController& controller = FEditNote->Controller();
    if (!controller.CheckSyntax(false))
        return false;
    // The values are read from the record below, not from the edits, so pending input has to be
    // posted first. Otherwise the last thing typed could be missing.
    controller.PostDataEdit();
    const QString fieldName = SelectedFieldName();
    toSearch = FDummyRecord->GetValue(QString::fromUtf16(SearchField));
    toReplace = FDummyRecord->GetValue(fieldName);
    const TWClass_FieldDef* field = FWorkStruc->FieldDefs()->FindFieldDef(fieldName);
    // The replacement is checked in full, since it will be stored. The search term is checked only
    // if it is a complete date: an empty one or a pattern such as *.05.2020 passes through as
    // typed.
    if (field && IsDateLike(*field)) {
        QString errorText;
        if (!CheckedDate(*field, toReplace, errorText)) {
            MessageBoxText(errorText, LocalizedString(6299), mtError);
            return false;
        }
        if (!toSearch.isEmpty() && !toSearch.contains(u'*') && !toSearch.contains(u'?') &&
            !CheckedDate(*field, toSearch, errorText)) {
            MessageBoxText(errorText, LocalizedString(6299), mtError);
            return false;
        }
    }
    return true;
}

TWClass_Dictionary* TMethClassAndCalc::SingleFieldDictionary() const
{
    const TWClass_ObjectTypeDefinitions* definitions = Definitions();
    // The result depends on FSWLQField and, for a field with an object type, on FSWLQLocType. Both
    // must be set before the call, as SingleFieldChanged does.
    if (!definitions || FSWLQField.isEmpty())
        return nullptr;
    // A field without object type belongs to the ground description.
    const bool ground = !Ext_LastBracketContent(FSingleFields->currentText(), u'[', u']').contains(u'.');
    const QString table = ground ? FGDDesc : definitions->GetLayerQueryTableDescriptor(FSWLQLocType);
    if (table.isEmpty())
        return nullptr;
    // Returns null if there is no dictionary or the object found is of another class; the lookup
    // buttons are then disabled.
    return dynamic_cast<TWClass_Dictionary*>(definitions->GetFieldDictionary(table, FSWLQField));
}

void TMethClassAndCalc::SingleFieldChanged()
{
    const QString line = FSingleFields->currentText();
    const QString key = Ext_LastBracketContent(line, u'[', u']');
    // The dot parts object type and field: "T1.CODE" gives the type T1 and the field CODE. A key
    // without a dot is a field of the ground description and needs its type looked up.
    const qsizetype dot = key.indexOf(u'.');
    FSWLQLocType.clear();
    FSWLQField.clear();
    if (dot < 0) {
        // A field of the ground description.
        const TWClass_ObjectTypeDefinitions* definitions = Definitions();
        const TWClass_ObjectTypes* types = definitions ? definitions->ObjectTypes() : nullptr;
        // The loop stops at the first object type whose tables include the ground description,
        // because the type is then no longer empty. If none does, the type stays empty.
        for (qsizetype i = 0; types && !FGDDesc.isEmpty() && i < types->Count() && FSWLQLocType.isEmpty(); ++i) {
            const TWClass_ObjectType* type = types->ObjectType(i);
            if (type && type->TableNames() && type->TableNames()->IndexOfString(FGDDesc, true) >= 0)
                FSWLQLocType = type->Descriptor();
        }
        FSWLQField = key;
    } else {
        FSWLQLocType = key.left(dot);
        FSWLQField = key.mid(dot + 1);
    }
    // Comes after both parts are set, because SingleFieldDictionary reads them. An empty selection
    // leads to null rather than a dictionary left over from the previous field.
    FSWLQDictionary = key.isEmpty() ? nullptr : SingleFieldDictionary();
    FCode->Button()->setEnabled(FSWLQDictionary != nullptr);
    FBtnResultList->setEnabled(FSWLQDictionary != nullptr);
    UpdateProceed();
}

// Lists the operations of the chosen file that fit the current method. The list is emptied first,
// so each early return leaves it empty and Proceed disabled instead of offering operations of
// another file or kind.
void TMethClassAndCalc::LayerQueryFileChanged()
{
    FOperations->clear();
    const uint8_t code = SelectedCode();
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    if (!registry || code < mcClassification || code > mcCalculation || FLayerQueries->currentIndex() < 0) {
        UpdateProceed();
        return;
    }
    // In the order of the method codes from mcClassification on. The range test above keeps the
    // index between 0 and 3.
    static constexpr TSVQ_Operation Kinds[] = {TSVQ_Operation::wlqo_class, TSVQ_Operation::wlqo_general,
                                               TSVQ_Operation::wlqo_abfolge, TSVQ_Operation::wlqo_calculation};
    QStringList operations;
    // Calculations are limited to those with the normal basis, while the other three kinds take
    // every basis.
    registry->GetOperations(FLayerQueries->currentText(), Kinds[code - mcClassification],
                            code == mcCalculation ? TSVQ_CalculationBasis::qlcb_normal : TSVQ_CalculationBasis::qlcb_all,
                            operations);
    FOperations->addItems(operations);
    FOperations->setCurrentIndex(operations.isEmpty() ? -1 : 0);
    UpdateProceed();
}

void TMethClassAndCalc::UpdateProceed()
{
    const uint8_t code = SelectedCode();
    // Methods not named below need no entry to start, or report a missing one by message in
    // Proceed. The result name is handled that way too, so an empty name does not disable the
    // button.
    bool enabled = true;
    if (code >= mcClassification && code <= mcCalculation)
        enabled = FOperations->currentIndex() >= 0 && !FOperations->currentText().trimmed().isEmpty();
    else if (code == mcSingleCondition)
        enabled = FSingleFields->currentIndex() >= 0 && !FCode->text().trimmed().isEmpty();
    else if (code == mcCalcDataSequences)
        enabled = SelectedDataseqCalculation(*FTemplates) != nullptr;
    FBtnProceed->setEnabled(enabled);
}

// Checks go from cheap to costly: the entries, the read-only state of the project, the result
// name, and only then the executed query. Each failed check ends the call before a command has
// run, so nothing has been changed by then.
void TMethClassAndCalc::Proceed()
{
    if (!FNode)
        return;
    const uint8_t code = SelectedCode();
    QString toSearch;
    QString toReplace;
    if (code == mcReplaceLayerData) {
        if (FFields->currentIndex() < 0)
            return;
        // Only blanks at the end are cut; leading ones remain part of the term. An empty search is
        // refused, whereas an empty replacement is allowed.
        toSearch = Ext_TrimRightBlanks(FSearch->text());
        if (toSearch.isEmpty()) {
            MessageBoxRes(1696, TextInputControl, mtWarning);
            return;
        }
        toReplace = ClosedQuote(Ext_TrimRightBlanks(FReplace->text()));
        toSearch = ClosedQuote(toSearch);
    } else if (code == mcReplaceGeneralData) {
        if (FFields->currentIndex() < 0 || !GeneralDataTerms(toSearch, toReplace))
            return;
    }
    // Applies to all methods, including the syntax check, which stores a query when it finds
    // faults.
    if (FNode->Database()->PROJECT_IsReadOnly(FProject)) {
        MessageBoxRes(2624, FGaugeCaption, mtInformation);
        return;
    }
    QString resultName;
    if (code >= mcClassification && code <= mcCalculation) {
        resultName = Ext_TrimRightBlanks(FLayerName->text()).left(ResultNameLength);
        if (resultName.isEmpty()) {
            MessageBoxRes(4431, FGaugeCaption, mtInformation);
            return;
        }
    } else if (code == mcSingleCondition) {
        // The codes are meant for the field's dictionary, so a field without one cannot be used
        // for a single condition.
        if (!FSWLQDictionary)
            return;
        if (FCode->text().contains(u':')) {
            MessageBoxRes(4449, TextInputControl, mtWarning);
            return;
        }
        resultName = Ext_TrimRightBlanks(FSingleName->text()).left(ResultNameLength);
        if (resultName.isEmpty()) {
            MessageBoxRes(4431, FGaugeCaption, mtInformation);
            return;
        }
    }
    TWClass_WQQuery* query = FNode->ExecutedQuery();
    if (!query || !query->IsExecuted())
        return;

    switch (code) {
    case mcSyntaxCheck:
        RunSyntaxCheck(*query);
        break;
    case mcReplaceLayerData:
        RunReplace(*query, false, toSearch, toReplace);
        break;
    case mcReplaceGeneralData:
        // A bare * is confirmed first, and so is an empty term below; any answer but Yes ends the
        // run before a value is changed.
        if (toSearch == u"*"_s &&
            MessageDialogRes(6191, TextInputControl, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return;
        // The command needs a pattern, so a confirmed empty term is turned into the one for empty
        // entries. RunReplace turns it back for the protocol.
        if (toSearch.isEmpty()) {
            if (MessageDialogRes(6199, TextInputControl, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
                return;
            toSearch = QString::fromUtf16(EmptyEntries);
        }
        // The other open windows show the new values.
        if (RunReplace(*query, true, toSearch, toReplace) > 0)
            ObjDataChanged();
        break;
    case mcNEN: {
        bool cancelled = false;
        TWClass_QueryMethod_CalcNEN().Execute(*FNode->Physical(), FNode->Database(), *query, cancelled);
        if (!cancelled)
            MessageBoxRes(2267, TextNEN, mtInformation);
        break;
    }
    case mcSingleCondition: {
        // This layer query exists only in memory and only for this run. It must live until
        // RunLayerQuery returns, which takes it by reference.
        auto layerQuery = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        const QString codes = Ext_TrimRightBlanks(FCode->text());
        // Builds the readable condition: the text before the last bracket, a localised word and
        // the codes in quotes. From "Colour [T1.COL]" and the codes AB come Colour, that word and
        // 'AB'.
        FSWLQFieldL = Ext_TrimRightBlanks(FSingleFields->currentText().left(FSingleFields->currentText().lastIndexOf(u'['))) +
                      u' ' + LocalizedString(4433) + u" '"_s + codes + u'\'';
        layerQuery->SetObjectTypeDesc(FSWLQLocType);
        layerQuery->MakeSingleClausel(FSWLQLocType, IBorlexSignLibraries::Current().DefaultSignTable(), FSWLQField,
                                      FSWLQFieldL, codes, 0, 0, 0xFFFFFFu);
        // The operation built above is passed with id 1 and kind 0. No group of problem objects is
        // stored for it, unlike for the operations from a file.
        RunLayerQuery(*query, *layerQuery, 1, 0, 1, false, FSingleQuery->isChecked(), resultName, false);
        break;
    }
    case mcClassification:
    case mcGeneralisation:
    case mcSequence:
    case mcCalculation: {
        TSVQ_LayerQueries* registry = SVQ_LayerQueries();
        if (!registry)
            return;
        // The registry hands out a plain pointer, which is not released here. It can be null if
        // the file cannot be loaded, and this is tested together with the id.
        TWClass_SVQ_LayerQuery* layerQuery =
            registry->LoadLayerQuery(registry->GetIndexFileName(FLayerQueries->currentText()));
        bool ok = false;
        const int32_t id = Ext_LastBracketContent(FOperations->currentText(), u'[', u']').toInt(&ok);
        // The id must fit 16 bits before it is narrowed. Without the test, 70000 would turn into
        // 4464 and could pick a different operation.
        if (!layerQuery || !ok || id < 0 || id > 0xFFFF)
            return;
        const auto operationID = static_cast<uint16_t>(id);
        // Each kind has its own lookup, and the id has to be found in the one that fits the
        // method. If the loaded file lacks it, nothing is run.
        const bool exists = code == mcClassification   ? layerQuery->FindClassification(operationID) != nullptr
                            : code == mcGeneralisation ? layerQuery->FindGeneralisation(operationID) != nullptr
                            : code == mcSequence       ? layerQuery->FindProfileType(operationID) != nullptr
                                                       : layerQuery->FindCalculation(operationID) != nullptr;
        if (exists)
            RunLayerQuery(*query, *layerQuery, id, static_cast<uint8_t>(code - mcClassification), 0, true,
                          FLayerQuery->isChecked(), resultName, code == mcCalculation);
        break;
    }
    case mcLayerSummary: {
        bool cancelled = false;
        TWClass_QueryMethod_CalcLayerSumTables().Execute(*FNode->Physical(), FNode->Database(), *query, cancelled);
        if (!cancelled)
            MessageBoxRes(2267, TextLayerSummary, mtInformation);
        break;
    }
    case mcCalcDataSequences:
        // The selection is read again here and may be null, in which case nothing happens.
        if (const TWClass_DataseqCalculation* calculation = SelectedDataseqCalculation(*FTemplates))
            RunCalcDataSequences(*query, *calculation);
        break;
    default:
        break;
    }
}

// Creates an empty group query that the caller owns. It becomes visible to the user only through
// Register; otherwise it vanishes with the caller's pointer. The time in its name keeps the groups
// of repeated runs apart.
std::unique_ptr<TWClass_WQQuery> TMethClassAndCalc::NewGroup(uint16_t nameText) const
{
    auto group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    group->SetQueryResultType(wqqrt_loc);
    group->SetQueryExecuteType(wqqet_group);
    group->SetQueryType(wqwqt_User);
    group->SetQueryName(LocalizedString(nameText) + u' ' + Ext_DateTimeToStrLocal(Ext_NowDateTime()));
    return group;
}

void TMethClassAndCalc::Register(const TWClass_WQQuery& query)
{
    QString pool;
    // This call also fills pool, which the next step needs, so it has to come first.
    TPJO_PrjDefs* definitions = FNode->Definitions(pool);
    if (!definitions)
        return;
    // The pool is the project's id, or that of the database's own definitions.
    TPJO_PrjDefObj* definition = FNode->Physical()->PRJDEF_AddQuery(query, pool, *definitions);
    if (!definition)
        return;
    // The query is already stored at this point. Without a folder only the new node in the tree is
    // missing.
    if (TWQ_CommandNode* folder = FNode->Folder())
        folder->ShowNewQueryNode(*definition);
}

// The command collects faulty objects in the group and returns their number. Only a number other
// than zero stores the group and makes the result true, so a run without findings leaves no empty
// query behind.
bool TMethClassAndCalc::RunSyntaxCheck(TWClass_WQQuery& query)
{
    std::unique_ptr<TWClass_WQQuery> group = NewGroup(1859);
    bool cancelled = false;
    const int32_t faulty = TWClass_QueryMethod_ValidateLayerData().Execute(*FNode->Physical(), FNode->Database(),
                                                                           query, nullptr, *group, cancelled);
    if (faulty == 0) {
        MessageBoxRes(1642, TextSyntaxControl, mtInformation);
        return false;
    }
    Register(*group);
    MessageBoxResFmt(2541, {static_cast<long long>(faulty), group->QueryName()}, TextSyntaxControl, mtInformation);
    return true;
}

// Returns the number of replacements, which Proceed uses to decide whether other windows need to
// be told. A table that cannot be resolved gives 0 without a protocol.
int32_t TMethClassAndCalc::RunReplace(TWClass_WQQuery& query, bool generalData, const QString& toSearch,
                                      const QString& toReplace)
{
    const TWClass_ObjectTypeDefinitions* definitions = Definitions();
    if (!definitions || !definitions->TableStructureByDescriptor(FTabDesc))
        return 0;
    const QString field = SelectedFieldName();
    int32_t readOnly = 0;
    QStringList changed;
    bool cancelled = false;
    // General data pass the bare table descriptor, layer data the full one with a possible type
    // after the colon. The variables readOnly, changed and cancelled are filled by the call and
    // feed the protocol.
    const int32_t count = TWClass_QueryMethod_SearchAndReplace().Execute(
        *FNode->Physical(), FNode->Database(), query, generalData, readOnly, changed,
        generalData ? MakeTableTypeSet({1}) : MakeTableTypeSet({1, 2, 18, 19}), toReplace, toSearch, field,
        generalData ? FTabDesc : FTabDescFull, cancelled);
    // The search for empty entries reads as an empty term.
    const QString shown = generalData && toSearch == QString::fromUtf16(EmptyEntries) ? QString() : toSearch;
    QStringList protocol{LocalizedStringFmt(2188, {static_cast<long long>(count), shown})};
    // The line about read-only objects appears only if there were some, so a run without them has
    // a shorter protocol.
    if (readOnly > 0)
        protocol.append(LocalizedStringFmt(2625, {static_cast<long long>(readOnly)}));
    protocol.append(QString(60, u'_'));
    protocol.append(generalData ? u" "_s : QString());
    protocol.append(changed);
    ShowProtocolList(protocol, LocalizedString(FGaugeCaption), LocalizedString(TextProtocolHeader), 0, 0, QString());
    return count;
}

// Serves both the single condition and the operations from a file. The flags decide what is kept
// besides the result itself: withProblemGroup allows the group of problem objects, createQuery
// adds a query that finds the result again.
void TMethClassAndCalc::RunLayerQuery(TWClass_WQQuery& query, TWClass_SVQ_LayerQuery& layerQuery, int32_t operationID,
                                      uint8_t kind, int32_t options, bool withProblemGroup, bool createQuery,
                                      const QString& resultName, bool calculation)
{
    std::unique_ptr<TWClass_WQQuery> group = NewGroup(4416);
    // The execution's definition is one of the database's own, where the manager finds it.
    TPJO_PrjDefs* definitions = &FNode->Physical()->DatabaseDEF();
    // Filled by the command with the id of the new result. It starts at 0, which therefore means
    // that no result was produced.
    uint16_t wlqID = 0;
    bool cancelled = false;
    const int32_t problems = TWClass_QueryMethod_LayerQuery().Execute(
        *FNode->Physical(), FNode->Database(), query, wlqID, options, resultName, group.get(), operationID,
        static_cast<TSVQ_Operation>(kind), layerQuery, *definitions, cancelled);
    // A cancelled run leaves nothing behind and has nothing to report.
    if (wlqID == 0)
        return;
    QStringList protocol{LocalizedStringFmt(4418, {static_cast<long long>(wlqID)})};
    // The group is handed to the command in every case but stored only if it was asked for and
    // holds something.
    if (withProblemGroup && problems > 0) {
        Register(*group);
        protocol.append(QString());
        protocol.append(LocalizedStringFmt(4417, {static_cast<long long>(problems), group->QueryName()}));
    }
    if (createQuery) {
        auto result = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        result->SetQueryResultType(wqqrt_loc);
        result->SetQueryType(wqwqt_User);
        result->InitWLQQuery(wlqID, !calculation);
        // The id in brackets keeps results with equal names apart: the name Sand and the id 12
        // give "Sand [12]".
        result->SetQueryName(resultName + u" ["_s + QString::number(wlqID) + u']');
        Register(*result);
        protocol.append(QString());
        protocol.append(LocalizedStringFmt(calculation ? 4549 : 4432, {result->QueryName()}));
    }
    ShowProtocolList(protocol, LocalizedString(FGaugeCaption), LocalizedString(TextProtocolHeader), 0, 0, QString());
}

void TMethClassAndCalc::RunCalcDataSequences(TWClass_WQQuery& query, const TWClass_DataseqCalculation& calculation)
{
    bool cancelled = false;
    // An empty layout series is passed, so the calculation works from the selected template alone.
    TWClass_QueryMethod_CalcDataSequences().Execute(*FNode->Physical(), FNode->Database(), query, calculation,
                                                    TWClass_QueryMethod_CalcDataSequences::LayoutSeries(), cancelled);
    // Also after a cancel: the objects calculated until then stay saved.
    MessageBoxRes(TextMethodExecuted, TextCalculatingSequences, mtInformation);
}

// Fills the window with sample content and needs no node. It writes the method list itself,
// because FillMethods would offer what the definitions allow.
void TMethClassAndCalc::SetHelpCtrlClassMode(int32_t helpCtrlClassMode)
{
    AVMethods.clear();
    FMethods->clear();
    if (helpCtrlClassMode == 1) {
        AVMethods.push_back(mcSingleCondition);
        FMethods->addItem(OperationLine(4085));
        // Selecting the row runs MethodChanged through the signal and brings up the single
        // condition panel, so no further call is needed.
        FMethods->setCurrentRow(0);
        return;
    }
    AVMethods = {mcSyntaxCheck, mcReplaceLayerData};
    FMethods->addItems({LocalizedString(TextInputControl), LocalizedString(TextSearchAndReplace)});
    FMethods->setCurrentRow(1);
    // Must follow the row selection above: that runs FillTables, which empties the table list when
    // there are no definitions, and the sample entry would be lost.
    FTables->clear();
    FTables->addItem(LocalizedString(1158));
    // Comes after the table entry, because adding that one fires TableChanged, which clears the
    // fields.
    FFields->clear();
    FFields->addItem(LocalizedString(1822));
    FSearch->setText(u"qx"_s);
    FReplace->setText(u"qw"_s);
}
