#include "shell/ui/database/TMethProjectCopy.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/ui/DatabaseUiControls.h"
#include "database/ui/TDlgShowCopyDiffs.h"
#include "database/ui/TKorvaProjectFields.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "import/ui/TDlg_ShowDataTypeDiffs.h"
#include "objects/TObjectDatabaseAccess.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/database/TMethProjectCopyAll.h"

#include <QHeaderView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace TMethProjectCopyDetail {

TBorlexEdit* CopyEdit(QWidget* parent, const QString& name, uint16_t labelId, int maxLength, int y)
{
    PlaceDatabaseLabel(parent, u"LB"_s + name, LocalizedStringColon(labelId), 12, y + 2, 130);
    auto* edit = new TBorlexEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setGeometry(150, y, 280, 22);
    return edit;
}

} // namespace TMethProjectCopyDetail

TMethProjectCopy::TMethProjectCopy(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMethProjectCopyDetail;
    resize(470, 470);
    auto* help = new TBorlexLabel(this);
    help->setObjectName(u"LBHelp"_s);
    help->setWordWrap(true);
    help->setGeometry(8, 8, 454, 36);
    PlaceDatabaseLabel(this, u"LBDB"_s, LocalizedStringColon(2361), 8, 52, 140);
    FDBCBox = new TBorlexCBDropDownList(this);
    FDBCBox->setObjectName(u"DBCBox"_s);
    FDBCBox->setGeometry(158, 50, 300, 22);
    auto* group = new TBorlexGroupBox(this);
    FGBDefault = group;
    group->setObjectName(u"GBDefault"_s);
    group->setTitle(LocalizedString(2044));
    group->setGeometry(8, 80, 454, 180);
    FEPrjID = CopyEdit(group, u"EPrjID"_s, 2045, 6, 24);
    connect(FEPrjID, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            FEPrjID->setText(text.toUpper());
    });
    FEPrjName = CopyEdit(group, u"EPrjName"_s, 2046, 40, 54);
    FEPrjAlias = CopyEdit(group, u"EPrjAlias"_s, 2047, 40, 84);
    FEPrjAutor = CopyEdit(group, u"EPrjAutor"_s, 2048, 20, 114);
    FCBUserPrjID = new TBorlexCheckBox(group);
    FCBUserPrjID->setObjectName(u"CBUserPrjID"_s);
    FCBUserPrjID->setText(LocalizedString(1664));
    FCBUserPrjID->setGeometry(12, 146, 420, 20);
    FKorva = std::make_unique<TKorvaProjectFields>(this, TKorvaProjectFields::TLengths{40, 30, 80, 80});
    FKorva->GBKorva->hide();
    auto* options = new TBorlexGroupBox(this);
    options->setObjectName(u"GpBCopyOptions"_s);
    options->setTitle(LocalizedString(6611));
    options->setGeometry(8, 266, 454, 160);
    FOptionsTreeList = new QTreeWidget(options);
    FOptionsTreeList->setObjectName(u"OptionsTreeList"_s);
    FOptionsTreeList->setColumnCount(2);
    FOptionsTreeList->setHeaderLabels({LocalizedString(1545), LocalizedString(2806)});
    FOptionsTreeList->header()->hide();
    FOptionsTreeList->setColumnHidden(1, true);
    FOptionsTreeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FOptionsTreeList->setGeometry(8, 20, 438, 132);
    auto* ok = PlaceDatabaseButton(this, u"ButtonOK"_s, 1651, 200, 436);
    ok->setDefault(true);
    auto* cancel = PlaceDatabaseButton(this, u"ButtonCancel"_s, 1652, 290, 436);
    auto* helpButton = PlaceDatabaseButton(this, u"ButtonHelp"_s, 2684, 380, 436);
    connect(FDBCBox, &QComboBox::activated, this, [this] { SelectDestination(FDBCBox->currentText()); });
    connect(ok, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TMethProjectCopy::~TMethProjectCopy() = default;

void TMethProjectCopy::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2358));
    if (auto* help = findChild<TBorlexLabel*>(u"LBHelp"_s))
        help->SetCaption(LocalizedString(1695));
}

void TMethProjectCopy::InitMethod()
{
    FFirstActivate = true;
    FOptionsTreeList->clear();
    auto checkable = [](QTreeWidgetItem* item, bool checked) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    };
    FOptionNodeData = new QTreeWidgetItem(FOptionsTreeList, QStringList{LocalizedString(8725)});
    FOptionNodeMES = new QTreeWidgetItem(FOptionNodeData, QStringList{LocalizedString(2441)});
    checkable(FOptionNodeMES, true);
    FOptionNodeADC = new QTreeWidgetItem(FOptionNodeData, QStringList{LocalizedString(2857)});
    checkable(FOptionNodeADC, true);
    FOptionNodeVersions = new QTreeWidgetItem(FOptionNodeData, QStringList{LocalizedString(1158)});
    checkable(FOptionNodeVersions, false);
    FOptionNodeVersions->setHidden(true);
    FOptionNodeData->setExpanded(true);
}

TWOMDB_Databases* TMethProjectCopy::DatabasesRoot() const
{
    if (auto* root = dynamic_cast<TWOMDB_Databases*>(WOMDB_Databases))
        return root;
    const TWOMDB_Database* database = FSourceNode ? FSourceNode->GetDataBaseKnoten() : nullptr;
    return database ? dynamic_cast<TWOMDB_Databases*>(database->ParentBorlex()) : nullptr;
}

bool TMethProjectCopy::AcceptWOMClass()
{
    auto* project = dynamic_cast<TWOMDB_Project*>(WOMClass());
    TWOMDB_Database* sourceNode = project ? project->GetDataBaseKnoten() : nullptr;
    if (!project || !sourceNode || !sourceNode->Database() || !project->ProjectParams())
        return false;
    FSourceNode = project;
    TWOMDB_Databases* root = DatabasesRoot();
    if (!root)
        return false;
    FProjectParams = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    FProjectParams->AssignClass(project->ProjectParams());
    FSourceDatabase = sourceNode->Database();
    FDBCBox->clear();
    for (const auto& item : root->Items()) {
        auto* node = dynamic_cast<TWOMDB_Database*>(item->AsBorlex());
        // Only a database that is open and takes new projects can receive the copy.
        if (!node || !node->AllowPrjCreate || !node->Database() || !TMethProjectCopyAll::IsCopyTarget(*node))
            continue;
        FDBCBox->addItem(node->Database()->DatabaseName());
        if (node->Database()->DatabaseName().compare(FSourceDatabase->DatabaseName(), Qt::CaseInsensitive) ==
            0) {
            FDBCBox->setCurrentIndex(FDBCBox->count() - 1);
            FDestWOMDB_Database = node;
        }
    }
    FEPrjName->setText(LocalizedString(2362) + u' ' + FProjectParams->PrjName());
    FEPrjAlias->setText(FProjectParams->PrjAlias());
    FEPrjAutor->setText(FProjectParams->PrjAuthor());
    FEPrjID->clear();
    FUsesKorva = FSourceDatabase->WDODatabase() && FSourceDatabase->WDODatabase()->ZERUVEProjectManager();
    FKorva->GBKorva->setVisible(FUsesKorva);
    FGBDefault->setVisible(!FUsesKorva);
    if (FUsesKorva) {
        FKorva->LoadDictionaries(*FSourceDatabase);
        FKorva->Fill(*FProjectParams, LocalizedString(2362) + u' ' + FProjectParams->PrjName());
    }
    return true;
}

void TMethProjectCopy::InitAfterShow()
{
    if (!FFirstActivate || !FSourceDatabase)
        return;
    FFirstActivate = false;
    const TDatabaseBusyCursor busy;
    TPJO_Database* source = FSourceDatabase->WDODatabase();
    // The layer versions of the project's SEP3 boreholes may stay behind.
    FSourceObjectTypes.clear();
    FVersionCodes.clear();
    if (source && source->IsOpen()) {
        source->LOCTYPE_GetObjectTypes(FSourceObjectTypes, FProjectParams->PrjID());
        if (FSourceObjectTypes.contains(u"ABDBSEP3"_s, Qt::CaseInsensitive))
            TObjectDatabaseAccess(*source, FSourceDatabase)
                .OBJECT_ReadSEP3LayerVersions(FProjectParams->PrjID(), -1, FVersionCodes, QString());
    }
    while (FOptionNodeVersions->childCount() > 0)
        delete FOptionNodeVersions->takeChild(0);
    for (const QString& code : FVersionCodes) {
        auto* version = new QTreeWidgetItem(FOptionNodeVersions, QStringList{code, code});
        version->setFlags(version->flags() | Qt::ItemIsUserCheckable);
        version->setCheckState(0, Qt::Checked);
    }
    FSourceObjectsHasDocuments = source && source->IsOpen() && source->HasADCTabs &&
                                 source->INFO_ProjektHasADC(FProjectParams->PrjID());
    const QString state = LocalizedString(FSourceObjectsHasDocuments ? 2970 : 2969);
    FOptionNodeADC->setText(0, LocalizedString(2857) + u" ("_s + state + u')');
    if (!FSourceObjectsHasDocuments) {
        FOptionNodeADC->setCheckState(0, Qt::Unchecked);
        FOptionNodeADC->setDisabled(true);
    }
    FOptionNodeVersions->setHidden(FVersionCodes.isEmpty());
    FOptionNodeVersions->setExpanded(!FVersionCodes.isEmpty());
}

void TMethProjectCopy::SelectDestination(const QString& databaseName)
{
    FDestWOMDB_Database = nullptr;
    if (TWOMDB_Databases* root = DatabasesRoot())
        FDestWOMDB_Database = root->FindDatabaseByName(databaseName);
    const int index = FDBCBox->findText(databaseName);
    if (index >= 0)
        FDBCBox->setCurrentIndex(index);
}

bool TMethProjectCopy::Refuse(uint16_t textId, const QString& argument)
{
    MessageBoxResFmt(textId, {argument}, 2358, mtInformation);
    return false;
}

void TMethProjectCopy::ButtonOKClick()
{
    if (!FSourceDatabase || !FDestWOMDB_Database || !FDestWOMDB_Database->PPJO_Database())
        return;
    TWOMDB_Database* destNode = FDestWOMDB_Database;
    const QString destName = destNode->Database()->DatabaseName();
    destNode->Expand();
    TPJO_Database& destination = *destNode->PPJO_Database();
    if (!destination.AllowPrjCreate()) {
        Refuse(2623, destName);
        return;
    }
    if (destination.UniqueLocationID()) {
        Refuse(1777, destName);
        return;
    }
    const bool copyDocuments = FOptionNodeADC->checkState(0) == Qt::Checked;
    // Documents need the document tables in the target.
    if (FSourceObjectsHasDocuments && copyDocuments && !destination.HasADCTabs &&
        MessageDialogRes(2971, 2968, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    const bool sameDatabase = destName.compare(FSourceDatabase->DatabaseName(), Qt::CaseInsensitive) == 0;
    if (sameDatabase && MessageDialogRes(2553, 2358, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    const QString typedID = FEPrjID->text();
    TWOMDB_Databases* root = DatabasesRoot();
    if (!typedID.isEmpty() &&
        (typedID == FProjectParams->PrjID() || (root && root->SearchProjektKnoten(typedID)))) {
        Refuse(1986, typedID);
        return;
    }
    TPJO_Database& source = *FSourceDatabase->WDODatabase();
    if (FUsesKorva && !destination.EmptyDatabase()) {
        // The target gets the extended project manager for this call only.
        bool& dialog = BorlexConfigDatabase().GeotechnicalProjectDialog;
        const bool old = dialog;
        dialog = true;
        try {
            destination.PRJMAN_Prepare();
        } catch (...) {
            dialog = old;
            throw;
        }
        dialog = old;
        if (!destination.ZERUVEProjectManager()) {
            MessageBoxRes(3294, 2313, mtError);
            return;
        }
    }
    if (!sameDatabase) {
        FSourceNode->Expand();
        if (CheckBorlexGUIDsForCopy(source, destination, FProjectParams->PrjID()))
            return;
    }
    const TDatabaseBusyCursor busy;
    FSourceNode->Expand();
    TCopyObjectOptions options = FOptionNodeMES->checkState(0) == Qt::Checked ? CopyMeasurementOptions : 0;
    TWClass_Database& destDatabase = *destNode->Database();
    // The measurement data types of the objects are compared first; Cancel copies nothing.
    if (options != 0 && !CheckDataTypeDiffs(*FSourceDatabase, destDatabase, FSourceObjectTypes, options))
        return;
    const QString newID = FCBUserPrjID->isChecked() ? typedID : TPJO_Database::PRJMAN_GeneratePrjID();
    TWClass_DatabaseProject* newProject = destDatabase.PROJECT_Add(newID);
    TWClass_ProjectParams& params = *newProject->ProjectParams();
    // The new project is closed again in every case.
    struct TCloseNew
    {
        TWClass_Database& Database;
        TWClass_DatabaseProject* Project;
        ~TCloseNew() { Database.PROJECT_Close(Project); }
    } closeNew{destDatabase, newProject};
    QString errorMessage;
    if (!destination.PRJMAN_PrepareProjectParams(
            params, newID, errorMessage, FProjectParams->CreateObjectImperialUnit(), QString(), QString(),
            QString(), QString(), QString(), QString(), QString(), FEPrjAlias->text(), FEPrjAutor->text(),
            FEPrjName->text())) {
        MessageBoxTextAt(errorMessage, LocalizedString(2006), mtWarning, -1, -1);
        return;
    }
    // A copy into another database keeps the project's GUID; one beside it gets a new one.
    if (!sameDatabase)
        params.SetPrjGUID(FProjectParams->PrjGUID());
    destDatabase.PROJECT_Create(params);
    TWOMDB_Project* newNode = destNode->AddProjektNode(params);
    FNewProjectID = params.PrjID();
    newNode->Expand();
    if (FSourceObjectsHasDocuments && copyDocuments)
        options |= CopyOptionBit(cpop_Documents);
    TProjectCopyContentRequest request;
    request.Source = FSourceDatabase;
    request.SourceProjectID = FProjectParams->PrjID();
    request.Destination = &destDatabase;
    request.DestinationProjectID = FNewProjectID;
    request.Options = options;
    request.SourceObjectTypes = FSourceObjectTypes;
    for (int i = 0; i < FOptionNodeVersions->childCount(); ++i)
        if (FOptionNodeVersions->child(i)->checkState(0) != Qt::Checked)
            request.RemoveLayerVersions.append(FOptionNodeVersions->child(i)->text(1));
    ProjectCopyContent(request);
    newNode->Close();
    accept();
}

void TMethProjectCopy::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FDBCBox->clear();
    FDBCBox->addItem(u"DB Borlex-Database"_s);
    FEPrjID->setText(u"PRJ002"_s);
    FEPrjName->setText(LocalizedString(2362) + u' ' + LocalizedString(2313));
}
