// The rules of the document manager on a SQLite database: what it starts with, which entries are
// read-only or locked and what the buttons allow, the information lines, the folder list and its
// sorting, the start entry by finder id, and the folder tree stored when it changed.

#include "ArchiveTestProjectDocuments.h"
#include "DatabaseTestServers.h"

#include "archive/commands/TDocumentManagerController.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/sql/TWDOBASDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DocumentManagerControllerTest {

// The id under which the fixture stores the documents and under which Open() asks for them again.
// Both sides have to use the same value, otherwise the controller loads an owner without the
// stored tree.
const QString Project = QStringLiteral("PIT007");

// Every test gets its own SQLite database in its own temporary folder. SetUp leaves a connected
// database with document tables but no project documents. A test that needs them calls
// AddProjectDocuments() first and Open() second, because the controller reads the tree when it is
// opened; Node() works only after Open().
class DocumentManagerController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDatabase = TW_Borlex::CreateRoot<TWClass_Database>();
        // The physical link has to be made before the next line, which dereferences the physical
        // database. The connection is opened on that object, and only then can tables be created
        // through it.
        FDatabase->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLiteDocumentManager"_s);
        TPJO_Database& physical = *FDatabase->WDODatabase();
        QString whyNot;
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a database that did not open. The reason ends up in the failure message.
        ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, FDir.path(), whyNot)) << whyNot.toStdString();
        physical.TABLES_UniquePrepareDatabase();
        FDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    }

    // The project's documents: "Plan" at the root, "core box" and "Log" in "Photos".
    void AddProjectDocuments()
    {
        // The 1500 bytes become the content of "Plan". The expected sizes below follow from this
        // number (1500 div 1024 + 1 = 2 KB), so a change here needs a change in the information
        // test and in the folder list test.
        const TArchiveTestProjectDocuments ids = AddProjectPhotosTree(*FDatabase, Project, QByteArray(1500, 'p'));
        FPlan = ids.Plan;
        FCore = ids.Core;
        FLog = ids.Log;
    }

    // Each call replaces the controller, so a second call reads the tree from the database afresh.
    // References and nodes taken from the former controller are invalid afterwards.
    TDocumentManagerController& Open(bool readOnly = false)
    {
        FController = std::make_unique<TDocumentManagerController>();
        FController->SetPrimaryParams(Project, u"PROJECT"_s, FDatabase.get(), u"Pit 7"_s, AdcTet_Project,
                                      readOnly);
        FController->LoadPrimaryDocuments();
        return *FController;
    }

    // Needs Open() before it, as FController is null until then. An id that names no entry gives
    // nullptr, while an empty id gives the root node, so callers check the result before they use
    // it.
    TWClass_DocumentStructureNode* Node(const QString& finderID) const
    {
        return FController->FindStartNode(finderID);
    }

    // Members are destroyed in reverse order: first the controller, then the database it was given
    // a pointer to, and last the folder that holds the database file. Keep this order of
    // declaration.
    QTemporaryDir FDir;
    std::unique_ptr<TWClass_Database> FDatabase;
    std::unique_ptr<TDocumentManagerController> FController;
    int32_t FPlan = 0;
    int32_t FCore = 0;
    int32_t FLog = 0;
};

TEST(DocumentManagerStart, TheDescriptionTypesOfSystemAndDatabaseChooseThePage)
{
    struct TCase
    {
        bool System;
        bool Database;
        TDocumentManagerStart Start;
    };
    // The database's own types decide alone: both rows with Database = true lead to dms_Work,
    // whatever the system has. The system's types matter only when the database has none, and then
    // they choose between the two hint pages.
    for (const TCase& c : {TCase{false, false, dms_NoTypesAnywhere}, TCase{true, false, dms_NoTypesInDatabase},
                           TCase{false, true, dms_Work}, TCase{true, true, dms_Work}})
        EXPECT_EQ(TDocumentManagerController::StartFor(c.System, c.Database), c.Start)
            << "system " << c.System << ", database " << c.Database;
}

TEST_F(DocumentManagerController, EnclosedObjectsAreOfferedAboveMeasuringPointsOnly)
{
    TDocumentManagerController controller;
    for (const auto& [level, offered] : {std::pair{AdcTet_Database, true}, {AdcTet_Project, true},
                                         {AdcTet_Location, true}, {AdcTet_InvId, false}}) {
        // The same controller is given a new owner four times. That Sets().Count() stays 1 shows
        // that the call replaces the primary set and does not add another one. No documents are
        // loaded, so the checks depend only on the parameters.
        controller.SetPrimaryParams(Project, u"PROJECT"_s, FDatabase.get(), u"Owner"_s, level, false);
        EXPECT_EQ(controller.CanShowEnclosedObjects(), offered) << int(level);
        EXPECT_EQ(controller.PrimarySet()->LinkType, level);
        EXPECT_EQ(controller.Sets().Count(), 1);
    }
}

TEST_F(DocumentManagerController, TheStartEntryIsFoundByItsFinderIdAnUnknownOneFindsNone)
{
    AddProjectDocuments();
    TDocumentManagerController& controller = Open();
    EXPECT_EQ(controller.Caption(), LocalizedString(2843) + u" : Pit 7"_s);
    EXPECT_TRUE(controller.CanShowEnclosedObjects());
    TWClass_DocumentStructureNode* photos = Node(u"\\\\Documents\\Photos\\"_s);
    ASSERT_NE(photos, nullptr);
    EXPECT_EQ(photos->NodeName(), u"Photos"_s);
    TWClass_DocumentStructureNode* core = Node(u"@doc"_s + QString::number(FCore));
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->DocumentItem()->ADC_NAME(), u"core box"_s);
    EXPECT_EQ(Node(u"\\\\Documents\\Maps\\"_s), nullptr);
    // An empty id means "nothing named" and gives the root folder, unlike the unknown folder one
    // line above, which gives nullptr. The next line checks the opposite direction: FinderID makes
    // the same text from the node.
    EXPECT_EQ(Node(QString()), controller.PrimarySet()->DocumentStructure()->RootNode());
    EXPECT_EQ(TDocumentManagerController::FinderID(*photos), u"\\\\Documents\\Photos\\"_s);
}

TEST_F(DocumentManagerController, TheButtonsFollowTheEntryItsLockAndItsUse)
{
    AddProjectDocuments();
    // The callback set in open() captures this variable by reference and reads it when the
    // controller asks. That is why a case may set it after open() has returned.
    int32_t usedID = -1;
    const auto open = [&](bool folderLock) -> TDocumentManagerController& {
        // The lock is written before Open(), because a controller takes it over with its primary
        // parameters; the drop test at the end of this file shows that a later change of the
        // setting does not reach it.
        FDatabase->DOCUMENTS_GetObjectTypeDefs().FolderStructureReadOnly = folderLock;
        TDocumentManagerController& controller = Open();
        controller.SetUsedInCommand([&](const QString& databaseName, int32_t id) {
            return databaseName == FDatabase->DatabaseName() && id == usedID;
        });
        return controller;
    };
    const QString root = u"\\\\Documents\\"_s;
    const QString photos = u"\\\\Documents\\Photos\\"_s;
    const QString plan = u"@doc"_s + QString::number(FPlan);
    const QString readOnlyInUse = LocalizedString(2612) + u" ("_s + LocalizedString(2964) + u')';
    const QString readOnlyProtected = LocalizedString(2612) + u" ("_s + LocalizedString(2963) + u')';
    struct TCase
    {
        const char* What;
        QString Entry;
        bool FolderLock;
        bool Used;
        bool NewFolder, NewDocument, Delete, Exchange, SaveAs, Apply, ReadOnly;
        QString ReadOnlyText;
    };
    // A document in use keeps only "Save as", which changes nothing in the archive. The folder
    // lock works differently: it makes the folder read-only, but a document under it only loses
    // Delete and Exchange and can still have its changes applied.
    const TCase cases[] = {
        {"root folder", root, false, false, true, true, false, false, false, false, false, {}},
        {"sub-folder", photos, false, false, true, true, true, false, false, false, false, {}},
        {"document", plan, false, false, false, false, true, true, true, true, false, {}},
        {"document in use", plan, false, true, false, false, false, false, true, false, true, readOnlyInUse},
        {"locked sub-folder", photos, true, false, false, false, false, false, false, false, true, readOnlyProtected},
        {"document under lock", plan, true, false, false, false, false, false, true, true, false, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TDocumentManagerController& controller = open(c.FolderLock);
        usedID = c.Used ? FPlan : -1;
        const TWClass_DocumentStructureNode* node = Node(c.Entry);
        ASSERT_NE(node, nullptr);
        const TDocumentManagerButtons buttons = controller.ButtonStatus(node);
        EXPECT_EQ(buttons.NewFolder, c.NewFolder);
        EXPECT_EQ(buttons.NewDocument, c.NewDocument);
        EXPECT_EQ(buttons.Delete, c.Delete);
        EXPECT_EQ(buttons.Exchange, c.Exchange);
        EXPECT_EQ(buttons.SaveAs, c.SaveAs);
        EXPECT_EQ(buttons.ApplyVisible, c.Apply);
        EXPECT_EQ(buttons.ReadOnlyShown, c.ReadOnly);
        // The text is compared only where it is shown; for the other cases the table leaves it
        // empty.
        if (c.ReadOnly)
            EXPECT_EQ(buttons.ReadOnlyText, c.ReadOnlyText);
    }
    // The owner's node itself is no entry to edit.
    const TDocumentManagerButtons owner = open(false).ButtonStatus(nullptr);
    // Null stands for the owner's own node. The call open(false) also takes back the lock that the
    // last case left in the database's settings, so the buttons are off because of the node and
    // not because of the lock.
    EXPECT_FALSE(owner.NewDocument || owner.NewFolder || owner.Delete || owner.SaveAs);
}

TEST_F(DocumentManagerController, AStoredDocumentTellsItsPlaceSizeAndType)
{
    AddProjectDocuments();
    TDocumentManagerController& controller = Open();
    const TWClass_DocumentStructureNode* plan = Node(u"@doc"_s + QString::number(FPlan));
    ASSERT_NE(plan, nullptr);
    const TDocumentManagerInfo info = controller.DocumentInfo(*plan->DocumentItem());
    EXPECT_EQ(info.Place, LocalizedString(2894) + u":  "_s + LocalizedString(2324));
    // The stored name of a document kept in the database; "-" only for addresses, links and
    // documents without content.
    EXPECT_EQ(info.Alias, LocalizedString(2052) + u":  "_s + plan->DocumentItem()->ADC_FILE());
    // 1500 bytes are 1500 div 1024 + 1 kilobytes.
    EXPECT_EQ(info.Size, LocalizedString(2892) + u":  1500 Byte  (2 KB)"_s);
    EXPECT_TRUE(info.Date.startsWith(LocalizedString(2777) + u":  "_s)) << info.Date.toStdString();
    // Checked first, because with an empty GUID the next comparison would succeed on the label
    // alone.
    ASSERT_FALSE(plan->DocumentItem()->ADC_GUID().isEmpty()) << "every stored document has its GUID";
    EXPECT_EQ(info.Guid, u"GUID: "_s + plan->DocumentItem()->ADC_GUID());
    EXPECT_EQ(info.EditCaption, LocalizedString(2879));
    EXPECT_TRUE(info.CanShow) << "a PDF goes to the desktop's program";
}

TEST_F(DocumentManagerController, TheFolderListSortsByEachColumnAndReversesOnTheSecondSort)
{
    AddProjectDocuments();
    TDocumentManagerController& controller = Open();
    const TWClass_DocumentStructureNode* root = Node(u"\\\\Documents\\"_s);
    ASSERT_NE(root, nullptr);
    std::vector<TDocumentManagerRow> rows = controller.FolderRows(*root);
    // The lambda refers to rows and copies nothing, so it gives the current names after each new
    // assignment and each sort.
    const auto names = [&rows] {
        QStringList list;
        for (const TDocumentManagerRow& row : rows)
            list.append(row.Name);
        return list;
    };
    EXPECT_EQ(names(), (QStringList{u"Photos"_s, u"Plan"_s}));
    EXPECT_EQ(rows[0].Type, LocalizedString(2930));
    EXPECT_EQ(rows[1].Size, u"2"_s);

    rows = controller.FolderRows(*Node(u"\\\\Documents\\Photos\\"_s));
    EXPECT_EQ(names(), (QStringList{u"core box"_s, u"Log"_s}));
    // Names ignore the case: "core box" before "Log", then the other way round.
    controller.SortRows(rows, 0);
    EXPECT_EQ(names(), (QStringList{u"core box"_s, u"Log"_s}));
    // The call carries no direction. The controller remembers the column sorted last, and the same
    // column a second time turns the order round.
    controller.SortRows(rows, 0);
    EXPECT_EQ(names(), (QStringList{u"Log"_s, u"core box"_s}));
    // Sizes as numbers (3 KB after 1 KB); a size that is no number counts as 0.
    rows.push_back({u"Link"_s, u"Link"_s, u"-"_s, QString(), 0, nullptr});
    // Another column starts ascending again although the names stood in descending order. "Link"
    // counts 0, "Log" 1 and "core box" 3, which gives Link, Log, core box.
    controller.SortRows(rows, 2);
    EXPECT_EQ(names(), (QStringList{u"Link"_s, u"Log"_s, u"core box"_s}));
    controller.SortRows(rows, 2);
    EXPECT_EQ(names(), (QStringList{u"core box"_s, u"Log"_s, u"Link"_s}));
}

TEST_F(DocumentManagerController, AChangedFolderTreeIsStoredAndReadBack)
{
    AddProjectDocuments();
    TDocumentManagerController& controller = Open();
    EXPECT_FALSE(controller.SaveStructureChanges({})) << "nothing changed";
    TWClass_DocumentsOfObject& set = *controller.PrimarySet();
    TWClass_DocumentStructure& structure = *set.DocumentStructure();
    structure.AddFolder(structure.RootNode(), u"Maps"_s);
    // The folder was added to the structure directly, so the controller has to be told that this
    // set changed.
    controller.MarkStructureChanged(set);
    EXPECT_TRUE(controller.StructureChanged());
    int told = 0;
    // The callback is called once for each set that was stored; here it is the primary set. After
    // success the mark is cleared.
    EXPECT_TRUE(controller.SaveStructureChanges([&](const TWClass_DocumentsOfObject& changed) {
        EXPECT_EQ(&changed, &set);
        ++told;
    }));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(controller.StructureChanged());

    // This destroys the controller that owned set and structure, so those two references must not
    // be used below. The folder can now only come from the database.
    Open();
    EXPECT_NE(Node(u"\\\\Documents\\Maps\\"_s), nullptr) << "read back from the database";
    EXPECT_NE(Node(u"\\\\Documents\\Photos\\"_s), nullptr);
}

TEST_F(DocumentManagerController, DropsIntoTheOwnParentOrBelowItselfAreRefusedOthersMove)
{
    AddProjectDocuments();
    TDocumentManagerController& controller = Open();
    TWClass_DocumentStructure& structure = *controller.PrimarySet()->DocumentStructure();
    TWClass_DocumentStructureNode* root = structure.RootNode();
    TWClass_DocumentStructureNode* photos = Node(u"\\\\Documents\\Photos\\"_s);
    TWClass_DocumentStructureNode* plan = Node(u"@doc"_s + QString::number(FPlan));
    TWClass_DocumentStructureNode* core = Node(u"@doc"_s + QString::number(FCore));
    ASSERT_TRUE(root && photos && plan && core);
    TWClass_DocumentStructureNode* sub = structure.AddFolder(photos, u"Sub"_s);
    // The cases depend on this order. "Photos" is the first child, and dropping it onto the root
    // is refused because it would stay where it is; "Plan" is a later child, so the same drop
    // moves it to the front.
    ASSERT_EQ(root->Child(0), photos) << "the folder comes first";
    struct TCase
    {
        const char* What;
        TWClass_DocumentStructureNode* Source;
        TWClass_DocumentStructureNode* Target;
        bool Allowed;
    };
    for (const TCase& c : {TCase{"a first child onto its own parent", photos, root, false},
                           TCase{"a folder into its own sub-folder", photos, sub, false},
                           TCase{"a folder onto its own document", photos, core, false},
                           TCase{"the root folder", root, photos, false},
                           TCase{"onto itself", plan, plan, false},
                           TCase{"a document into a folder", plan, photos, true},
                           TCase{"a later child onto its own parent", plan, root, true},
                           TCase{"a document onto a document", core, plan, true},
                           TCase{"a sub-folder onto the root", sub, root, true}})
        EXPECT_EQ(controller.CanDropOn(c.Source, c.Target), c.Allowed) << c.What;

    // Onto its own parent: to the first place. Onto a document: before it, the list renumbered.
    EXPECT_EQ(controller.MoveNode(*plan, *root), QList<int32_t>{FPlan});
    EXPECT_EQ(root->Child(0), plan);
    EXPECT_EQ(controller.MoveNode(*core, *plan), QList<int32_t>{FCore});
    ASSERT_EQ(root->ChildCount(), 3);
    // After the first move the root holds Plan, Photos. Dropping "core box" onto "Plan" puts it
    // before that document, which gives core box, Plan, Photos.
    EXPECT_EQ(root->Child(0), core);
    EXPECT_EQ(root->Child(1), plan);
    EXPECT_EQ(root->Child(2), photos);
    EXPECT_EQ(photos->ChildCount(), 2) << "Log and Sub stay";
    EXPECT_TRUE(controller.StructureChanged());
    // A folder moves whole: the ids are those of the documents in and below it (Log).
    EXPECT_EQ(controller.MoveNode(*photos, *plan), QList<int32_t>{FLog});
    // The same rule for a folder: "Photos" goes before "Plan", so core box, Plan, Photos becomes
    // core box, Photos, Plan.
    EXPECT_EQ(root->Child(1), photos);

    // The settings' lock of the folder tree moves nothing.
    TADCObjectTypeDefs& settings = FDatabase->DOCUMENTS_GetObjectTypeDefs();
    const bool locked = settings.FolderStructureReadOnly;
    settings.FolderStructureReadOnly = true;
    TDocumentManagerController lockedController;
    lockedController.SetPrimaryParams(Project, u"PROJECT"_s, FDatabase.get(), u"Pit 7"_s, AdcTet_Project, false);
    // Put back before the check: the controller still refuses, so it works with the lock it saw in
    // SetPrimaryParams.
    settings.FolderStructureReadOnly = locked;
    EXPECT_FALSE(lockedController.CanDropOn(plan, photos));
}

} // namespace DocumentManagerControllerTest
