#include "shell/ui/database/TMethProjectCopyAll.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/ui/DatabaseUiControls.h"
#include "database/ui/TProjectCopyContent.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "schema/objecttypes/TW_CopyGUIDsDiff.h"
#include "schema/objecttypes/TW_CopyGUIDsDiffs.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <QHeaderView>

#include <array>

using namespace Qt::StringLiterals;

namespace TMethProjectCopyAllDetail {

constexpr uint16_t TextProjectsSkipped = 10288;
// "%d project was copied.": the count of one.
constexpr uint16_t TextOneProjectCopied = 10450;

// "ID - name: " and the names the target gives the project or objects it holds already.
QString SkippedLine(const TWClass_ProjectParams& project, const TWClass_CopyGUIDsDiffs& diffs)
{
    QStringList held;
    for (qsizetype i = 0; i < diffs.Count(); ++i) {
        if (const TWClass_CopyGUIDsDiff* diff = diffs.Diff(i))
            held.append(diff->DestName());
    }
    held.removeDuplicates();
    return project.PrjID() + u" - "_s + project.PrjName() + u": "_s + held.join(u", "_s);
}

} // namespace TMethProjectCopyAllDetail

TMethProjectCopyAll::TMethProjectCopyAll(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(470, 440);
    int y = 8;
    for (const char* name : {"LBHelp", "LBHelp2", "LBHelp3"}) {
        auto* help = new TBorlexLabel(this);
        help->setObjectName(QString::fromLatin1(name));
        help->setWordWrap(true);
        help->setGeometry(8, y, 454, 34);
        y += 36;
    }
    PlaceDatabaseLabel(this, u"LBDB"_s, LocalizedStringColon(2361), 8, y, 454);
    FDBListView = new TBorlexListView(this);
    FDBListView->setObjectName(u"DBListView"_s);
    FDBListView->setColumnCount(1);
    FDBListView->header()->hide();
    FDBListView->setRootIsDecorated(false);
    FDBListView->setGeometry(8, y + 22, 454, 140);
    auto* options = new TBorlexGroupBox(this);
    options->setObjectName(u"GpBCopyOptions"_s);
    options->setTitle(LocalizedString(6611));
    options->setGeometry(8, y + 170, 454, 90);
    auto box = [options](const QString& name, uint16_t textId, int top) {
        auto* b = new TBorlexCheckBox(options);
        b->setObjectName(name);
        b->setText(LocalizedString(textId));
        b->setGeometry(12, top, 420, 20);
        b->setChecked(true);
        return b;
    };
    FCBxLOC = box(u"CBxLOC"_s, 7373, 20);
    FCBxLOC->setEnabled(false);
    FCBxMES = box(u"CBxMES"_s, 7374, 42);
    FCBxADC = box(u"CBxADC"_s, 2968, 64);
    FButtonOK = PlaceDatabaseButton(this, u"ButtonOK"_s, 1651, 200, 406);
    FButtonOK->setDefault(true);
    auto* cancel = PlaceDatabaseButton(this, u"ButtonCancel"_s, 1652, 290, 406);
    auto* helpButton = PlaceDatabaseButton(this, u"ButtonHelp"_s, 2684, 380, 406);
    connect(FDBListView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { SelectDestination(item ? item->text(0) : QString()); });
    // A failed copy shows its error here; the click's event handling ends normally.
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethProjectCopyAll::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2558));
    const std::array<uint16_t, 3> texts{2561, 2562, 2563};
    int i = 0;
    for (const char* name : {"LBHelp", "LBHelp2", "LBHelp3"}) {
        if (auto* help = findChild<TBorlexLabel*>(QString::fromLatin1(name)))
            help->SetCaption(LocalizedString(texts[size_t(i)]));
        ++i;
    }
}

void TMethProjectCopyAll::InitMethod()
{
    FButtonOK->setEnabled(false);
}

bool TMethProjectCopyAll::IsCopyTarget(const TWOMDB_Database& node)
{
    const TPJO_Database* physical = node.PPJO_Database();
    return physical && physical->IsOpen() && physical->AllowPrjCreate();
}

bool TMethProjectCopyAll::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMDB_Database*>(WOMClass());
    auto* root = node ? dynamic_cast<TWOMDB_Databases*>(node->ParentBorlex()) : nullptr;
    if (!node || !root || !node->PPJO_Database())
        return false;
    FSourceDB = node;
    FDBListView->clear();
    for (const auto& item : root->Items()) {
        auto* other = dynamic_cast<TWOMDB_Database*>(item->AsBorlex());
        if (!other || other == node || !other->AllowPrjCreate || !other->Database() || !IsCopyTarget(*other))
            continue;
        FDBListView->addTopLevelItem(new QTreeWidgetItem(QStringList{other->Database()->DatabaseName()}));
    }
    const bool documents = node->PPJO_Database()->HasADCTabs;
    FCBxADC->setEnabled(documents);
    FCBxADC->setChecked(documents);
    return true;
}

void TMethProjectCopyAll::SelectDestination(const QString& databaseName)
{
    auto* root = FSourceDB ? dynamic_cast<TWOMDB_Databases*>(FSourceDB->ParentBorlex()) : nullptr;
    FDestDB = root ? root->FindDatabaseByName(databaseName) : nullptr;
    const bool sourceDocuments = FSourceDB && FSourceDB->PPJO_Database()->HasADCTabs;
    const bool destDocuments = FDestDB && FDestDB->PPJO_Database() && FDestDB->PPJO_Database()->HasADCTabs;
    FCBxADC->setChecked(sourceDocuments && destDocuments);
    FCBxADC->setEnabled(sourceDocuments && destDocuments);
    FButtonOK->setEnabled(FDestDB != nullptr);
}

void TMethProjectCopyAll::ButtonOKClick()
{
    if (!FSourceDB || !FDestDB || !FDestDB->PPJO_Database())
        return;
    FDestDB->Expand();
    TPJO_Database& destination = *FDestDB->PPJO_Database();
    const QString destName = FDestDB->Database()->DatabaseName();
    if (!destination.AllowPrjCreate()) {
        MessageBoxResFmt(2623, {destName}, 2558, mtInformation);
        return;
    }
    if (destination.UniqueLocationID()) {
        MessageBoxResFmt(1777, {destName}, 2358, mtInformation);
        return;
    }
    FCopiedCount = 0;
    try {
        CopyProjects();
    } catch (...) {
        FDestDB->Close();
        FSourceDB->Close();
        // The window closes as after a copy; the error dialog then says what went wrong.
        accept();
        throw;
    }
}

void TMethProjectCopyAll::CopyProjects()
{
    using namespace TMethProjectCopyAllDetail;
    const TDatabaseBusyCursor busy;
    FSourceDB->Expand();
    FDestDB->Expand();
    TPJO_Database& source = *FSourceDB->PPJO_Database();
    TPJO_Database& destination = *FDestDB->PPJO_Database();
    // The data-type check of measurement values belongs to the object transfer; until it exists
    // the check counts as passed (and the object-type list stays empty).
    TCopyObjectOptions options = FCBxMES->isChecked() ? CopyMeasurementOptions : 0;
    if (FCBxADC->isChecked())
        options |= CopyOptionBit(cpop_Documents);
    TWClass_Database& sourceDatabase = *FSourceDB->Database();
    TWClass_Database& destDatabase = *FDestDB->Database();
    std::vector<TWOMDB_Project*> projects;
    for (const auto& item : FSourceDB->Items()) {
        if (auto* project = dynamic_cast<TWOMDB_Project*>(item->AsBorlex()))
            projects.push_back(project);
    }
    QStringList skipped;
    bool cancelled = false;
    for (TWOMDB_Project* project : projects) {
        if (BorlexProgramFlags().ActionCancelRequested)
            break;
        project->Expand();
        if (BorlexProgramFlags().ActionCancelRequested)
            break;
        const QString projectID = project->ProjectParams()->PrjID();
        // A project the destination holds already (or one whose objects it holds) is left out and
        // named at the end; the others are copied all the same.
        auto diffs = TW_Borlex::CreateRoot<TWClass_CopyGUIDsDiffs>();
        destination.BorlexGUIDSOK(source, diffs.get(), projectID);
        if (diffs->Count() > 0) {
            skipped.append(SkippedLine(*project->ProjectParams(), *diffs));
            continue;
        }
        ++FCopiedCount;
        TWClass_DatabaseProject* copy = destDatabase.PROJECT_Add();
        TWClass_ProjectParams& params = *copy->ProjectParams();
        params.AssignClass(project->ProjectParams());
        params.SetPrjDatabaseName(destDatabase.DatabaseName());
        struct TCloseCopy
        {
            TWClass_Database& Database;
            TWClass_DatabaseProject* Project;
            ~TCloseCopy() { Database.PROJECT_Close(Project); }
        } closeCopy{destDatabase, copy};
        // One project is one unit of work: its entry, objects, measurements and documents land
        // whole or not at all (a cancel takes back the project being copied).
        try {
            destination.WDO_RunInTransaction([&] {
                destDatabase.PROJECT_Create(params);
                destDatabase.PROJECT_Open(*copy);
                if (BorlexProgramFlags().ActionCancelRequested)
                    RaiseUserCancelled();
                TProjectCopyContentRequest request;
                request.Source = &sourceDatabase;
                request.SourceProjectID = projectID;
                request.Destination = &destDatabase;
                request.DestinationProjectID = projectID;
                request.Options = options;
                request.FirstProject = FCopiedCount == 1;
                ProjectCopyContent(request);
            });
        } catch (const std::exception& e) {
            // What the program keeps of the project in memory goes with its rows.
            destDatabase.ProjectList()->RemoveProjectParams(projectID);
            destDatabase.ObjectRegistry()->DeleteProject(projectID);
            --FCopiedCount;
            if (!IsUserCancelledError(e))
                throw;
            cancelled = true;
            break;
        }
    }
    if (!cancelled && !BorlexProgramFlags().ActionCancelRequested)
        source.PRJDEF_CopyDatabaseDEFs(destination);
    FDestDB->Close();
    FSourceDB->Close();
    QString report = LocalizedStringFmt(FCopiedCount == 1 ? TextOneProjectCopied : 2565, {FCopiedCount});
    if (!skipped.isEmpty())
        report += u"\r\n\r\n"_s + LocalizedString(TextProjectsSkipped) + u"\r\n"_s + skipped.join(u"\r\n"_s);
    MessageBoxTextAt(report, LocalizedString(2558), skipped.isEmpty() ? mtInformation : mtWarning, -1, -1);
    accept();
}
