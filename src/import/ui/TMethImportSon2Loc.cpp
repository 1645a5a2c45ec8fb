/*
 * Runs a form that imports data sequences from files, either into new objects or into the objects
 * of an executed query. AcceptWOMClass sets the mode from the node, and ShowMode shows the
 * matching half of the form and fills its lists. The selection handlers keep the chosen filter,
 * object type and link field in members, from which UpdateButtons decides what may be pressed.
 * PerformImport then reads these members, lets PrepareFilter pass on the user's settings and hands
 * the files to TWClass_QueryMethod_ImportDataSequences. A finished import clears the file choice,
 * a check of the links keeps it.
 */
#include "import/ui/TMethImportSon2Loc.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilterLoader.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"
#include "measurements/ui/TDlgRostBL.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethImportSon2LocDetail {

// Numbers of localized texts that are used in more than one place or chosen by mode or filter.
constexpr uint16_t DsUiTextImportCaption = 2586;
constexpr uint16_t DsUiTextUpdateCaption = 4035;
constexpr uint16_t DsUiTextDone = 2456;
constexpr uint16_t DsUiTextProtocol = 6634;
constexpr uint16_t DsUiTextAsciiFilter = 2206;
constexpr uint16_t DsUiTextPidFilter = 9091;

} // namespace TMethImportSon2LocDetail

using namespace TMethImportSon2LocDetail;

TMethImportSon2Loc::TMethImportSon2Loc(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"MethImportSon2Loc"_s);
    // File dialog filter for the time before an import filter is selected; FilterSelected replaces
    // it.
    FFilter = LocalizedString(DsUiTextAsciiFilter);
    auto* layout = new QVBoxLayout(this);
    FLBHeading = new QLabel(this);
    QFont bold = FLBHeading->font();
    bold.setBold(true);
    FLBHeading->setFont(bold);
    layout->addWidget(FLBHeading);
    FLBHelp = new QLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    layout->addWidget(FLBHelp);

    auto* kind = new QGroupBox(LocalizedString(2452), this);
    auto* kindLayout = new QHBoxLayout(kind);
    TBorlexButton* files = TBorlexButton::AddToRow(kind, *kindLayout, u"BTChosenFiles"_s, 2189, GlyphI_FileOpen);
    TBorlexButton* folder = TBorlexButton::AddToRow(kind, *kindLayout, u"BTEntireFolder"_s, 2190, GlyphI_Folder);
    kindLayout->addWidget(new QLabel(LocalizedStringColon(2453), kind));
    FLBChoice = new QLabel(LocalizedString(2454), kind);
    FLBChoice->setObjectName(u"LBChoice"_s);
    kindLayout->addWidget(FLBChoice, 1);
    layout->addWidget(kind);

    auto* middle = new QHBoxLayout();
    FNewObjectsArea = new QWidget(this);
    auto* newLayout = new QVBoxLayout(FNewObjectsArea);
    newLayout->setContentsMargins(0, 0, 0, 0);
    newLayout->addWidget(new QLabel(LocalizedString(2589), FNewObjectsArea));
    FLBObjectTypes = new QListWidget(FNewObjectsArea);
    FLBObjectTypes->setObjectName(u"LBObjectTypes"_s);
    newLayout->addWidget(FLBObjectTypes, 1);
    auto* units = new QGroupBox(LocalizedString(2837), FNewObjectsArea);
    auto* unitsLayout = new QVBoxLayout(units);
    FRBSIUnits = new QRadioButton(LocalizedString(2822), units);
    FRBSIUnits->setObjectName(u"RBSIUnits"_s);
    // Radio buttons with the same parent exclude each other, so the units and the overwrite/keep
    // choice further down form two separate pairs, each with a preset answer.
    FRBSIUnits->setChecked(true);
    FRBUSUnits = new QRadioButton(LocalizedString(2823), units);
    FRBUSUnits->setObjectName(u"RBUSUnits"_s);
    unitsLayout->addWidget(FRBSIUnits);
    unitsLayout->addWidget(FRBUSUnits);
    newLayout->addWidget(units);
    middle->addWidget(FNewObjectsArea, 1);

    FUpdateArea = new QGroupBox(LocalizedString(4140), this);
    auto* updateLayout = new QVBoxLayout(FUpdateArea);
    FLVFields = new QTreeWidget(FUpdateArea);
    FLVFields->setObjectName(u"LVFields"_s);
    FLVFields->setHeaderLabels({LocalizedString(6301), LocalizedString(6947)});
    FLVFields->setRootIsDecorated(false);
    updateLayout->addWidget(FLVFields, 1);
    auto* checkRow = new QHBoxLayout();
    FBTCheckLinks = TBorlexButton::AddToRow(FUpdateArea, *checkRow, u"BTCheckLinks"_s, 4045, GlyphI_CheckInput);
    checkRow->addStretch(1);
    updateLayout->addLayout(checkRow);
    FRBOverwrite = new QRadioButton(LocalizedString(4046), FUpdateArea);
    FRBOverwrite->setObjectName(u"RBOverwrite"_s);
    FRBOverwrite->setChecked(true);
    FRBKeep = new QRadioButton(LocalizedString(4072), FUpdateArea);
    FRBKeep->setObjectName(u"RBKeep"_s);
    updateLayout->addWidget(FRBOverwrite);
    updateLayout->addWidget(FRBKeep);
    middle->addWidget(FUpdateArea, 1);

    auto* filters = new QVBoxLayout();
    filters->addWidget(new QLabel(LocalizedString(2581), this));
    FLBFilters = new QListWidget(this);
    FLBFilters->setObjectName(u"LBFilters"_s);
    filters->addWidget(FLBFilters, 1);
    auto* reductionRow = new QHBoxLayout();
    reductionRow->addWidget(new QLabel(LocalizedString(2245), this));
    FSEReduction = new QSpinBox(this);
    FSEReduction->setObjectName(u"SEReduction"_s);
    // The upper bound also keeps the value well inside the int16_t that PrepareFilter casts it to.
    FSEReduction->setRange(1, 500);
    FSEReduction->setValue(1);
    reductionRow->addWidget(FSEReduction);
    reductionRow->addStretch(1);
    filters->addLayout(reductionRow);
    middle->addLayout(filters, 1);
    layout->addLayout(middle, 1);

    const TImportButtonRow buttons = ImportAddButtonRow(*this, *layout);
    TBorlexButton* help = buttons.Help;
    FBTImport = buttons.Import;
    TBorlexButton* close = buttons.Close;

    // Wraps a handler in ApplicationRunGuarded. The work is captured by value because the
    // connections outlive this constructor.
    const auto guarded = [this](auto work) { return [this, work] { ApplicationRunGuarded(work); }; };
    connect(files, &QPushButton::clicked, this, guarded([this] {
                // FFilter is read at the time of the click, so the dialog follows the filter
                // selected by then. When ChooseFiles returns false, the label and buttons are left
                // alone.
                if (FChoice.ChooseFiles(FFilter, QString()))
                    ShowChoice();
            }));
    connect(folder, &QPushButton::clicked, this, guarded([this] {
                if (FChoice.ChooseFolder(FFileMask, u"ImportDataSequences"_s))
                    ShowChoice();
            }));
    connect(FLBFilters, &QListWidget::currentRowChanged, this, guarded([this] { FilterSelected(); }));
    connect(FLBObjectTypes, &QListWidget::currentRowChanged, this, guarded([this] { ObjectTypeSelected(); }));
    connect(FLVFields, &QTreeWidget::currentItemChanged, this, guarded([this] {
                const QTreeWidgetItem* item = FLVFields->currentItem();
                // Column 1 holds the bracketed part of the field line, and that is what the import
                // gets as link field. With no current item the name becomes empty, which disables
                // both buttons of the update mode.
                FObjectLinkFieldName = item ? item->text(1) : QString();
                UpdateButtons();
            }));
    connect(FBTCheckLinks, &QPushButton::clicked, this, guarded([this] { PerformImport(true); }));
    connect(FBTImport, &QPushButton::clicked, this, guarded([this] { PerformImport(false); }));
    connect(help, &QPushButton::clicked, this, guarded([this] { CallHelp(); }));
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
}

bool TMethImportSon2Loc::AcceptWOMClass()
{
    FNode = ReadImportNodeTarget(WOMClass());
    if (!FNode.Database)
        return false;
    // A node that can supply an executed query means updating that query's objects; otherwise new
    // objects are created.
    FMode = FNode.ExecutedQuery ? ImportDataSeq_UpdateObjects : ImportDataSeq_NewObjects;
    // A database without a WDODatabase passes null, which in update mode leaves the field list
    // empty.
    ShowMode(FNode.Database->WDODatabase() ? FNode.Database->WDODatabase()->DatabaseOTD() : nullptr);
    return true;
}

// Sets the form up without a node: 1 selects the mode for new objects, other values the update
// mode. The field list then comes from the system definitions.
void TMethImportSon2Loc::SetHelpCtrlClassMode(int32_t helpCtrlClassMode)
{
    FMode = helpCtrlClassMode == 1 ? ImportDataSeq_NewObjects : ImportDataSeq_UpdateObjects;
    ShowMode(SystemObjectTypeDefinitions());
    // Display text only: FChoice is not touched, so this path does not count as a file choice.
    FLBChoice->setText(u"C:\\ASCIIDATA\\"_s);
}

// Fits captions, visible areas and lists to FMode. The definitions are used only in update mode
// and may be null. Since the lists are cleared first, the method can be called again without
// doubling their rows.
void TMethImportSon2Loc::ShowMode(const TWClass_ObjectTypeDefinitions* fieldDefinitions)
{
    const bool update = FMode == ImportDataSeq_UpdateObjects;
    setWindowTitle(LocalizedString(update ? DsUiTextUpdateCaption : DsUiTextImportCaption));
    FLBHeading->setText(LocalizedString(update ? DsUiTextUpdateCaption : 2587));
    FLBHelp->setText(update ? LocalizedString(4073) + u' ' + LocalizedString(4074) + u' ' + LocalizedString(4075)
                            : LocalizedString(2588));
    FNewObjectsArea->setVisible(!update);
    FUpdateArea->setVisible(update);
    FLBObjectTypes->clear();
    FLVFields->clear();
    if (update) {
        for (const QString& line :
             fieldDefinitions ? ImportGeneralDataFieldLines(*fieldDefinitions, QString(), true) : QStringList()) {
            auto* item = new QTreeWidgetItem(FLVFields);
            // Cuts at the last " [", so "Depth [m] [X1]" gives "Depth [m]" in column 0. A line
            // without that mark gives -1, for which QString::left returns the whole text.
            item->setText(0, line.left(line.lastIndexOf(u" ["_s)));
            item->setText(1, ImportTextInLastBrackets(line));
        }
    } else {
        for (const auto& [text, descriptor] : ImportObjectTypeEntries(false)) {
            auto* item = new QListWidgetItem(text, FLBObjectTypes);
            // The descriptor travels with the item, so ObjectTypeSelected does not have to take it
            // out of the visible text.
            item->setData(Qt::UserRole, descriptor);
        }
    }
    FLBFilters->clear();
    // Both modes need a filter list; without filter definitions it stays empty and no import can
    // be enabled.
    if (TWClass_DataSeqImportFiltersDefs* defs = DataSeqImportFilters()) {
        TBorlexStringList names;
        defs->Filters()->GetFilterNames(names, false);
        for (int i = 0; i < names.Count(); ++i)
            FLBFilters->addItem(names[i]);
    }
    UpdateButtons();
}

void TMethImportSon2Loc::ShowChoice()
{
    FLBChoice->setText(FChoice.Text());
    UpdateButtons();
}

void TMethImportSon2Loc::FilterSelected()
{
    const QListWidgetItem* item = FLBFilters->currentItem();
    // The descriptor is taken from the list text itself, so the names given by GetFilterNames must
    // keep it in their last brackets.
    FImpFilt = item ? ImportTextInLastBrackets(item->text()) : QString();
    TWClass_DataSeqImportFiltersDefs* defs = DataSeqImportFilters();
    const TWClass_DataSeqImportFilter* filter =
        defs && !FImpFilt.isEmpty() ? defs->Filters()->FilterByDescriptor(FImpFilt) : nullptr;
    // The Rost filter reads other files than the rest, so it switches both the dialog filter and
    // the folder mask to PID files.
    const bool rost = FImpFilt.compare(QString::fromUtf16(TWClass_DataSeqImportFilter::RostDescriptor),
                                       Qt::CaseInsensitive) == 0;
    FFilter = LocalizedString(rost ? DsUiTextPidFilter : DsUiTextAsciiFilter);
    FFileMask = rost ? u"*.PID"_s : u"*.*"_s;
    // Offers the filter's own reduction as the start value: 4 gives 4, while 0 or a missing filter
    // gives 1. The spin box limits larger values to 500.
    FSEReduction->setValue(filter && filter->Reduction() > 0 ? filter->Reduction() : 1);
    // A folder's files were collected under the former mask and have to be looked up again. Files
    // picked one by one stay as they are.
    if (FChoice.Choose == TImportFileChoice::ifc_Folder) {
        FChoice.Rescan(FFileMask);
        ShowChoice();
    }
    UpdateButtons();
}

void TMethImportSon2Loc::ObjectTypeSelected()
{
    const QListWidgetItem* item = FLBObjectTypes->currentItem();
    FImpDesc = item ? item->data(Qt::UserRole).toString() : QString();
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const TWClass_ObjectType* type = system && !FImpDesc.isEmpty() ? system->FindObjectType(FImpDesc) : nullptr;
    const bool dynamic = type && type->HasDynamicUnits();
    // Types without dynamic units go back to SI before the choice is locked; otherwise an earlier
    // US setting would remain and be passed to the import.
    if (!dynamic)
        FRBSIUnits->setChecked(true);
    FRBSIUnits->setEnabled(dynamic);
    FRBUSUnits->setEnabled(dynamic);
    UpdateButtons();
}

// Allows a press only when the inputs of the current mode are present. Checking the links needs
// files and a link field but no import filter, because the check runs without one.
void TMethImportSon2Loc::UpdateButtons()
{
    const bool chosen = FChoice.HasFiles();
    if (FMode == ImportDataSeq_NewObjects) {
        FBTImport->setEnabled(chosen && !FImpDesc.isEmpty() && !FImpFilt.isEmpty());
        FBTCheckLinks->setEnabled(false);
    } else {
        FBTImport->setEnabled(chosen && !FObjectLinkFieldName.isEmpty() && !FImpFilt.isEmpty());
        FBTCheckLinks->setEnabled(chosen && !FObjectLinkFieldName.isEmpty());
    }
}

// Looks up the selected filter and writes the user's settings into it. The filter belongs to the
// definitions, so the settings stay on it after the import. Null means either that there is no
// such filter or that the base line dialog was cancelled, and the caller stops in both cases.
TWClass_DataSeqImportFilter* TMethImportSon2Loc::PrepareFilter()
{
    TWClass_DataSeqImportFiltersDefs* defs = DataSeqImportFilters();
    TWClass_DataSeqImportFilter* filter = defs ? defs->Filters()->FilterByDescriptor(FImpFilt) : nullptr;
    if (!filter)
        return nullptr;
    if (filter->Descriptor().compare(QString::fromUtf16(TWClass_DataSeqImportFilter::RostDescriptor),
                                     Qt::CaseInsensitive) == 0) {
        // The value the dialog starts from.
        double baseLine = 0.5;
        // A cancelled base line stops the import: nothing is written.
        if (!ExecuteRostBaseLineDialog(baseLine, mapToGlobal(rect().center())))
            return nullptr;
        filter->RostBaseLine = baseLine;
    }
    filter->SetReduction(static_cast<int16_t>(FSEReduction->value()));
    // Never below 1: a spin box value of 25 is used as 25 if the filter reports it back, while a
    // reported 0 becomes 1.
    filter->UsedReduction = filter->Reduction() > 0 ? filter->Reduction() : 1;
    return filter;
}

// Does the work of both buttons. Only the update mode looks at checkOnly; in the other mode
// UpdateButtons keeps the check button disabled.
void TMethImportSon2Loc::PerformImport(bool checkOnly)
{
    // Also holds the import back when SetHelpCtrlClassMode alone has set up the form, as that
    // leaves FNode unfilled.
    if (!FNode.Database || !FChoice.HasFiles())
        return;
    TWClass_QueryMethod_ImportDataSequences method(*FNode.Database);
    if (FMode == ImportDataSeq_UpdateObjects) {
        // The query is fetched at the time of the click and not kept from AcceptWOMClass, and it
        // is used only if it is still executed.
        TWClass_WQQuery* query = FNode.ExecutedQuery ? FNode.ExecutedQuery() : nullptr;
        if (!query || !query->IsExecuted())
            return;
        TWClass_DataSeqImportFilter* filter = nullptr;
        // A check leaves the filter null, so the base line dialog does not appear and the filter's
        // settings stay unchanged.
        if (!checkOnly) {
            filter = PrepareFilter();
            if (!filter)
                return;
            // Has to be set before the call below, which receives the choice between keeping and
            // overwriting only through the filter.
            filter->ImportDataSeqMode = FRBKeep->isChecked() ? idsqm_KeepExisting : idsqm_OverwriteExisting;
        }
        QStringList protocol;
        method.ExecuteUpdateObjects(*query, FObjectLinkFieldName, protocol, filter, FChoice.Files);
        if (checkOnly) {
            ShowProtocolList(protocol, LocalizedString(DsUiTextProtocol), LocalizedStringColon(DsUiTextProtocol), 800, 600,
                             LocalizedString(2773));
            // Returns before the choice is cleared, so the import can follow the check with the
            // same files.
            return;
        }
        MessageBoxRes(DsUiTextDone, DsUiTextUpdateCaption, mtInformation);
    } else {
        TWClass_DataSeqImportFilter* filter = PrepareFilter();
        if (!filter)
            return;
        auto group = ImportNewObjectsGroup();
        // The lambdas take group, method and filter by reference, so they are valid only while
        // this method is running.
        ImportRunAndShow(FNode, FImpDesc, group.get(), [&] { return group->ObjectCount() > 0; }, [&] {
            // The units go over as a number, 2 for US and 1 for SI.
            method.ExecuteImportNewObjects(*group, FRBUSUnits->isChecked() ? 2 : 1, *filter, FImpDesc,
                                           FNode.ProjectID, FChoice.Files);
        });
        MessageBoxRes(DsUiTextDone, DsUiTextImportCaption, mtInformation);
    }
    // Reached only after a finished import: cancelling, a check or an exception leaves the chosen
    // files in place. ShowChoice then brings the label and the buttons into line.
    FChoice.Clear();
    ShowChoice();
}
