/*
 * Fills general data from the rows of a chosen file, either as new objects or into the objects of
 * a query. The file preview drives the import helper, whose column names fill one list; the field
 * list comes from object type definitions, and the user pairs the two into text lines of the form
 * FIELD=column. AcceptWOMClass sets the node and the mode that the field list, the button rules,
 * the run and the link file depend on. UpdateButtons decides whether a run is possible. Preview
 * and import share RunImport and differ in one flag.
 */
#include "import/ui/TMeth_Import_GeneralData.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "import/sources/TBorlexImportHelper.h"
#include "import/ui/TBorlexImportFilePreview.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethImportGeneralDataDetail {

constexpr uint16_t GdUiTextCaption = 4143;
constexpr uint16_t GdUiTextProtocol = 6634;
constexpr uint16_t GdUiTextChooseType = 4162;
constexpr uint16_t GdUiTextProceed = 5839;
constexpr uint16_t GdUiTextNoLongName = 4631;
const QString GdUiLinkSection = u"Object link"_s;
const QString GdUiColumnsSection = u"Import columns"_s;

// Splits the memo at line breaks and drops empty lines, so "A=1", a blank line and "B=2" give two
// entries. A line holding just spaces is not empty and stays. The button rules, the run and the
// saved file take their lines from here, so they agree on whether the memo holds anything.
QStringList GdUiMemoLines(const QPlainTextEdit& memo)
{
    QStringList lines = memo.toPlainText().split(u'\n');
    lines.removeAll(QString());
    return lines;
}

} // namespace TMethImportGeneralDataDetail

using namespace TMethImportGeneralDataDetail;

// The helper is made in the initialiser list because BuildWindow hands its raw pointer to the file
// preview. Ownership stays with the unique_ptr.
TMeth_Import_GeneralData::TMeth_Import_GeneralData(QWidget* parent)
    : TBorlexMethodForm(parent), FHelper(std::make_unique<TBorlexImportHelper>())
{
    setObjectName(u"Meth_Import_GeneralData"_s);
    setWindowTitle(LocalizedString(GdUiTextCaption));
    BuildWindow();
}

// Defined here and not in the header because the header just forward-declares TBorlexImportHelper,
// and unique_ptr needs the complete type to delete it.
TMeth_Import_GeneralData::~TMeth_Import_GeneralData() = default;

// Creates the controls first, then binds the file preview and connects the signals last. Setting
// up a control therefore calls no handler while a later member is still null.
void TMeth_Import_GeneralData::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    FLBHelp = new QLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    layout->addWidget(FLBHelp);
    FFilePreview = new TBorlexImportFilePreview(this, u"ImportGeneralData"_s, true);
    layout->addWidget(FFilePreview, 1);

    auto* lists = new QGridLayout();
    lists->addWidget(new QLabel(LocalizedStringColon(3564), this), 0, 0);
    FLBoxSourceFields = new QListWidget(this);
    FLBoxSourceFields->setObjectName(u"LBoxSourceFields"_s);
    lists->addWidget(FLBoxSourceFields, 1, 0, 3, 1);
    lists->addWidget(new QLabel(LocalizedStringColon(4139), this), 0, 1);
    FLVDestination = new QTreeWidget(this);
    FLVDestination->setObjectName(u"LVDestination"_s);
    FLVDestination->setHeaderLabels({LocalizedString(6301), LocalizedString(6947)});
    FLVDestination->setRootIsDecorated(false);
    // With sorting on, the rows move as their texts are set and whenever the user clicks a header.
    // "Automatic" reads the rows in the order shown, so this order also decides which of two
    // fields with the same caption it meets first.
    FLVDestination->setSortingEnabled(true);
    FLVDestination->sortByColumn(0, Qt::AscendingOrder);
    lists->addWidget(FLVDestination, 1, 1, 3, 1);

    auto* linkColumn = new QVBoxLayout();
    auto* linkRow = new QHBoxLayout();
    FBTObjectLink = TBorlexButton::AddToRow(this, *linkRow, u"BTObjectLink"_s, 4140, GlyphI_JoinGroups);
    FBTObjectLink->setText(LocalizedString(4140) + u" >"_s);
    FLBObjectLink = new QLabel(LocalizedStringColon(4140), this);
    linkRow->addWidget(FLBObjectLink);
    FEDObjectLink = new QLineEdit(this);
    FEDObjectLink->setObjectName(u"EDObjectLink"_s);
    linkRow->addWidget(FEDObjectLink, 1);
    linkColumn->addLayout(linkRow);
    auto* columnsRow = new QHBoxLayout();
    FBTImportColumns = TBorlexButton::AddToRow(this, *columnsRow, u"BTImportColumns"_s, 4141, GlyphI_JoinGroups);
    FBTImportColumns->setText(LocalizedString(4141) + u" >"_s);
    columnsRow->addWidget(new QLabel(LocalizedStringColon(4141), this));
    columnsRow->addStretch(1);
    linkColumn->addLayout(columnsRow);
    FMMImportColumns = new QPlainTextEdit(this);
    FMMImportColumns->setObjectName(u"MMImportColumns"_s);
    linkColumn->addWidget(FMMImportColumns, 1);
    auto* memoButtons = new QHBoxLayout();
    FBTAutomatic = TBorlexButton::AddToRow(this, *memoButtons, u"BTAutomatic"_s, 1038, GlyphI_CheckInput);
    FBTSave = TBorlexButton::AddToRow(this, *memoButtons, u"BTSave"_s, 1374, GlyphI_Save);
    FBTLoad = TBorlexButton::AddToRow(this, *memoButtons, u"BTLoad"_s, 1323, GlyphI_FileOpen);
    memoButtons->addStretch(1);
    linkColumn->addLayout(memoButtons);
    lists->addLayout(linkColumn, 1, 2, 3, 1);

    FObjectTypeArea = new QGroupBox(this);
    auto* typeLayout = new QVBoxLayout(FObjectTypeArea);
    typeLayout->addWidget(new QLabel(LocalizedString(4153), FObjectTypeArea));
    FCBObjectType = new QComboBox(FObjectTypeArea);
    FCBObjectType->setObjectName(u"CBObjectType"_s);
    typeLayout->addWidget(FCBObjectType);
    typeLayout->addWidget(new QLabel(LocalizedStringColon(5876), FObjectTypeArea));
    FRBSIUnits = new QRadioButton(LocalizedString(2822), FObjectTypeArea);
    FRBSIUnits->setObjectName(u"RBSIUnits"_s);
    // One of the two units must be checked from the start, because RunImport asks the US button
    // alone and takes anything else as SI.
    FRBSIUnits->setChecked(true);
    FRBUSUnits = new QRadioButton(LocalizedString(2823), FObjectTypeArea);
    FRBUSUnits->setObjectName(u"RBUSUnits"_s);
    typeLayout->addWidget(FRBSIUnits);
    typeLayout->addWidget(FRBUSUnits);
    typeLayout->addStretch(1);
    lists->addWidget(FObjectTypeArea, 1, 3, 3, 1);
    layout->addLayout(lists, 1);

    auto* bottom = new QHBoxLayout();
    TBorlexButton* help = TBorlexButton::AddToRow(this, *bottom, u"BTHelp"_s, 2684, GlyphI_Help);
    bottom->addStretch(1);
    FBTPreview = TBorlexButton::AddToRow(this, *bottom, u"BTPreview"_s, 7976, GlyphI_CheckInput);
    FBTImport = TBorlexButton::AddToRow(this, *bottom, u"BTImport"_s, 1688, GlyphI_StartWork);
    TBorlexButton* close = TBorlexButton::AddToRow(this, *bottom, u"BTClose"_s, 1659, GlyphI_PropClose);
    layout->addLayout(bottom);
    // findChildren sees the buttons that exist at this moment, so the loop has to stay behind the
    // creation of the last button. Without it, Return in an edit could press one of them.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    TBorlexImportFilePreview::TActions actions;
    // A new file starts on its first table if it has one; a file without tables leaves the table
    // selection alone.
    actions.OpenFile = [this](const QString& file) {
        FHelper->SetSelectedFile(file);
        if (!FHelper->TableNames().isEmpty())
            FHelper->SetSelectedTable(FHelper->TableNames().first());
    };
    actions.SelectTable = [this](const QString& table) { FHelper->SetSelectedTable(table); };
    actions.SetFirstLineHeader = [this](bool header) { FHelper->SetFirstLineHeader(header); };
    actions.SetDateFormat = [this](const QString& format) { FDateFormat = format; };
    // Refilling the list drops its current entry and changes its count, and both go into the
    // button rules, hence the order: list first, buttons second.
    actions.Changed = [this] {
        FillSourceList();
        UpdateButtons();
    };
    FFilePreview->Bind(FHelper.get(), std::move(actions));

    // Wraps a piece of work so that it runs through ApplicationRunGuarded. The returned lambda
    // takes no parameters, which lets one wrapper serve signals with different arguments, as Qt
    // drops the ones a slot does not take. The work is captured by value because this function has
    // long returned when a signal arrives.
    const auto guarded = [this](auto work) { return [this, work] { ApplicationRunGuarded(work); }; };
    connect(FCBObjectType, &QComboBox::currentIndexChanged, this, guarded([this] {
                FillDestinationList();
                UpdateButtons();
            }));
    connect(FLBoxSourceFields, &QListWidget::currentRowChanged, this, guarded([this] { UpdateButtons(); }));
    connect(FLVDestination, &QTreeWidget::currentItemChanged, this, guarded([this] { UpdateButtons(); }));
    connect(FEDObjectLink, &QLineEdit::textChanged, this, guarded([this] { UpdateButtons(); }));
    connect(FMMImportColumns, &QPlainTextEdit::textChanged, this, guarded([this] { UpdateButtons(); }));
    // The object link is a single pair, so setText replaces the former one, while the button for
    // the import columns appends a further line. The field's name is used, not its caption: field
    // DEPTH and column Tiefe give "DEPTH=Tiefe".
    connect(FBTObjectLink, &QPushButton::clicked, this,
            guarded([this] { FEDObjectLink->setText(SelectedField() + u'=' + SelectedColumn()); }));
    connect(FBTImportColumns, &QPushButton::clicked, this,
            guarded([this] { FMMImportColumns->appendPlainText(SelectedField() + u'=' + SelectedColumn()); }));
    // Both lists are copied before the first line is appended. That first append already makes the
    // memo non-empty and disables this button through textChanged; the loop still finishes.
    connect(FBTAutomatic, &QPushButton::clicked, this, guarded([this] {
                QStringList columns;
                for (int i = 0; i < FLBoxSourceFields->count(); ++i)
                    columns.append(FLBoxSourceFields->item(i)->text());
                std::vector<std::pair<QString, QString>> fields;
                for (int i = 0; i < FLVDestination->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* item = FLVDestination->topLevelItem(i);
                    fields.push_back({item->text(0), item->text(1)});
                }
                for (const QString& line : AutomaticLines(columns, fields))
                    FMMImportColumns->appendPlainText(line);
            }));
    connect(FBTSave, &QPushButton::clicked, this, guarded([this] { SaveLinkFile(); }));
    connect(FBTLoad, &QPushButton::clicked, this, guarded([this] { LoadLinkFile(); }));
    connect(FBTPreview, &QPushButton::clicked, this, guarded([this] { RunImport(true); }));
    connect(FBTImport, &QPushButton::clicked, this, guarded([this] { RunImport(false); }));
    connect(help, &QPushButton::clicked, this, guarded([this] { CallHelp(); }));
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
}

// Takes the node and chooses the mode: a node that can supply an executed query means updating its
// objects, any other means new objects. A node without a database is refused before a control is
// touched. FMode has to be set before FillDestinationList and UpdateButtons, since both read it.
bool TMeth_Import_GeneralData::AcceptWOMClass()
{
    FNode = ReadImportNodeTarget(WOMClass());
    if (!FNode.Database)
        return false;
    FMode = FNode.ExecutedQuery ? ImportGenData_UpdateObjects : ImportGenData_NewObjects;
    const bool update = FMode == ImportGenData_UpdateObjects;
    FObjectTypeArea->setVisible(!update);
    FLBObjectLink->setVisible(update);
    FEDObjectLink->setVisible(update);
    FBTObjectLink->setVisible(update);
    FLBHelp->setText(LocalizedString(update ? 4150 : 4161) + u' ' + LocalizedString(4151) + u' ' +
                     LocalizedString(4152));
    // Clearing and filling the combo box would raise currentIndexChanged and rebuild the field
    // list for passing states. The signals are held back and the two follow-up calls are made once
    // at the end.
    FCBObjectType->blockSignals(true);
    FCBObjectType->clear();
    if (!update) {
        for (const auto& entry : ImportObjectTypeEntries(false))
            FCBObjectType->addItem(entry.first);
        // Adding the first entry to an empty combo box selects it. Going back to -1 leaves the
        // choice of the type to the user; until then RunImport asks for one instead of running.
        FCBObjectType->setCurrentIndex(-1);
    }
    FCBObjectType->blockSignals(false);
    FillDestinationList();
    UpdateButtons();
    return true;
}

// Gives at most one line per source column. A field whose name equals the upper-cased column wins;
// otherwise the first field whose caption equals the column exactly is taken. With the fields
// Depth/DEPTH and Remark/NOTE, the columns "depth", "Remark" and "X" give "DEPTH=DEPTH",
// "NOTE=REMARK" and nothing for X. The column side is written in upper case in both cases.
QStringList TMeth_Import_GeneralData::AutomaticLines(const QStringList& sourceColumns,
                                                     const std::vector<std::pair<QString, QString>>& destinationFields)
{
    QStringList lines;
    for (const QString& column : sourceColumns) {
        const QString upper = column.toUpper();
        bool byName = false;
        QString byCaption;
        for (const auto& [caption, name] : destinationFields) {
            if (name == upper)
                byName = true;
            if (byCaption.isEmpty() && caption == column)
                byCaption = name;
        }
        if (byName)
            lines.append(upper + u'=' + upper);
        else if (!byCaption.isEmpty())
            lines.append(byCaption + u'=' + upper);
    }
    return lines;
}

// The list is emptied first, so without import data it stays empty and the pairing buttons are
// disabled.
void TMeth_Import_GeneralData::FillSourceList()
{
    FLBoxSourceFields->clear();
    QStringList names;
    if (FHelper->HasImportData())
        FHelper->GetSourceFieldNames(names);
    FLBoxSourceFields->addItems(names);
}

// Updating uses the definitions of the node's own database with an empty type; new objects use the
// system definitions and the type in the last brackets of the chosen entry. If the type or the
// definitions are missing, the list stays empty, as it was cleared at the start.
void TMeth_Import_GeneralData::FillDestinationList()
{
    FLVDestination->clear();
    const TWClass_ObjectTypeDefinitions* definitions = nullptr;
    QString type;
    if (FMode == ImportGenData_UpdateObjects) {
        definitions = FNode.Database && FNode.Database->WDODatabase() ? FNode.Database->WDODatabase()->DatabaseOTD()
                                                                      : nullptr;
    } else {
        definitions = SystemObjectTypeDefinitions();
        type = ImportTextInLastBrackets(FCBObjectType->currentText());
        if (type.isEmpty())
            return;
    }
    if (!definitions)
        return;
    for (const QString& line : ImportGeneralDataFieldLines(*definitions, type)) {
        // The caption is cut at the last " [", so brackets inside a caption survive: "Depth [m]
        // [DEPTH]" leaves "Depth [m]" as the caption. A line without such a bracket gives -1, for
        // which left() returns the whole line.
        const qsizetype open = line.lastIndexOf(u" ["_s);
        auto* item = new QTreeWidgetItem(FLVDestination);
        item->setText(0, line.left(open));
        item->setText(1, ImportTextInLastBrackets(line));
    }
}

// Returns the field name from the second column, as the lines need it, or an empty string if no
// row is current. The pairing buttons are enabled only while both lists have a current entry.
QString TMeth_Import_GeneralData::SelectedField() const
{
    const QTreeWidgetItem* item = FLVDestination->currentItem();
    return item ? item->text(1) : QString();
}

QString TMeth_Import_GeneralData::SelectedColumn() const
{
    const QListWidgetItem* item = FLBoxSourceFields->currentItem();
    return item ? item->text() : QString();
}

// Works out every button state afresh from the controls, so it can be called after any change and
// in any order.
void TMeth_Import_GeneralData::UpdateButtons()
{
    const bool update = FMode == ImportGenData_UpdateObjects;
    const bool lists = FLBoxSourceFields->currentItem() && FLVDestination->currentItem();
    FBTObjectLink->setEnabled(lists);
    FBTImportColumns->setEnabled(lists);
    const bool memo = !GdUiMemoLines(*FMMImportColumns).isEmpty();
    // "Automatic" is offered for an empty memo only, so its lines are not mixed with ones already
    // entered.
    FBTAutomatic->setEnabled(!memo && FLBoxSourceFields->count() > 0 && FLVDestination->topLevelItemCount() > 0);
    // New objects need no object link, so the condition counts as met there. A missing object type
    // does not disable the import; RunImport reports it with a message.
    const bool link = !update || !FEDObjectLink->text().trimmed().isEmpty();
    FBTImport->setEnabled(FHelper->HasImportData() && memo && link);
    FBTPreview->setEnabled(FBTImport->isEnabled());
    // Saving asks for no import data: a set of links can be stored while no file is loaded.
    FBTSave->setEnabled(memo && link);
}

TImportGenDataRows TMeth_Import_GeneralData::ImportRows() const
{
    return ImportGenDataRowsOf(*FHelper);
}

// The format describes dates written as text. Access and dBase tables, the latter also used by
// shape files, have a date type of their own, so an empty format is passed for them.
QString TMeth_Import_GeneralData::ImportDateFormat() const
{
    const TBorlexImportFileType type = FHelper->SelectedFileType();
    if (type == wift_mdb || type == wift_dbf || type == wift_shp)
        return QString();
    return FDateFormat;
}

// Runs the preview or the import with the same rows and lines and then shows the protocol. Without
// a database or rows it returns silently.
void TMeth_Import_GeneralData::RunImport(bool previewOnly)
{
    const TImportGenDataRows rows = ImportRows();
    if (!FNode.Database || rows.Rows.empty())
        return;
    QStringList protocol;
    TWClass_QueryMethod_ImportGeneralData method(*FNode.Database);
    const QStringList lines = GdUiMemoLines(*FMMImportColumns);
    if (FMode == ImportGenData_UpdateObjects) {
        // The query is fetched at the moment of the run and not kept from AcceptWOMClass. If it is
        // null or not executed, the method is not called and the protocol gets no lines from it.
        TWClass_WQQuery* query = FNode.ExecutedQuery ? FNode.ExecutedQuery() : nullptr;
        if (query && query->IsExecuted())
            method.ExecuteUpdateObjects(*query, previewOnly, protocol, lines, ImportDateFormat(),
                                        FEDObjectLink->text().trimmed(), rows);
    } else {
        const QString type = ImportTextInLastBrackets(FCBObjectType->currentText());
        if (type.isEmpty()) {
            MessageBoxRes(GdUiTextChooseType, GdUiTextCaption, mtInformation);
            return;
        }
        // Must be set before the method runs. Only an explicit Yes returns true, and No is the
        // preset answer.
        method.ConfirmWithoutLongName = [] {
            return MessageDialogText(LocalizedString(GdUiTextNoLongName) + u'\n' + LocalizedString(GdUiTextProceed),
                                     LocalizedString(GdUiTextCaption), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                     mtConfirmation) == mrYes;
        };
        auto group = ImportNewObjectsGroup();
        // The new objects are collected in a group of their own that this function owns. The first
        // lambda tells whether the group holds objects, the second does the work. Both capture
        // local variables by reference, so they must not be kept beyond this call.
        ImportRunAndShow(FNode, type, group.get(), [&] { return group->ObjectCount() > 0; }, [&] {
            method.ExecuteImportNewObjects(*group, previewOnly, protocol, FRBUSUnits->isChecked() ? 2 : 1, type,
                                           FNode.ProjectID, ImportDateFormat(), lines, rows);
        });
    }
    ShowProtocolList(protocol, LocalizedString(GdUiTextProtocol), LocalizedStringColon(GdUiTextProtocol), 800, 600,
                     LocalizedString(2773));
}

// Writes the memo lines and, when updating, the object link, into two sections that LoadLinkFile
// reads under the same names. Cancelling the dialog writes nothing.
void TMeth_Import_GeneralData::SaveLinkFile()
{
    QString file;
    if (!ExecuteSaveFileDialog(u"*.ini|*.ini"_s, file, u"ImportGeneralData"_s))
        return;
    TExtIniFile ini(file);
    if (FMode == ImportGenData_UpdateObjects)
        ini.WriteSectionValues(GdUiLinkSection, FEDObjectLink->text().trimmed());
    ini.WriteSectionValues(GdUiColumnsSection, GdUiMemoLines(*FMMImportColumns));
}

// Replaces the memo rather than adding to it, and touches the object link when updating only. No
// call of UpdateButtons is needed, because changing either text raises textChanged.
void TMeth_Import_GeneralData::LoadLinkFile()
{
    QString file;
    if (!ExecuteOpenFileDialog(u"*.ini|*.ini"_s, file, u"ImportGeneralData"_s))
        return;
    TExtIniFile ini(file);
    QStringList lines;
    ini.ReadSectionValues(GdUiColumnsSection, lines);
    FMMImportColumns->setPlainText(lines.join(u'\n'));
    if (FMode == ImportGenData_UpdateObjects)
        FEDObjectLink->setText(ini.ReadSectionFirstLine(GdUiLinkSection));
}
