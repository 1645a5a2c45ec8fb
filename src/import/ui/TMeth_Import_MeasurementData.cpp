/*
 * Guides an import of measurement data through four pages: data source, measuring-point links,
 * parameter links and execution. The controller holds the job, and the pages merely show it and
 * pass changes on, so a page is refilled from the controller after each change. AcceptWOMClass
 * creates the controller, LoadWOMClass binds the controls to it, and ShowPage brings a page up to
 * date when it is opened. FInSetup marks the times when code fills the controls, so that their
 * signals do not write back into the job. After a run the protocol replaces the preview and locks
 * the options until the page is left.
 */
#include "import/ui/TMeth_Import_MeasurementData.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_RunThen.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_Number.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TDlgInputNameSimple.h"
#include "import/sources/TBorlexImportHelper.h"
#include "import/ui/TBorlexImportFilePreview.h"
#include "import/ui/TDlg_BorlexImport_DataSourceOptions.h"
#include "import/ui/TImportProtocolPanel.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportOptionsValidation.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethImportMeasurementDataDetail {

// constinit has the hook ready before any dynamic initialisation, so the registration below and
// code in other files can use it at program start without depending on the order of
// initialisation.
constinit TBorlexFunctionHook<TMeth_Import_MeasurementData::TNodeReader>
    ImportMeasurementNodeReaderHook(u"TMeth_Import_MeasurementData::SetNodeReader");
const TBorlexHookRegistration ImportMeasurementNodeReaderRegistered(ImportMeasurementNodeReaderHook);

constexpr uint16_t MesTextCaption = 7125;
constexpr uint16_t MesTextLinkColumn = 11659;
// The small square beside the link buttons explains this colour to the user. Its style sheet in
// BuildLinkPage repeats the same three numbers, so change both together.
const QColor MesInvalidLinkColour(255, 199, 206);
// Shared by the file preview, the protocol panel and the file dialogs for configurations and link
// files.
const QString MesRegistryKey = u"MESIMPORT"_s;

// "Import configuration file|*.icf".
QString MesConfigurationFilter()
{
    return LocalizedString(8893);
}

} // namespace TMethImportMeasurementDataDetail

using namespace TMethImportMeasurementDataDetail;

TMeth_Import_MeasurementData::TNodeReader TMeth_Import_MeasurementData::SetNodeReader(TNodeReader reader)
{
    return ImportMeasurementNodeReaderHook.Install(std::move(reader));
}

TMeth_Import_MeasurementData::TMeth_Import_MeasurementData(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"Meth_Import_MeasurementData"_s);
    setWindowTitle(LocalizedString(MesTextCaption));
    BuildPages();
}

TMeth_Import_MeasurementData::~TMeth_Import_MeasurementData() = default;

// Keeps the start parameters if they are a string list; null or another type gives null and the
// window works in its ordinary way. Call it before AcceptWOMClass, which takes the restriction to
// one data type from here. The list is read again in LoadWOMClass and written in PerformImport, so
// it must outlive the window's work.
void TMeth_Import_MeasurementData::AssignStartParams(TW_Borlex* params)
{
    FMesEditParameters = dynamic_cast<TWClass_StringList*>(params);
}

// Reads the node, prepares a controller for it and fills the window. It returns false without a
// database or if the preparation is refused, in the second case after telling the user why.
bool TMeth_Import_MeasurementData::AcceptWOMClass()
{
    const auto& reader = ImportMeasurementNodeReaderHook.Current();
    FNode = WOMClass() && reader ? reader(WOMClass()) : TImportMeasurementDataNode();
    if (!FNode.Database)
        return false;
    // The controller stays local until Prepare has agreed. A refusal therefore destroys the new
    // one and leaves FController as it was.
    auto controller = std::make_unique<TImportMeasurementDataController>(FNode);
    // The restriction has to be in place before Prepare is called.
    if (FMesEditParameters)
        controller->RestrictToDataType(FMesEditParameters->GetValue(u"DATATYPE"_s),
                                       Ext_StrToIntOrZero(FMesEditParameters->GetValue(u"PARSMPID"_s)));
    // Prepare gives two text numbers. A first number of 0 means the node is accepted; otherwise it
    // is the reason, and a second number other than 0 adds another line to the message.
    const auto [refusal, second] = controller->Prepare();
    if (refusal) {
        QString text = LocalizedString(refusal);
        if (second)
            text += u"\r\n"_s + LocalizedString(second);
        MessageDialogText(text, LocalizedString(controller->CaptionText()), {mbOK}, mbOK, mtInformation);
        return false;
    }
    FController = std::move(controller);
    // A modal window is shown only after it took its node: it fills itself here.
    LoadWOMClass();
    return true;
}

// Fills the window from the controller and returns at once while there is none. It has to run
// again for each new controller, because the actions bound here hold the raw pointer of the
// current one.
void TMeth_Import_MeasurementData::LoadWOMClass()
{
    if (!FController)
        return;
    // Clearing, filling and selecting in the combo box all raise currentIndexChanged. Without the
    // flag the handler would pass these passing indexes to ChooseDataType and change the job that
    // is just being shown.
    FInSetup = true;
    FCBDataType->clear();
    for (const auto& entry : FController->DataTypes())
        FCBDataType->addItem(entry.Caption, entry.Descriptor);
    FCBDataType->setCurrentIndex(FController->SelectedDataType());
    // With start parameters the data type is fixed: its name is shown as a label in the place of
    // the combo box, which stays filled but hidden.
    if (FMesEditParameters) {
        FLBMesEditDataType->setText(FMesEditParameters->GetValue(u"Name"_s));
        FLBMesEditDataType->show();
        FCBDataType->hide();
    }
    FInSetup = false;
    TImportMeasurementDataController* controller = FController.get();
    TBorlexImportFilePreview::TActions actions;
    actions.OpenFile = [controller](const QString& file) { controller->OpenFile(file); };
    actions.SelectTable = [controller](const QString& table) { controller->SelectTable(table); };
    actions.SetFirstLineHeader = [controller](bool header) { controller->SetFirstLineHeader(header); };
    actions.SetDateFormat = [controller](const QString& format) { controller->SetDateFormat(format); };
    actions.RowsDeleted = [controller] { controller->SourceRowsChanged(); };
    // The options dialog works on the data source of the job itself. The controller is told about
    // a new format only if the dialog returns true.
    actions.FormatOptions = [this, controller] {
        const TBorlexImportHelper& helper = controller->Helper();
        if (ExecuteDataSourceOptions(this, *controller->Model().DataSource(), helper.OriginalStructure(),
                                     helper.SelectedFileType()))
            controller->ImportFormatChanged();
    };
    actions.Changed = [this] { setWindowTitle(FController->Caption()); };
    FFilePreview->Bind(&FController->Helper(), std::move(actions));
    FFilePreview->SetDateFormat(FController->Model().DataSource()->DateFormat());
    // On a measuring point every row goes to that point: there is nothing to link.
    FPageButtons[PageMesPoints]->setVisible(!FController->OnMesPoint());
    // Samples are written without a protocol per record.
    FCBDetailProtocol->setVisible(!FController->ImportSamples());
    setWindowTitle(FController->Caption());
    // Comes last because it depends on the controller and the bound preview, and it ends with
    // UpdateButtons, which sets the first states of the buttons.
    ShowPage(PageDataSource);
}

// Builds the row of page buttons, the help line, the page stack and the bottom row. It needs no
// controller; the handlers made here ask for one when they run, where they can be used without it.
void TMeth_Import_MeasurementData::BuildPages()
{
    setMinimumSize(640, 480);
    auto* layout = new QVBoxLayout(this);
    auto* pageRow = new QHBoxLayout();
    const uint16_t pageTexts[4] = {3141, 6509, 8888, 2303};
    const int32_t pageGlyphs[4] = {GlyphI_FileOpen, GlyphI_JoinGroups, GlyphI_EditObjectLink, GlyphI_StartWork};
    const QString pageNames[4] = {u"TB_DataSource"_s, u"TB_MesPointLink"_s, u"TB_ParameterLink"_s,
                                  u"TB_Execute"_s};
    // The loop number is button index, page index and argument of ShowPage at once. The three
    // arrays, the order of the addWidget calls on the stack and the topics in GetHelpID must
    // therefore keep the same order.
    for (int i = 0; i < 4; ++i) {
        QToolButton* button =
            TBorlexImportFilePreview::AddPageButton(this, *pageRow, pageNames[i], pageTexts[i], pageGlyphs[i]);
        FPageButtons[i] = button;
        connect(button, &QToolButton::clicked, this, [this, i] {
            ApplicationRunGuarded([this, i] {
                // Has to be worked out before ShowPage changes the current page. The first click
                // on the data source button just goes to the page; a click while the page is
                // already shown opens the file dialog, provided no data is loaded.
                const bool again = i == PageDataSource && FPages->currentIndex() == PageDataSource;
                ShowPage(i);
                if (again && FController && !FController->Helper().HasImportData())
                    FFilePreview->ChooseFile();
            });
        });
    }
    pageRow->addStretch(1);
    layout->addLayout(pageRow);
    FLBHelp = new QLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    layout->addWidget(FLBHelp);
    FPages = new QStackedWidget(this);
    FPages->setObjectName(u"PCPages"_s);
    FPages->addWidget(BuildSourcePage());
    FPages->addWidget(BuildLinkPage(PageMesPoints));
    FPages->addWidget(BuildLinkPage(PageParameters));
    FPages->addWidget(BuildImportPage());
    layout->addWidget(FPages, 1);

    auto* bottom = new QHBoxLayout();
    TBorlexButton* help = TBorlexButton::AddToRow(this, *bottom, u"ButtonHelp"_s, 2684, GlyphI_Help);
    connect(help, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { CallHelp(); }); });
    TBorlexButton* loadConfiguration =
        TBorlexButton::AddToRow(this, *bottom, u"BTLoadConfig"_s, 8943, GlyphI_FileOpen);
    TBorlexButton* saveConfiguration = TBorlexButton::AddToRow(this, *bottom, u"BTSaveConfig"_s, 8944, GlyphI_Save);
    bottom->addStretch(1);
    connect(saveConfiguration, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            QString file;
            // The controller is tested first, so without one the file dialog does not open at all.
            if (FController && ExecuteSaveFileDialog(MesConfigurationFilter(), file, MesRegistryKey))
                FController->SaveConfiguration(file);
        });
    });
    connect(loadConfiguration, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { LoadConfiguration(); }); });
    TBorlexButton* close = TBorlexButton::AddToRow(this, *bottom, u"ButtonCancel"_s, 1659, GlyphI_PropClose);
    layout->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    // Return in an edit does what the edit does, it presses no button of the window.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

// The preview widget is itself the page, with no container around it.
QWidget* TMeth_Import_MeasurementData::BuildSourcePage()
{
    FFilePreview = new TBorlexImportFilePreview(this, MesRegistryKey, true);
    return FFilePreview;
}

// Builds the page for measuring points or for parameters from the same code. The controls go into
// FLinkPages[page], and the handlers capture the page number to find them again. Both pages have
// two lists to link from, a grid of the links made and the buttons to remove them; the choice
// above the lists and a few extras differ.
QWidget* TMeth_Import_MeasurementData::BuildLinkPage(int page)
{
    TLinkPage& controls = FLinkPages[page];
    const bool points = page == PageMesPoints;
    // Keeps the object names of the two pages apart: the search edit of the database list becomes
    // "EDMesPointDBSearch" on one page and "EDParameterDBSearch" on the other.
    const QString prefix = points ? u"MesPoint"_s : u"Parameter"_s;
    auto* group = new QGroupBox(LocalizedString(points ? 6509 : 8888), this);
    group->setObjectName(points ? u"GBMesPointLink"_s : u"GBParameterLink"_s);
    auto* linkLayout = new QVBoxLayout(group);
    auto* choiceRow = new QHBoxLayout();
    if (points) {
        choiceRow->addWidget(new QLabel(LocalizedStringColon(MesTextLinkColumn), group));
        FCBMesPointLinkField = new QComboBox(group);
        FCBMesPointLinkField->setObjectName(u"CBMesPointLinkField"_s);
        choiceRow->addWidget(FCBMesPointLinkField, 1);
        // An empty text comes from clearing the combo box and is no choice. A real one changes
        // which column holds the point names, so the lists and the grid are both filled again.
        connect(FCBMesPointLinkField, &QComboBox::currentTextChanged, this, [this](const QString& column) {
            if (FInSetup || !FController || column.isEmpty())
                return;
            ApplicationRunGuarded([this, column] {
                FController->SetLinkField(column);
                FillLinkLists(PageMesPoints);
                FillLinkGrid(PageMesPoints);
            });
        });
    } else {
        choiceRow->addWidget(new QLabel(LocalizedStringColon(6420), group));
        FCBDataType = new QComboBox(group);
        FCBDataType->setObjectName(u"CBDataType"_s);
        choiceRow->addWidget(FCBDataType, 1);
        // Stands in for the combo box when the data type is fixed by start parameters; hidden
        // until LoadWOMClass shows it.
        FLBMesEditDataType = new QLabel(group);
        FLBMesEditDataType->setObjectName(u"LBMesEditDataType"_s);
        FLBMesEditDataType->hide();
        choiceRow->addWidget(FLBMesEditDataType, 1);
        // Another data type brings other parameters, so the lists and the grid of this page are
        // both rebuilt from the controller.
        connect(FCBDataType, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (FInSetup || !FController)
                return;
            ApplicationRunGuarded([this, index] {
                FController->ChooseDataType(index);
                FillLinkLists(PageParameters);
                FillLinkGrid(PageParameters);
            });
        });
    }
    linkLayout->addLayout(choiceRow);
    auto* lists = new QHBoxLayout();
    auto* databaseColumn = new QVBoxLayout();
    databaseColumn->addWidget(new QLabel(LocalizedStringColon(points ? 2379 : 6420), group));
    controls.SearchDatabase = new QLineEdit(group);
    controls.SearchDatabase->setObjectName(u"ED"_s + prefix + u"DBSearch"_s);
    databaseColumn->addWidget(controls.SearchDatabase);
    controls.Database = new QTreeWidget(group);
    controls.Database->setObjectName(u"LV"_s + prefix + u"ListDB"_s);
    if (points)
        controls.Database->setHeaderLabels({LocalizedString(2379)});
    else
        controls.Database->setHeaderLabels({LocalizedString(3050), LocalizedString(3470), LocalizedString(7182)});
    controls.Database->setRootIsDecorated(false);
    databaseColumn->addWidget(controls.Database, 1);
    lists->addLayout(databaseColumn, 1);
    auto* sourceColumn = new QVBoxLayout();
    sourceColumn->addWidget(new QLabel(LocalizedStringColon(3141), group));
    controls.SearchSource = new QLineEdit(group);
    controls.SearchSource->setObjectName(u"ED"_s + prefix + u"DataSearch"_s);
    sourceColumn->addWidget(controls.SearchSource);
    controls.Source = new QListWidget(group);
    controls.Source->setObjectName(u"LV"_s + prefix + u"ListData"_s);
    sourceColumn->addWidget(controls.Source, 1);
    lists->addLayout(sourceColumn, 1);
    linkLayout->addLayout(lists, 1);
    linkLayout->addWidget(new QLabel(LocalizedStringColon(8879), group));
    controls.Links = new QTableWidget(group);
    controls.Links->setObjectName(u"GR"_s + prefix + u"Links"_s);
    controls.Links->setSelectionBehavior(QAbstractItemView::SelectRows);
    controls.Links->setSelectionMode(QAbstractItemView::SingleSelection);
    linkLayout->addWidget(controls.Links, 1);
    auto* buttons = new QHBoxLayout();
    TBorlexButton* autoLink =
        TBorlexButton::AddToRow(group, *buttons, u"BT"_s + prefix + u"Auto"_s, 8880, GlyphI_JoinGroups);
    controls.Remove = TBorlexButton::AddToRow(group, *buttons, u"BT"_s + prefix + u"Delete"_s, 1324, GlyphI_Delete);
    controls.RemoveAll =
        TBorlexButton::AddToRow(group, *buttons, u"BT"_s + prefix + u"DeleteAll"_s, 8882, GlyphI_DeleteElement);
    controls.RemoveInvalid = TBorlexButton::AddToRow(group, *buttons, u"BT"_s + prefix + u"DeleteInvalid"_s,
                                                     8883, GlyphI_CloseSmall);
    auto* swatch = new QLabel(group);
    swatch->setFixedSize(16, 16);
    // The same colour as MesInvalidLinkColour, with which FillLinkGrid paints rows whose link is
    // not valid.
    swatch->setStyleSheet(u"background-color: rgb(255, 199, 206);"_s);
    buttons->addWidget(swatch);
    buttons->addWidget(new QLabel(LocalizedString(8884), group));
    buttons->addStretch(1);
    if (!points) {
        TBorlexButton* importLinks = TBorlexButton::AddToRow(group, *buttons, u"BTParameterImport"_s,
                                                             2303, GlyphI_Import);
        connect(importLinks, &QPushButton::clicked, this,
                [this] { ApplicationRunGuarded([this] { ImportLinkFile(); }); });
    }
    linkLayout->addLayout(buttons);

    connect(controls.SearchDatabase, &QLineEdit::textChanged, this,
            [this, page] { ApplicationRunGuarded([this, page] { FillLinkLists(page); }); });
    connect(controls.SearchSource, &QLineEdit::textChanged, this,
            [this, page] { ApplicationRunGuarded([this, page] { FillLinkLists(page); }); });
    // Drag and drop events of an item view arrive at its viewport, so the filter is installed
    // there and not on the view. Filters installed last are asked first, which lets eventFilter
    // answer a drop before the view would insert the dragged row itself.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(controls.Database),
                                    static_cast<QAbstractItemView*>(controls.Source)}) {
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragDrop);
        view->viewport()->setAcceptDrops(true);
        view->viewport()->installEventFilter(this);
    }
    connect(controls.Database, &QTreeWidget::itemDoubleClicked, this,
            [this, page] { ApplicationRunGuarded([this, page] { LinkSelected(page); }); });
    connect(controls.Source, &QListWidget::itemDoubleClicked, this,
            [this, page] { ApplicationRunGuarded([this, page] { LinkSelected(page); }); });
    // The Remove button depends on the current row, so a new selection must refresh the buttons.
    connect(controls.Links, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // Only parameter links have a factor. The clicked grid column is compared directly with the
    // column number of the link table, which works because FillLinkGrid does not shorten the
    // columns on this page.
    if (!points)
        connect(controls.Links, &QTableWidget::cellClicked, this, [this](int row, int column) {
            if (column == TWClass_GMesImportParameterLink::LinkFactor)
                ApplicationRunGuarded([this, row] { EditFactor(row); });
        });
    // A changed link alters the grid and also what the two lists still offer, so they are refilled
    // together. The buttons follow, as FillLinkGrid ends with UpdateButtons.
    auto refresh = [this, page] {
        FillLinkLists(page);
        FillLinkGrid(page);
    };
    // A false result means there is nothing to report but the message; the page is refreshed
    // either way.
    connect(autoLink, &QPushButton::clicked, this, [this, page, refresh] {
        ApplicationRunGuarded([this, page, refresh] {
            if (!FController->AutoLink(page))
                MessageBoxRes(8881, 8880, mtInformation);
            refresh();
        });
    });
    // The grid is sorted, so its row number is not the number of the link. The number is taken
    // from the user data of the first cell: the top row may well stand for link 5 of the table.
    // Without a current row, or with an empty cell, nothing is removed.
    connect(controls.Remove, &QPushButton::clicked, this, [this, page, refresh] {
        ApplicationRunGuarded([this, page, refresh] {
            QTableWidget* links = FLinkPages[page].Links;
            const int row = links->currentRow();
            if (row >= 0 && links->item(row, 0))
                FController->RemoveLink(page, links->item(row, 0)->data(Qt::UserRole).toInt());
            refresh();
        });
    });
    connect(controls.RemoveAll, &QPushButton::clicked, this, [this, page, refresh] {
        ApplicationRunGuarded([this, page, refresh] {
            FController->RemoveAllLinks(page);
            refresh();
        });
    });
    connect(controls.RemoveInvalid, &QPushButton::clicked, this, [this, page, refresh] {
        ApplicationRunGuarded([this, page, refresh] {
            if (!FController->RemoveInvalidLinks(page))
                MessageBoxRes(8887, 8883, mtInformation);
            refresh();
        });
    });
    return group;
}

// Builds the page with the options, the counters and the result area. An option goes straight into
// the job, after which the preview is built again, so what the grid shows matches what an import
// would use.
QWidget* TMeth_Import_MeasurementData::BuildImportPage()
{
    auto* page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(page);
    auto* optionsRow = new QHBoxLayout();
    auto* records = new QGroupBox(LocalizedString(8903), page);
    auto* recordsLayout = new QVBoxLayout(records);
    FCBAddRecords = new QCheckBox(LocalizedString(8898), records);
    FCBAddRecords->setObjectName(u"CBAddRecords"_s);
    FCBUpdateRecords = new QCheckBox(LocalizedString(8899), records);
    FCBUpdateRecords->setObjectName(u"CBUpdateRecords"_s);
    recordsLayout->addWidget(FCBAddRecords);
    recordsLayout->addWidget(FCBUpdateRecords);
    auto* searchRow = new QHBoxLayout();
    FLBSearchField = new QLabel(LocalizedStringColon(1693), records);
    FCBSearchField = new QComboBox(records);
    FCBSearchField->setObjectName(u"CBSearchField"_s);
    // The position carries the meaning: entry 0 searches by date and entry 1 by name. The handler
    // below and LoadOptions both count on this order.
    FCBSearchField->addItems({LocalizedString(1944) + u'/' + LocalizedString(1945), LocalizedString(1943)});
    searchRow->addWidget(FLBSearchField);
    searchRow->addWidget(FCBSearchField, 1);
    recordsLayout->addLayout(searchRow);
    // The order is replace, extend, ignore. The index of the button is translated in the toggled
    // handler and back again in LoadOptions, so the three places belong together.
    const uint16_t updateTexts[3] = {8900, 8901, 8902};
    const QString updateNames[3] = {u"RBUpdateFull"_s, u"RBUpdatePart"_s, u"RBIgnore"_s};
    for (int i = 0; i < 3; ++i) {
        FRBUpdate[i] = new QRadioButton(LocalizedString(updateTexts[i]), records);
        FRBUpdate[i]->setObjectName(updateNames[i]);
        recordsLayout->addWidget(FRBUpdate[i]);
    }
    optionsRow->addWidget(records, 1);
    auto* fieldOptions = new QGroupBox(LocalizedString(3675), page);
    auto* fieldLayout = new QVBoxLayout(fieldOptions);
    FCBRoundNumber = new QCheckBox(LocalizedString(8918), fieldOptions);
    FCBRoundNumber->setObjectName(u"CBOptionsRoundNumber"_s);
    FCBCutText = new QCheckBox(LocalizedString(8929), fieldOptions);
    FCBCutText->setObjectName(u"CBOptionsCutText"_s);
    FCBIgnorePlausi = new QCheckBox(LocalizedString(8934), fieldOptions);
    FCBIgnorePlausi->setObjectName(u"CBOptionsIgnorePlausi"_s);
    FCBDetailProtocol = new QCheckBox(LocalizedString(6196), fieldOptions);
    FCBDetailProtocol->setObjectName(u"CBOptionsDetailProtocol"_s);
    FCBCalcRecordChanges = new QCheckBox(LocalizedString(8989), fieldOptions);
    FCBCalcRecordChanges->setObjectName(u"CBOptionsCalcRecordChanges"_s);
    for (QCheckBox* box : {FCBRoundNumber, FCBCutText, FCBIgnorePlausi, FCBDetailProtocol, FCBCalcRecordChanges})
        fieldLayout->addWidget(box);
    auto* dateRow = new QHBoxLayout();
    FCBAutoDate = new QCheckBox(LocalizedString(8941), fieldOptions);
    FCBAutoDate->setObjectName(u"CBOptionsAutoDate"_s);
    FEDAutoDate = new QLineEdit(fieldOptions);
    FEDAutoDate->setObjectName(u"EdAutoDate"_s);
    dateRow->addWidget(FCBAutoDate);
    dateRow->addWidget(FEDAutoDate, 1);
    fieldLayout->addLayout(dateRow);
    auto* nameRow = new QHBoxLayout();
    FCBAutoName = new QCheckBox(LocalizedString(8942), fieldOptions);
    FCBAutoName->setObjectName(u"CBOptionsAutoName"_s);
    FEDAutoName = new QLineEdit(fieldOptions);
    FEDAutoName->setObjectName(u"EDAutoName"_s);
    // The name is entered in its dialog, which opens when the edit is entered.
    FEDAutoName->setReadOnly(true);
    FEDAutoName->installEventFilter(this);
    nameRow->addWidget(FCBAutoName);
    nameRow->addWidget(FEDAutoName, 1);
    fieldLayout->addLayout(nameRow);
    fieldLayout->addStretch(1);
    optionsRow->addWidget(fieldOptions, 1);
    auto* execution = new QGroupBox(LocalizedString(4899) + u'/' + LocalizedString(5963), page);
    auto* executionLayout = new QVBoxLayout(execution);
    const QString counterNames[4] = {u"LBCNew"_s, u"LBCUpdate"_s, u"LBCKeep"_s, u"LBCNoImport"_s};
    for (int i = 0; i < 4; ++i) {
        FLBCounters[i] = new QLabel(execution);
        FLBCounters[i]->setObjectName(counterNames[i]);
        executionLayout->addWidget(FLBCounters[i]);
    }
    auto* executeRow = new QHBoxLayout();
    FBTExecuteNow =
        TBorlexButton::AddToRow(execution, *executeRow, u"BTExecuteNow"_s, 8930, GlyphI_StartWork);
    FBTProtocol = TBorlexButton::AddToRow(execution, *executeRow, u"BTProtokoll"_s, 8946, GlyphI_TextEditor);
    executionLayout->addLayout(executeRow);
    executionLayout->addStretch(1);
    optionsRow->addWidget(execution, 1);
    pageLayout->addLayout(optionsRow);

    auto* filterRow = new QHBoxLayout();
    filterRow->addWidget(new QLabel(LocalizedStringColon(8923), page));
    FCBPreviewFilter = new QComboBox(page);
    FCBPreviewFilter->setObjectName(u"CBPreviewFilter"_s);
    // The entries follow the order of the filter table, because FillPreviewGrid passes the bare
    // index of the combo box on to VisibleRecords.
    for (const TGMesImportRecStateFilter& filter : GMesImportRecStateFilters)
        FCBPreviewFilter->addItem(LocalizedString(filter.LongText));
    filterRow->addWidget(FCBPreviewFilter, 1);
    FCBShowAllParams = new QCheckBox(LocalizedString(8984), page);
    FCBShowAllParams->setObjectName(u"CBShowAllParams"_s);
    filterRow->addWidget(FCBShowAllParams);
    pageLayout->addLayout(filterRow);
    // Page 0 is the preview grid and page 1 the protocol. UpdateButtons reads this index to tell
    // whether a run has just been shown, so the order of the two addWidget calls matters.
    FResult = new QStackedWidget(page);
    FGRPreview = new QTableWidget(FResult);
    FGRPreview->setObjectName(u"GRExecutePreview"_s);
    FResult->addWidget(FGRPreview);
    FProtocol = new TImportProtocolPanel(FResult, u"MemoProtocoll"_s, MesRegistryKey);
    FResult->addWidget(FProtocol);
    pageLayout->addWidget(FResult, 1);
    FCBShowLegend = new QCheckBox(LocalizedString(4879), page);
    FCBShowLegend->setObjectName(u"CBShowLegend"_s);
    // Set before the toggled handler is connected, so reading the stored value does not write it
    // back. Without a stored value the legend is shown.
    FCBShowLegend->setChecked(ExtReg_ReadBool(u"ChildWindows\\"_s, u"Import"_s, u"ShowLegend"_s, true));
    filterRow->addWidget(FCBShowLegend);
    FPNLegend = new QWidget(page);
    FPNLegend->setObjectName(u"PNExecuteLegend"_s);
    FPNLegend->setVisible(FCBShowLegend->isChecked());
    auto* legend = new QHBoxLayout(FPNLegend);
    legend->setContentsMargins(0, 0, 0, 0);
    const std::pair<QColor, uint16_t> legendEntries[7] = {
        {Qt::white, 8910},           {QColor(215, 228, 188), 8911}, {QColor(166, 194, 107), 8912},
        {QColor(178, 161, 199), 8913}, {QColor(192, 80, 77), 8916}, {QColor(217, 151, 149), 8917},
        {QColor(149, 179, 215), 8933}};
    for (const auto& [colour, text] : legendEntries) {
        auto* box = new QLabel(FPNLegend);
        box->setFixedSize(16, 16);
        box->setStyleSheet(u"border: 1px solid gray; background-color: "_s + colour.name() + u';');
        legend->addWidget(box);
        auto* label = new QLabel(LocalizedString(text), FPNLegend);
        label->setWordWrap(true);
        // This label is kept because UpdateButtons changes its text with the update type: 8914
        // when records are extended, otherwise 8913.
        if (text == 8913) {
            label->setObjectName(u"LBOverride"_s);
            FLBOverride = label;
        }
        legend->addWidget(label, 1);
    }
    pageLayout->addWidget(FPNLegend);
    connect(FCBShowLegend, &QCheckBox::toggled, this, [this](bool checked) {
        FPNLegend->setVisible(checked);
        ApplicationRunGuarded(
            [checked] { ExtReg_WriteBool(u"ChildWindows\\"_s, u"Import"_s, u"ShowLegend"_s, checked); });
    });

    // Every option is written into the job and the preview built again.
    auto option = [this](QCheckBox* box, void (*write)(TWClass_GMesImportOptions&, bool), bool rebuild) {
        // The setter comes as a plain function pointer, so the lambdas given below must not
        // capture anything; they get the options object as an argument. The handler copies the
        // pointer and the flag, since the helper lambda is gone once the page is built. Changes
        // made under FInSetup or without a controller are ignored.
        connect(box, &QCheckBox::toggled, this, [this, write, rebuild](bool checked) {
            if (FInSetup || !FController)
                return;
            ApplicationRunGuarded([this, write, rebuild, checked] {
                write(*FController->Model().Options(), checked);
                if (rebuild)
                    BuildPreview();
            });
        });
    };
    option(
        FCBAddRecords, [](TWClass_GMesImportOptions& o, bool v) { o.Records()->SetAddRecords(v); }, true);
    option(
        FCBUpdateRecords, [](TWClass_GMesImportOptions& o, bool v) { o.Records()->SetUpdateRecords(v); }, true);
    option(
        FCBRoundNumber, [](TWClass_GMesImportOptions& o, bool v) { o.Validation()->SetRoundNumbers(v); }, true);
    option(
        FCBCutText, [](TWClass_GMesImportOptions& o, bool v) { o.Validation()->SetCutText(v); }, true);
    option(
        FCBIgnorePlausi,
        [](TWClass_GMesImportOptions& o, bool v) { o.Validation()->SetIgnorePlausibilityErrors(v); }, true);
    // The one option that does not rebuild the preview, as its last argument is false.
    option(
        FCBDetailProtocol, [](TWClass_GMesImportOptions& o, bool v) { o.Validation()->SetDetailProtocol(v); },
        false);
    option(
        FCBCalcRecordChanges, [](TWClass_GMesImportOptions& o, bool v) { o.Validation()->SetCalcRecordChanges(v); },
        true);
    option(
        FCBAutoDate, [](TWClass_GMesImportOptions& o, bool v) { o.Validation()->SetUseAutoDate(v); }, true);
    option(
        FCBAutoName, [](TWClass_GMesImportOptions& o, bool v) { o.Validation()->SetUseAutoName(v); }, true);
    // A typed date that is none is refused; the date stays as it was.
    connect(FEDAutoDate, &QLineEdit::editingFinished, this, [this] {
        if (FInSetup || !FController)
            return;
        ApplicationRunGuarded([this] {
            TWClass_GMesImportOptionsValidation& validation = *FController->Model().Options()->Validation();
            double date = 0;
            // The old date is put back before the message opens. If the focus moving to the
            // message raises editingFinished once more, the handler then finds the restored date
            // and not the refused text.
            if (!Ext_TryUserTextToDateTime(FEDAutoDate->text().trimmed(), date)) {
                FEDAutoDate->setText(Ext_DateToLocalText(validation.AutoDate()));
                MessageBoxRes(5130, FController->CaptionText(), mtError);
                return;
            }
            // editingFinished can arrive with the date unchanged, for instance when Return is
            // pressed in the edit. Leaving here saves building the preview for nothing.
            if (date == validation.AutoDate())
                return;
            validation.SetAutoDate(date);
            BuildPreview();
        });
    });
    connect(FCBSearchField, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (FInSetup || !FController)
            return;
        ApplicationRunGuarded([this, index] {
            // Index 0 is the date and time, any other index the name; see the order of the entries
            // above.
            FController->Model().Options()->Records()->SetSearchBy(index == 0 ? gmirsb_SmpDate : gmirsb_SmpName);
            BuildPreview();
        });
    });
    for (int i = 0; i < 3; ++i)
        connect(FRBUpdate[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            // Choosing a radio button raises toggled twice, once for the button going off and once
            // for the one going on. Only the second counts, so the type is written and the preview
            // built once.
            if (FInSetup || !FController || !checked)
                return;
            ApplicationRunGuarded([this, i] {
                FController->Model().Options()->Records()->SetUpdateType(
                    i == 0 ? gmirup_Replace : i == 1 ? gmirup_Extend : gmirup_Ignore);
                BuildPreview();
            });
        });
    // The filter and the choice of columns just change what is shown of a finished preview. The
    // grid is filled again and the job is left alone, so no BuildPreview is needed here.
    connect(FCBPreviewFilter, &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { FillPreviewGrid(); }); });
    connect(FCBShowAllParams, &QCheckBox::toggled, this,
            [this] { ApplicationRunGuarded([this] { FillPreviewGrid(); }); });
    connect(FBTExecuteNow, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { PerformImport(); }); });
    connect(FBTProtocol, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            TBorlexImportHelper& helper = FController->Helper();
            // The protocol is produced afresh on each click and then read from the model. Without
            // loaded data the model gets a null table.
            FController->Model().ProtocolPreview(helper.HasImportData() ? helper.ImportData() : nullptr);
            ShowProtocolList(FController->Model().ImportProtocol(), windowTitle(), LocalizedString(6634), 500,
                             800, LocalizedString(2773));
        });
    });
    return page;
}

// Switches to a page and fills it from the controller, so a page picks up changes made on others
// when it is opened. Without a controller it does nothing.
void TMeth_Import_MeasurementData::ShowPage(int page)
{
    if (!FController)
        return;
    // Leaving the import page ends the state after a run. The test must stand before
    // ShowPageButtonAndHelp, which changes the current index it looks at.
    if (FPages->currentIndex() == PageImport && page != PageImport)
        FController->ResetExecuted();
    ShowPageButtonAndHelp(page);
    switch (page) {
    case PageMesPoints:
        // Clearing and filling the combo box raises currentTextChanged with the first column.
        // Without the flag the handler would store that column as the link field before the stored
        // one is selected two lines further down.
        FInSetup = true;
        FCBMesPointLinkField->clear();
        FCBMesPointLinkField->addItems(FController->SourceColumns());
        FCBMesPointLinkField->setCurrentText(FController->Model().MesPointLink()->LinkField());
        FInSetup = false;
        FillLinkLists(page);
        FillLinkGrid(page);
        break;
    case PageParameters:
        FillLinkLists(page);
        FillLinkGrid(page);
        break;
    case PageImport:
        // After a run the protocol stays in view as long as the page is not left. Otherwise the
        // preview is brought to the front, the controls take the options of the job, and the grid
        // is built from them. The result page is switched first because UpdateButtons locks the
        // options while the protocol is on top.
        if (!FController->Executed()) {
            FResult->setCurrentIndex(0);
            LoadOptions();
            BuildPreview();
        }
        break;
    default:
        break;
    }
    UpdateButtons();
}

// Does the part of a page change that needs no controller, which is why the help pictures can use
// it directly.
void TMeth_Import_MeasurementData::ShowPageButtonAndHelp(int page)
{
    FPageButtons[page]->setChecked(true);
    FPages->setCurrentIndex(page);
    switch (page) {
    case PageDataSource:
        FLBHelp->setText(QStringList{LocalizedString(8935), LocalizedString(8938), LocalizedString(8936),
                                     LocalizedString(8937)}
                             .join(u' '));
        break;
    case PageMesPoints:
        FLBHelp->setText(LocalizedString(8886) + u' ' +
                         LocalizedStringFmt(8885, {LocalizedString(2379), LocalizedString(3141)}));
        break;
    case PageParameters:
        FLBHelp->setText(LocalizedString(8891) + u' ' +
                         LocalizedStringFmt(8892, {LocalizedString(6420), LocalizedString(3141)}));
        break;
    default:
        FLBHelp->setText(QStringList{LocalizedString(8971), LocalizedString(8932)}.join(u' '));
        break;
    }
}

// Turns the mode into a page by limiting it to 1 to 4 and taking one off: mode 3 gives page 2,
// mode 0 gives page 0 and mode 9 gives page 3. It avoids ShowPage, which needs a controller and
// would fill the page from the job. FInSetup holds back the handlers that would pass the sample
// content on.
void TMeth_Import_MeasurementData::SetHelpCtrlClassMode(int32_t helpCtrlClassMode)
{
    const int page = std::clamp(helpCtrlClassMode, 1, 4) - 1;
    FInSetup = true;
    // The button may be hidden for a node that is a measuring point, yet the help pictures show
    // it.
    FPageButtons[PageMesPoints]->setVisible(true);
    if (page == PageMesPoints || page == PageParameters)
        FillHelpIllustrationLinks(page);
    else if (page == PageImport)
        FillHelpIllustrationPreview();
    FInSetup = false;
    ShowPageButtonAndHelp(page);
}

// Puts sample entries into the lists and fills the grid from a link object created just for this
// call. The grid thus gets its columns from the same kind of table as in real use, without a
// controller.
void TMeth_Import_MeasurementData::FillHelpIllustrationLinks(int page)
{
    TLinkPage& controls = FLinkPages[page];
    controls.Database->clear();
    controls.Source->clear();
    if (page == PageMesPoints) {
        FCBMesPointLinkField->clear();
        FCBMesPointLinkField->addItem(LocalizedString(1287));
        for (const QString& name : {u"Borlex 3"_s, u"Borlex 4"_s})
            controls.Database->addTopLevelItem(new QTreeWidgetItem(QStringList{name}));
        controls.Source->addItem(u"Sample 3"_s);
        // The grid shows the columns of a real link table, the points by their names.
        const auto link = TW_Borlex::CreateRoot<TWClass_GMesImportMesPointLink>();
        for (const QString& n : {u"1"_s, u"2"_s}) {
            TWClass_Record* item = link->LinkItems()->AppendRecord();
            item->SetValue(0, u"Borlex "_s + n);
            item->SetValue(1, u"Sample "_s + n);
        }
        std::vector<qsizetype> columns = TBorlexImportFilePreview::AllColumns(link->LinkItems());
        // The same cut to two columns as in FillLinkGrid, so that the picture matches the working
        // window.
        if (columns.size() > 2)
            columns.resize(2);
        TBorlexImportFilePreview::FillGrid(*controls.Links, link->LinkItems(), {0, 1}, columns);
        return;
    }
    FCBDataType->clear();
    FCBDataType->addItem(u"Borlex"_s);
    const QString parameter = LocalizedString(3050) + u' ';
    const QString column = LocalizedString(3596) + u' ';
    controls.Database->addTopLevelItem(
        new QTreeWidgetItem(QStringList{parameter + u'3', u"PARAM3"_s, u"m"_s}));
    controls.Source->addItem(column + u'3');
    const auto link = TW_Borlex::CreateRoot<TWClass_GMesImportParameterLink>();
    // Two sample links, one with the factor 1 and one with the factor 10, so that the factor
    // column shows both a plain and a converting link.
    const struct
    {
        QString Number;
        QString Unit;
        double Factor;
    } links[2] = {{u"1"_s, u"m"_s, 1.0}, {u"2"_s, u"mg/l"_s, 10.0}};
    for (const auto& entry : links) {
        TWClass_Record* item = link->LinkItems()->AppendRecord();
        item->SetValue(TWClass_GMesImportParameterLink::LinkLong, parameter + entry.Number);
        item->SetValue(TWClass_GMesImportParameterLink::LinkField, u"PARAM"_s + entry.Number);
        item->SetValue(TWClass_GMesImportParameterLink::LinkSource, column + entry.Number);
        item->SetValue(TWClass_GMesImportParameterLink::LinkUnit, entry.Unit);
        item->SetValue(TWClass_GMesImportParameterLink::LinkFactor, Ext_FloatToStrLocal(entry.Factor));
    }
    TBorlexImportFilePreview::FillGrid(*controls.Links, link->LinkItems(), {0, 1},
                                       TBorlexImportFilePreview::AllColumns(link->LinkItems()));
}

// Paints the grid cell by cell from a fixed table, with the colours that the legend explains. It
// runs without a controller, so the counters are given as numbers as well.
void TMeth_Import_MeasurementData::FillHelpIllustrationPreview()
{
    // Seven records: new ones (one with a calculated value), an update, a kept one, and two not
    // imported, one without a date and one with an invalid value; painted as the preview paints.
    const QColor newRecord(166, 194, 107);
    const QColor updated(178, 161, 199);
    const QColor kept(215, 228, 188);
    const QColor calculated(149, 179, 215);
    const QColor missing(217, 151, 149);
    const QColor invalid(192, 80, 77);
    const QColor notImported(Qt::white);
    const struct
    {
        QString Point;
        QString Date;
        QString First;
        QString Second;
        QColor Colour;
        // The column with a colour of its own, or -1 if the whole row has one colour. The sixth
        // record has 1 here: its empty date cell gets the colour for a missing value, the other
        // three stay white.
        int OddCell;
        QColor OddColour;
    } records[7] = {
        {u"Borlex 1"_s, u"03.06.2024"_s, Ext_FloatToStrLocal(1.25), u"30"_s, newRecord, -1, {}},
        {u"Borlex 1"_s, u"04.06.2024"_s, Ext_FloatToStrLocal(1.3), u"40"_s, newRecord, -1, {}},
        {u"Borlex 1"_s, u"05.06.2024"_s, Ext_FloatToStrLocal(1.35), u"45"_s, newRecord, 3, calculated},
        {u"Borlex 2"_s, u"03.06.2024"_s, Ext_FloatToStrLocal(2.1), u"20"_s, updated, -1, {}},
        {u"Borlex 2"_s, u"04.06.2024"_s, Ext_FloatToStrLocal(2.15), u"25"_s, kept, -1, {}},
        {u"Borlex 2"_s, QString(), Ext_FloatToStrLocal(2.2), u"25"_s, notImported, 1, missing},
        {u"Borlex 2"_s, u"06.06.2024"_s, u"x"_s, u"30"_s, notImported, 2, invalid},
    };
    FGRPreview->clear();
    FGRPreview->setColumnCount(4);
    FGRPreview->setRowCount(7);
    FGRPreview->setHorizontalHeaderLabels({LocalizedString(1287), LocalizedString(2053),
                                           LocalizedString(3050) + u" 1"_s, LocalizedString(3050) + u" 2"_s});
    for (int r = 0; r < 7; ++r) {
        const QStringList cells{records[r].Point, records[r].Date, records[r].First, records[r].Second};
        for (int c = 0; c < 4; ++c) {
            auto* cell = new QTableWidgetItem(cells[c]);
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            const bool odd = c == records[r].OddCell;
            cell->setBackground(odd ? records[r].OddColour : records[r].Colour);
            // A cell marked as missing or invalid gets white text. The calculated one is an
            // exception and falls through to the rule for its row: grey on records that are not
            // imported, black on the others.
            cell->setForeground(odd && records[r].OddColour != calculated ? QColor(Qt::white)
                                : records[r].Colour == notImported        ? QColor(Qt::gray)
                                                                          : QColor(Qt::black));
            FGRPreview->setItem(r, c, cell);
        }
    }
    // New, updated, kept and not imported, in the order of the labels. They have to agree with the
    // table above: 3 + 1 + 1 + 2 make its seven records.
    const int32_t counts[4] = {3, 1, 1, 2};
    const uint16_t texts[4] = {8926, 8927, 8928, 8925};
    for (int i = 0; i < 4; ++i)
        FLBCounters[i]->setText(LocalizedStringColon(texts[i]) + u' ' + QString::number(counts[i]));
    FCBShowLegend->setChecked(true);
    FPNLegend->setVisible(true);
    FResult->setCurrentIndex(0);
}

// Copies the options of the job into the controls. FInSetup stays set meanwhile, or each
// setChecked would write its value back and build the preview again.
void TMeth_Import_MeasurementData::LoadOptions()
{
    const TWClass_GMesImportOptionsRecords& records = *FController->Model().Options()->Records();
    const TWClass_GMesImportOptionsValidation& validation = *FController->Model().Options()->Validation();
    FInSetup = true;
    FCBAddRecords->setChecked(records.AddRecords());
    FCBUpdateRecords->setChecked(records.UpdateRecords());
    FCBSearchField->setCurrentIndex(records.SearchBy() == gmirsb_SmpDate ? 0 : 1);
    // The reverse of the translation in the radio button handler: replace is 0, extend is 1, and
    // any other type shows as ignore.
    const int update = records.UpdateType() == gmirup_Replace ? 0 : records.UpdateType() == gmirup_Extend ? 1 : 2;
    FRBUpdate[update]->setChecked(true);
    FCBRoundNumber->setChecked(validation.RoundNumbers());
    FCBCutText->setChecked(validation.CutText());
    FCBIgnorePlausi->setChecked(validation.IgnorePlausibilityErrors());
    FCBDetailProtocol->setChecked(validation.DetailProtocol());
    FCBCalcRecordChanges->setChecked(validation.CalcRecordChanges());
    FCBAutoDate->setChecked(validation.UseAutoDate());
    FEDAutoDate->setText(Ext_DateToLocalText(validation.AutoDate()));
    FCBAutoName->setChecked(validation.UseAutoName());
    FEDAutoName->setText(validation.AutoName());
    FInSetup = false;
}

// Falls back to the topic of the first page if the pages are not built yet or the stack reports no
// current page with -1.
int32_t TMeth_Import_MeasurementData::GetHelpID() const
{
    const int32_t topics[4] = {8818, 8819, 8820, 8821};
    const int page = FPages ? FPages->currentIndex() : 0;
    return topics[page >= 0 && page < 4 ? page : 0];
}

// Watches two things: the edit of the automatic name, which opens its dialog, and the viewports of
// the four link lists, where drops make links. Anything else goes to the base class.
bool TMeth_Import_MeasurementData::eventFilter(QObject* watched, QEvent* event)
{
    // One mouse click brings both a focus event and a press event. FEnteringName lets the first
    // start the timer and ignores the second, so a single dialog opens. Returning false leaves the
    // event to the edit as usual.
    if (watched == FEDAutoName && FController && FEDAutoName->isEnabled() && !FEnteringName &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)) {
        // The dialog opens once the focus has settled; the focus then goes to the check box.
        FEnteringName = true;
        QTimer::singleShot(0, this, [this] { ApplicationRunGuarded([this] { EnterAutoName(); }); });
        return false;
    }
    for (int page : {int(PageMesPoints), int(PageParameters)}) {
        TLinkPage& controls = FLinkPages[page];
        // Events can arrive while the window is still being built and one of the link pages has no
        // lists yet.
        if (!controls.Database || !controls.Source)
            continue;
        const bool onDatabase = watched == controls.Database->viewport();
        if (!onDatabase && watched != controls.Source->viewport())
            continue;
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Only an entry of the other list is taken.
            TBorlexImportFilePreview::AnswerLinkDrag(event, onDatabase ? static_cast<QObject*>(controls.Source)
                                                                       : controls.Database);
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QPoint at = drop->position().toPoint();
            // A link needs one entry from each list. On the list that receives the drop it is the
            // entry under the pointer; on the other it is the current one, which is the one being
            // dragged. A drop on empty space finds no entry and makes no link. The position fits
            // itemAt because the event came from the viewport.
            ApplicationRunGuarded([this, &controls, page, onDatabase, at] {
                QTreeWidgetItem* entry = onDatabase ? controls.Database->itemAt(at) : controls.Database->currentItem();
                QListWidgetItem* value = onDatabase ? controls.Source->currentItem() : controls.Source->itemAt(at);
                if (!entry || !value || !FController)
                    return;
                // LinkSelected works with the current entries, so making the two current lets a
                // drop and a double click share the same path.
                controls.Database->setCurrentItem(entry);
                controls.Source->setCurrentItem(value);
                LinkSelected(page);
            });
            // With a move action the view the drag started in would delete its dragged row
            // afterwards, although both lists have already been filled again by then.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
    }
    return TBorlexMethodForm::eventFilter(watched, event);
}

// Fills both lists of a link page with what the controller still offers for the search texts. Each
// database entry carries its key as user data, since the visible text may be something else;
// LinkSelected reads the key from there.
void TMeth_Import_MeasurementData::FillLinkLists(int page)
{
    TLinkPage& controls = FLinkPages[page];
    controls.Database->clear();
    controls.Source->clear();
    if (page == PageMesPoints) {
        for (const auto& [invid, name] : FController->FreeMesPoints(controls.SearchDatabase->text())) {
            auto* item = new QTreeWidgetItem(QStringList{name});
            // The list shows the name, but the link is made with the INVID.
            item->setData(0, Qt::UserRole, invid);
            controls.Database->addTopLevelItem(item);
        }
        controls.Source->addItems(FController->FreeMesPointValues(controls.SearchSource->text()));
        return;
    }
    for (const auto& parameter : FController->FreeParameters(controls.SearchDatabase->text())) {
        auto* item = new QTreeWidgetItem(QStringList{parameter.LongName, parameter.FieldName, parameter.Unit});
        item->setData(0, Qt::UserRole, parameter.FieldName);
        // Parameters flagged as extra are set apart in blue across the three columns.
        if (parameter.Extra)
            for (int column = 0; column < 3; ++column)
                item->setForeground(column, QColor(Qt::blue));
        controls.Database->addTopLevelItem(item);
    }
    const TBorlexImportHelper& helper = FController->Helper();
    for (const QString& column : FController->FreeParameterColumns(controls.SearchSource->text())) {
        auto* item = new QListWidgetItem(column, controls.Source);
        // The tooltip lets the user see what a column holds before linking it, which needs a
        // loaded file.
        if (helper.HasImportData())
            item->setToolTip(helper.GetFieldContents(column));
    }
}

// Shows the links of a page in sorted order and marks the ones that are not valid. The vector of
// link numbers ties the two orders together: for parameters named "b", "A" and "c" it becomes 1,
// 0, 2, so grid row 0 shows link 1. Any question to the controller about a row must therefore use
// order[r] and not r.
void TMeth_Import_MeasurementData::FillLinkGrid(int page)
{
    QTableWidget& grid = *FLinkPages[page].Links;
    const TWClass_Table* items = FController->LinkItems(page);
    std::vector<int32_t> order = TBorlexImportFilePreview::AllRows(items);
    const qsizetype sortColumn = page == PageMesPoints ? 0 : TWClass_GMesImportParameterLink::LinkLong;
    // Compares without regard to case, and equal names keep the order of the table because the
    // sort is stable.
    std::stable_sort(order.begin(), order.end(), [items, sortColumn](int32_t a, int32_t b) {
        return items->GetRecord(a)->GetValue(sortColumn).compare(items->GetRecord(b)->GetValue(sortColumn),
                                                                 Qt::CaseInsensitive) < 0;
    });
    std::vector<qsizetype> columns = TBorlexImportFilePreview::AllColumns(items);
    // The measuring-point links name the point, not only its INVID; the cache column stays hidden.
    if (page == PageMesPoints && columns.size() > 2)
        columns.resize(2);
    TBorlexImportFilePreview::FillGrid(grid, items, order, columns);
    for (int r = 0; r < int(order.size()); ++r) {
        // Has to follow FillGrid, which writes the stored value into the cell. Just the shown text
        // is replaced by the name; the link table keeps its value.
        if (page == PageMesPoints)
            grid.item(r, 0)->setText(FController->MesPointName(items->GetRecord(order[r])->GetValue(0)));
        if (FController->IsValidLink(page, order[r]))
            continue;
        for (int c = 0; c < grid.columnCount(); ++c)
            grid.item(r, c)->setBackground(MesInvalidLinkColour);
    }
    UpdateButtons();
}

// Asks for the automatic name and stores it in the job. The timer in eventFilter calls it after
// the edit was clicked or got the focus.
void TMeth_Import_MeasurementData::EnterAutoName()
{
    // Clears the flag on every way out, including the early returns and an exception. If it stayed
    // set, eventFilter would not open the dialog again.
    struct TDone
    {
        bool& Entering;
        ~TDone() { Entering = false; }
    } done{FEnteringName};
    // Moves the focus off the edit before the dialog opens. Otherwise closing the dialog would
    // give the focus back to the edit, and that could open it anew.
    FCBAutoName->setFocus();
    if (!FController)
        return;
    TWClass_GMesImportOptionsValidation& validation = *FController->Model().Options()->Validation();
    QString name = validation.AutoName();
    // Cancelling keeps the stored name, and the preview is not built again.
    if (!InputNameDialogSimple(8942, name, validation.AutoName(), 40, false))
        return;
    validation.SetAutoName(name);
    FEDAutoName->setText(name);
    BuildPreview();
}

// Links the current entry of the database list with the current one of the source list; without
// both it does nothing. Double clicks in either list and drops end here. The lists are filled
// again afterwards, so the two item pointers must not be used after that.
void TMeth_Import_MeasurementData::LinkSelected(int page)
{
    TLinkPage& controls = FLinkPages[page];
    QTreeWidgetItem* entry = controls.Database->currentItem();
    QListWidgetItem* value = controls.Source->currentItem();
    if (!entry || !value)
        return;
    // The key is the INVID for a measuring point and the field name for a parameter, as
    // FillLinkLists stored it.
    const QString key = entry->data(0, Qt::UserRole).toString();
    if (page == PageMesPoints)
        FController->LinkMesPoint(key, value->text());
    else
        FController->LinkParameter(key, value->text());
    FillLinkLists(page);
    FillLinkGrid(page);
}

// Lets the user change the factor of the clicked parameter link, if the controller allows it for
// this link. The row is a grid row; the number of the link comes from the user data of the cell,
// as the grid is sorted.
void TMeth_Import_MeasurementData::EditFactor(int row)
{
    QTableWidget& grid = *FLinkPages[PageParameters].Links;
    QTableWidgetItem* cell = grid.item(row, TWClass_GMesImportParameterLink::LinkFactor);
    if (!cell)
        return;
    const int32_t link = cell->data(Qt::UserRole).toInt();
    if (!FController->FactorEditable(link))
        return;
    double factor = 0;
    // A text that cannot be read as a number starts the dialog with 1, the factor that changes
    // nothing.
    if (!Ext_TryStrToFloat(cell->text(), factor))
        factor = 1;
    // The rectangle is given in coordinates of the viewport, so it is the viewport that converts
    // the corner to the screen. The dialog thus opens beside the cell.
    const QRect area = grid.visualItemRect(cell);
    const QString label = grid.item(row, TWClass_GMesImportParameterLink::LinkLong)->text() + u"\n"_s +
                          LocalizedStringColon(6461);
    if (!InputNumberDialog(factor, label, grid.viewport()->mapToGlobal(area.topRight())))
        return;
    FController->SetFactor(link, Ext_FloatToStrGeneralDot(factor));
    FillLinkGrid(PageParameters);
}

// Reads parameter links from a file. A data type has to be chosen first, since the links belong to
// its parameters. If links exist already the user is asked before the file dialog opens, so a No
// changes nothing.
void TMeth_Import_MeasurementData::ImportLinkFile()
{
    if (!FController->DataType()) {
        MessageBoxRes(8891, FController->CaptionText(), mtInformation);
        return;
    }
    if (FController->LinkItems(PageParameters)->RecordCount() > 0 &&
        MessageDialogText(LocalizedString(8959) + u"\n\n"_s + LocalizedString(5839), LocalizedString(2303),
                          {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    QString file;
    if (!ExecuteOpenFileDialog(LocalizedString(8958), file, MesRegistryKey))
        return;
    FController->ImportParameterLinks(file);
    FillLinkLists(PageParameters);
    FillLinkGrid(PageParameters);
}

// Loads a stored job and then brings the whole window in line with it. The work and the refresh
// are given to RunThen as two separate steps.
void TMeth_Import_MeasurementData::LoadConfiguration()
{
    QString file;
    if (!FController || !ExecuteOpenFileDialog(MesConfigurationFilter(), file, MesRegistryKey))
        return;
    const auto resync = [this] {
        // Loading can change any part of the job, so the refresh reads everything shown outside
        // the pages from the controller again: preview, date format, title and data type.
        FFilePreview->Refill();
        FFilePreview->SetDateFormat(FController->Model().DataSource()->DateFormat());
        setWindowTitle(FController->Caption());
        // Selecting the loaded data type must not count as a choice by the user, or the handler
        // would call ChooseDataType on the job that was just loaded.
        FInSetup = true;
        FCBDataType->setCurrentIndex(FController->SelectedDataType());
        FInSetup = false;
        // Opening the current page once more fills it with the loaded values.
        ShowPage(FPages->currentIndex());
    };
    RunThen([&] { LoadConfigurationFrom(file); }, resync);
}

// Chooses by the file extension, ignoring case: "job.INI" is handled as a parameter text that
// prepares the window without further questions, any other name as a stored configuration, for
// which the user picks the parts.
void TMeth_Import_MeasurementData::LoadConfigurationFrom(const QString& file)
{
    // A job text of the automatic import sets up the whole window.
    if (QFileInfo(file).suffix().compare(u"ini"_s, Qt::CaseInsensitive) == 0) {
        // The errors come back as a list and are shown together in one message.
        if (const QStringList errors = FController->PrepareFromParams(file); !errors.isEmpty())
            MessageDialogText(errors.join(u"\r\n"_s), windowTitle(), {mbOK}, mbOK, mtError);
        return;
    }
    // Which parts of the stored job to take is the user's choice.
    TGMesImportLoadConfigs parts;
    QDialog choice(this);
    choice.setObjectName(u"DLG_GMesImport_LoadConfig"_s);
    choice.setWindowTitle(LocalizedString(8943));
    auto* layout = new QVBoxLayout(&choice);
    auto* group = new QGroupBox(LocalizedString(8945), &choice);
    auto* groupLayout = new QVBoxLayout(group);
    // Joins each check box text to the flag it stands for. The names below and the check boxes use
    // the same index, so the order must match. All four are ticked at first, which loads the
    // complete job.
    const std::pair<uint16_t, TGMesImportLoadConfig> boxes[4] = {
        {3141, TGMesImportLoadConfig::gmilcfg_DataSource},
        {6509, TGMesImportLoadConfig::gmilcfg_MesPointLinks},
        {8888, TGMesImportLoadConfig::gmilcfg_ParameterLinks},
        {4468, TGMesImportLoadConfig::gmilcfg_Options}};
    const QString boxNames[4] = {u"CBDataSource"_s, u"CBMespoint"_s, u"CBParameter"_s, u"CBExecute"_s};
    QCheckBox* checks[4] = {};
    for (int i = 0; i < 4; ++i) {
        checks[i] = new QCheckBox(LocalizedString(boxes[i].first), group);
        checks[i]->setObjectName(boxNames[i]);
        checks[i]->setChecked(true);
        groupLayout->addWidget(checks[i]);
    }
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    TBorlexButton* ok = TBorlexButton::AddToRow(&choice, *buttons, u"BTOK"_s, 1651, GlyphI_OK);
    TBorlexButton* cancel = TBorlexButton::AddToRow(&choice, *buttons, u"BTCancel"_s, 1652, GlyphI_CancelWork);
    ok->setDefault(true);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, &choice, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &choice, &QDialog::reject);
    // Leaving the dialog by any way other than OK keeps the present job.
    if (choice.exec() != QDialog::Accepted)
        return;
    // Unticked parts are left out of the set given to the controller.
    for (int i = 0; i < 4; ++i)
        if (checks[i]->isChecked())
            parts |= boxes[i].second;
    FController->LoadConfiguration(file, parts);
}

// Gives the shared helper two steps: the controller works the preview out, and FillPreviewGrid
// paints it. The second reads what the first has left in the model.
void TMeth_Import_MeasurementData::BuildPreview()
{
    TBorlexImportFilePreview::BuildPreview(
        *FGRPreview, [this] { FController->BuildPreview(); }, [this] { FillPreviewGrid(); });
}

// Shows the records that pass the filter, with colours and hints from the state of each record. It
// changes nothing in the job and can be called as often as needed; without a controller it returns
// at once, which the filter signals rely on.
void TMeth_Import_MeasurementData::FillPreviewGrid()
{
    if (!FController)
        return;
    const TWClass_GMesImport& model = FController->Model();
    const std::vector<int32_t> rows = FController->VisibleRecords(FCBPreviewFilter->currentIndex());
    const std::vector<qsizetype> columns = FController->PreviewColumns(FCBShowAllParams->isChecked());
    TBorlexImportFilePreview::FillGrid(*FGRPreview, model.ImportData(), rows, columns);
    const bool updateRecords = model.Options()->Records()->UpdateRecords();
    for (int r = 0; r < int(rows.size()); ++r) {
        // Grid rows and columns count what is visible, while the model counts everything. rows[r]
        // and columns[c] translate: if the filter leaves records 4 and 9, grid row 1 shows record
        // 9.
        const TWClass_GMesImportRecordInfo* info = TWClass_GMesImport::RecordInfo(*model.ImportData()->GetRecord(rows[r]));
        for (int c = 0; c < int(columns.size()); ++c) {
            QTableWidgetItem* item = FGRPreview->item(r, c);
            QColor text = QColor(Qt::gray);
            QColor background = QColor(Qt::white);
            // Receives the two colours by reference and may replace them. A record without info
            // keeps the preset grey on white and gets no hint.
            if (info)
                info->GetCellDrawInfo(int32_t(columns[size_t(c)]), model.FieldLinked(columns[size_t(c)]), text,
                                      background);
            item->setForeground(text);
            item->setBackground(background);
            if (!info)
                continue;
            // A value's own hint says more than its record's state.
            QString hint = info->IsImportState()
                               ? LocalizedString(info->RecordState() == gmirs_NewImport ? 8949 : 8950)
                               : info->GetRecordStateText(updateRecords);
            // Only records in an import state are asked for the hint of a single value. An empty
            // one leaves the hint of the record in place.
            if (info->IsImportState() && info->ValueInfos())
                if (const TWClass_GMesImportRecordValueInfo* value =
                        info->ValueInfos()->FindValueInfo(int32_t(columns[size_t(c)])))
                    if (const QString own = value->GetCellHint(); !own.isEmpty())
                        hint = own;
            item->setToolTip(hint);
        }
    }
    // The counters come from the model and not from the visible rows, so changing the filter does
    // not alter them. The order has to match the text numbers below.
    const int32_t counts[4] = {model.NewRecordCount(), model.UpdatedRecordCount(), model.KeptRecordCount(),
                               model.NotImportedRecordCount()};
    const uint16_t texts[4] = {8926, 8927, 8928, 8925};
    for (int i = 0; i < 4; ++i)
        FLBCounters[i]->setText(LocalizedStringColon(texts[i]) + u' ' + QString::number(counts[i]));
    // Fitting the widths means measuring the cells of each column, which takes long in a wide
    // table. With 99 columns it is still done, from 100 on the widths stay as they are.
    if (FGRPreview->columnCount() < 100)
        FGRPreview->resizeColumnsToContents();
    UpdateButtons();
}

// Runs the import after a check and a confirmation and then shows the protocol in place of the
// preview. If there is nothing to import, it says so and asks no question.
void TMeth_Import_MeasurementData::PerformImport()
{
    if (FController->CheckExecute() == TImportMeasurementDataController::TExecuteCheck::NothingToImport) {
        MessageBoxRes(8931, FController->CaptionText(), mtInformation);
        return;
    }
    if (MessageDialogText(LocalizedString(8932) + u"\n\n"_s + LocalizedString(5839), windowTitle(),
                          {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    const bool done = FController->Execute();
    FProtocol->SetLines(FController->Model().ImportProtocol());
    // Must come before UpdateButtons, which locks the options and the execute button when it finds
    // the protocol on top. A second run then needs the page to be left and opened again.
    FResult->setCurrentIndex(1);
    UpdateButtons();
    // Tells the caller through the start parameters that a run has taken place. It does not depend
    // on the result, which just selects the closing message.
    if (FMesEditParameters)
        FMesEditParameters->SetValue(u"EXECUTE"_s, u"1"_s);
    MessageDialogText(LocalizedString(done ? 8954 : 8955), windowTitle(), {mbOK}, mbOK, mtInformation);
}

// Derives the enabled state of the controls from the job and the visible result page. It keeps no
// state of its own, so calling it once too often does no harm; a missing call leaves old states
// standing.
void TMeth_Import_MeasurementData::UpdateButtons()
{
    if (!FController)
        return;
    for (int page : {int(PageMesPoints), int(PageParameters)}) {
        const TLinkPage& controls = FLinkPages[page];
        const bool anyLink = FController->LinkItems(page)->RecordCount() > 0;
        // Removing one link needs a current row as well, while the other two buttons work on the
        // whole table and need just one link in it.
        controls.Remove->setEnabled(anyLink && controls.Links->currentRow() >= 0);
        controls.RemoveAll->setEnabled(anyLink);
        controls.RemoveInvalid->setEnabled(anyLink);
    }
    // While the protocol is shown, the options describe a finished run and stay locked. They open
    // again when the page is left and entered anew.
    const bool protocol = FResult->currentIndex() == 1;
    const TWClass_GMesImportOptionsRecords& records = *FController->Model().Options()->Records();
    for (QWidget* control : std::initializer_list<QWidget*>{FCBAddRecords, FCBRoundNumber, FCBCutText,
                                                            FCBIgnorePlausi, FCBDetailProtocol, FBTExecuteNow,
                                                            FBTProtocol, FCBPreviewFilter, FCBShowAllParams,
                                                            FCBUpdateRecords})
        control->setEnabled(!protocol);
    for (QLabel* counter : FLBCounters)
        counter->setEnabled(!protocol);
    // The search field and the three update types matter only when existing records are updated,
    // so they follow that option.
    const bool search = records.UpdateRecords() && !protocol;
    FLBSearchField->setEnabled(search);
    FCBSearchField->setEnabled(search);
    for (QRadioButton* button : FRBUpdate)
        button->setEnabled(search);
    const TWClass_MeasurementDataType* dataType = FController->DataType();
    // The date and the name can be preset only for a data type that has them. Without a data type
    // the pointer test makes the condition false before anything is read from it.
    const bool withDate = !protocol && dataType && dataType->Option_WithDateTime();
    FCBAutoDate->setEnabled(withDate);
    FEDAutoDate->setEnabled(withDate);
    const bool withName = !protocol && dataType && dataType->Option_WithName();
    FCBAutoName->setEnabled(withName);
    FEDAutoName->setEnabled(withName);
    FCBCalcRecordChanges->setEnabled(!protocol && dataType && dataType->Option_RecordChangeProtocol());
    // The legend explains the same colour with a different text when records are extended, and it
    // is greyed out as long as no records are updated.
    FLBOverride->setText(LocalizedString(records.UpdateType() == gmirup_Extend ? 8914 : 8913));
    FLBOverride->setEnabled(records.UpdateRecords());
}
