/*
 * Runs the document and link functions of a graphic element against a real SQLite database in a
 * temporary folder. The fixture stores two documents and their folder tree, then hangs a group
 * child into a frame whose graphic points to an empty document cache. Tests usually fill a
 * TADCGraphicADCs with DOCUMENTS_PrepareADCObjects and then narrow it by source name with
 * DOCUMENTS_PrepareADCList, which relies on the set found in the first step. The later tests hand
 * the frame a user SQL query and check results, picture links and parameter trees. Failures are
 * read from the graphic's Exceptions list or from ActProblem.
 */
#include "DatabaseTestServers.h"
#include "TTestGroupChild.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"
#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLLinkParams.h"
#include "automation/links/TW_WLQuery.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQUserSQL.h"
#include "schema/tables/TW_Table.h"
#include "sql/TWDO_DF_DDLCommand.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ElementDocumentsTestCases {

// A log element in a frame over a SQLite project database whose location object owns two
// documents: "Plan" in the folder "F" and "Photo" at the root.
class ElementDocuments : public ::testing::Test
{
protected:
    static inline const QString Owner = u"P000010002TES000"_s;

    // The order matters: the connection must be open before the tables are made, the tables must
    // exist before documents are added, and the document ids must be known before the tree can
    // refer to them. A failed ASSERT here ends SetUp, and the test body is then not run.
    void SetUp() override
    {
        FDatabase = TW_Borlex::CreateRoot<TWClass_Database>();
        FDatabase->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLiteGraphicDocuments"_s);
        TPJO_Database& physical = *FDatabase->WDODatabase();
        QString whyNot;
        ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, FDir.path(), whyNot))
            << whyNot.toStdString();
        physical.TABLES_UniquePrepareDatabase();
        FDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        FPlanID = AddDocument(u"Plan"_s);
        FPhotoID = AddDocument(u"Photo"_s);
        // The folder tree of the owner: "F" holds the plan.
        auto set = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
        // The project id is the first six characters of the object id: "P000010002TES000" gives
        // "P00001".
        set->PRJID = Owner.left(6);
        set->INVID = Owner;
        set->LinkType = AdcTet_Location;
        FDatabase->DOCUMENTS_ReadDocumentsOfObject(*set);
        TWClass_DocumentStructure& structure = *set->DocumentStructure();
        structure.ResetStructure();
        // AddFolder returns the new node, which becomes the parent of the plan. The photo goes
        // directly under the root, so the tests have one document inside a folder and one outside.
        structure.AddDocument(structure.AddFolder(structure.RootNode(), u"F"_s), FPlanID);
        structure.AddDocument(structure.RootNode(), FPhotoID);
        // The tree has to be written back because this set is local to SetUp. The tests start with
        // an empty cache and get the folders from the database.
        FDatabase->DOCUMENTS_HandleStructure(tecmd_update, *set);
        // The root's name is taken from the structure and not written out, since the path tests
        // have to begin with exactly this name.
        FRoot = structure.RootNode()->NodeName();

        FGraphic = TW_FakeGraphic::Create();
        FCache = TW_Borlex::CreateRoot<TWClass_DocumentsOfObjects>();
        // The graphic and the frame get plain pointers here; the fixture keeps ownership of the
        // cache and the database. Tests may therefore set these pointers to null and back without
        // destroying anything.
        FGraphic->Documents = FCache.get();
        FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        FFrame->Database = FDatabase.get();
        FElement = FFrame->Add(TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10));
    }

    // Stores a small document for Owner and returns its id. The id is read after
    // DOCUMENTS_AddDocument because the item has none set before that call.
    int32_t AddDocument(const QString& name)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(u"PDF"_s);
        item->SetADCLink_PRJID(Owner.left(6));
        item->SetADCLink_INVID(Owner);
        const QByteArray content("%PDF-1.4 " + name.toUtf8());
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        // The size is taken from the same bytes as the stream so that both agree: "Plan" gives 9 +
        // 4 = 13 bytes.
        item->SetADC_SIZE(int32_t(content.size()));
        FDatabase->DOCUMENTS_AddDocument(*item, true);
        return item->ADC_ID();
    }

    // Counts in the physical table and not in the cache, so a test can compare the stored rows
    // before and after a call.
    int DocumentRows() const
    {
        TPJO_Database& physical = *FDatabase->WDODatabase();
        return physical.GetRecordCount(physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s), u"*"_s, QString(),
                                       wod_nodistinct);
    }

    // The names of the documents the source name selects.
    QStringList Selected(const QString& sourceName, QStringList* foreign = nullptr)
    {
        // A fresh object for each call keeps the list and the foreign ids of an earlier source
        // name out of this result.
        TADCGraphicADCs adcs;
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a list.
        EXPECT_TRUE(FElement->DOCUMENTS_PrepareADCObjects(gpadcl_location, Owner, adcs));
        FElement->DOCUMENTS_PrepareADCList(sourceName, adcs);
        QStringList names;
        for (qsizetype i = 0; i < adcs.ADCList->Count(); ++i)
            names.append(adcs.ADCList->GetDocumentName(i));
        // The caller's list is replaced even when there are no foreign ids, so one variable can
        // serve several calls in a row.
        if (foreign)
            *foreign = adcs.ForeignADCIDs;
        return names;
    }

    // Declared first and therefore destroyed last: the database object is gone before the folder
    // holding its file is removed.
    QTemporaryDir FDir;
    std::unique_ptr<TWClass_Database> FDatabase;
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    std::unique_ptr<TWClass_DocumentsOfObjects> FCache;
    // Not owned here: both objects were handed over with Add, and these pointers just give the
    // tests access to them.
    TW_TestObjectFrame* FFrame = nullptr;
    TTestGroupChild* FElement = nullptr;
    int32_t FPlanID = 0;
    int32_t FPhotoID = 0;
    QString FRoot;
};

TEST_F(ElementDocuments, TheSetOfTheLinkedObjectIsReadOnceIntoTheGraphicsCache)
{
    TADCGraphicADCs adcs;
    ASSERT_TRUE(FElement->DOCUMENTS_PrepareADCObjects(gpadcl_location, Owner, adcs));
    EXPECT_EQ(adcs.ADCObjectsPRJID, u"P00001"_s);
    EXPECT_EQ(adcs.ADCObjectsINVID, Owner);
    ASSERT_EQ(FCache->Count(), 1);
    EXPECT_EQ(FCache->Set(0)->DocumentItems()->Count(), 2);
    // A second picture of the same object finds the set; the database document too.
    TADCGraphicADCs database;
    // This repeats the first call with the same arguments. The count of 2 below is one location
    // set plus one database set, so the repetition added none.
    EXPECT_TRUE(FElement->DOCUMENTS_PrepareADCObjects(gpadcl_location, Owner, adcs));
    EXPECT_TRUE(FElement->DOCUMENTS_PrepareADCObjects(gpadcl_database, Owner, database));
    // The database kind is filed under fixed keys although Owner was passed in. Its set has no
    // documents but still takes a place in the cache.
    EXPECT_EQ(database.ADCObjectsPRJID, u"DBDEF"_s);
    EXPECT_EQ(FCache->Count(), 2);
    EXPECT_EQ(FCache->FindADCObjects(u"DBDEF"_s, u"DATABASE"_s)->DocumentItems()->Count(), 0);
}

TEST_F(ElementDocuments, SourceNamesSelectByIdFolderAndName)
{
    QStringList foreign;
    // The lower-case prefix works like the upper-case one used below.
    EXPECT_EQ(Selected(u"%adc_id="_s + QString::number(FPhotoID), &foreign), QStringList{u"Photo"_s});
    EXPECT_TRUE(foreign.isEmpty());
    // "x" is not a number, so it neither selects a document nor counts as a foreign id.
    EXPECT_EQ(Selected(u"%ADC_ID=x"_s, &foreign), QStringList());
    EXPECT_TRUE(foreign.isEmpty());
    // An id of another owner is remembered, not shown.
    EXPECT_EQ(Selected(u"%ADC_ID=4711"_s, &foreign), QStringList());
    EXPECT_EQ(foreign, QStringList{u"4711"_s});
    EXPECT_EQ(Selected(u"\\\\"_s + FRoot + u"\\F\\"_s), QStringList{u"Plan"_s});
    EXPECT_EQ(Selected(u"\\\\"_s + FRoot + u"\\F\\plan"_s), QStringList{u"Plan"_s});
    // A bare name needs no path and is also compared without regard to case.
    EXPECT_EQ(Selected(u"photo"_s), QStringList{u"Photo"_s});
    EXPECT_EQ(Selected(u"Missing"_s), QStringList());
}

TEST_F(ElementDocuments, SourceNamesFromStoredLayoutsAreOnlyCompared)
{
    const int rows = DocumentRows();
    // The two id entries differ from 4711 above: 99999999999 exceeds the largest 32-bit value,
    // 2147483647, and "1 OR 1=1" merely starts with a digit. Neither is a valid id, so the foreign
    // list must stay empty as well.
    const QString badNames[] = {
        u"\\\\"_s + FRoot + u"\\..\\..\\etc\\"_s,
        u"\\\\..\\F\\"_s,
        u"Plan'; DELETE FROM ADC_ADCDATA; --"_s,
        u"\"Photo\""_s,
        u"%ADC_ID=99999999999"_s,
        u"%ADC_ID=1 OR 1=1"_s,
    };
    for (const QString& name : badNames) {
        QStringList foreign;
        EXPECT_EQ(Selected(name, &foreign), QStringList()) << name.toStdString();
        EXPECT_TRUE(foreign.isEmpty()) << name.toStdString();
    }
    // The row count was taken before the loop, so a statement executed from one of the names would
    // show up here.
    EXPECT_EQ(DocumentRows(), rows);
    EXPECT_TRUE(FGraphic->Exceptions.isEmpty());
}

TEST_F(ElementDocuments, WithoutCacheDatabaseOrDocumentTablesNothingIsPrepared)
{
    TADCGraphicADCs adcs;
    // The conditions are broken one at a time and restored before the next, so that each expected
    // problem text belongs to a single cause.
    FFrame->Database = nullptr;
    EXPECT_FALSE(FElement->DOCUMENTS_PrepareADCObjects(gpadcl_location, Owner, adcs));
    EXPECT_EQ(adcs.ActProblem, LocalizedString(2954));
    FFrame->Database = FDatabase.get();
    // The tables do exist since SetUp; the flag alone makes the call refuse.
    FDatabase->WDODatabase()->HasADCTabs = false;
    EXPECT_FALSE(FElement->DOCUMENTS_PrepareADCObjects(gpadcl_location, Owner, adcs));
    EXPECT_EQ(adcs.ActProblem, LocalizedString(2955));
    FDatabase->WDODatabase()->HasADCTabs = true;
    FGraphic->Documents = nullptr;
    // The text of the previous refusal is still in here. It must be cleared, or the check for an
    // empty problem would see the old text.
    adcs.ActProblem.clear();
    EXPECT_FALSE(FElement->DOCUMENTS_PrepareADCObjects(gpadcl_location, Owner, adcs));
    EXPECT_EQ(adcs.ActProblem, QString());
    // Without cache the list stays empty.
    FElement->DOCUMENTS_PrepareADCList(u"Plan"_s, adcs);
    EXPECT_EQ(adcs.ADCList->Count(), 0);
    // None of the refused calls left a set behind in the cache.
    EXPECT_EQ(FCache->Count(), 0);
}

TEST_F(ElementDocuments, LoadedContentIsSharedThroughTheCache)
{
    TADCGraphicADCs adcs;
    ASSERT_TRUE(FElement->DOCUMENTS_PrepareADCObjects(gpadcl_location, Owner, adcs));
    FElement->DOCUMENTS_PrepareADCList(u"Photo"_s, adcs);
    ASSERT_EQ(adcs.ADCList->Count(), 1);
    TWClass_DocumentItem& shown = *adcs.ADCList->Item(0);
    FDatabase->DOCUMENTS_ReadDocumentData(shown, true);
    ASSERT_TRUE(shown.ADC_DATA);
    FElement->DOCUMENTS_CacheADCDATA(shown);
    // This second item knows nothing but its id and is never read from the database, so content
    // appearing in it must come from the cache entry made just before.
    auto again = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    again->SetADC_ID(FPhotoID);
    FElement->DOCUMENTS_FindCachedADCDATA(*again);
    ASSERT_TRUE(again->ADC_DATA);
    EXPECT_EQ(again->ADC_DATA->Data(), QByteArray("%PDF-1.4 Photo"));
}

TEST_F(ElementDocuments, AFrameQueryResultIsReadForTheFrameObjectAndAFailureIsRecorded)
{
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    single->SetQueryType(wqsqt_UserSQL);
    // The condition does not filter by owner. It compares a text with the empty string, so it
    // holds for all rows or for none; with Owner filled in, both documents are returned.
    single->UserSQL()->SetSQL(u"SELECT ADC_NAME FROM "_s +
                              FDatabase->WDODatabase()->WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) +
                              u" WHERE '$INVID$' <> ''"_s);
    TLoadedSingleQueryResult* result =
        FElement->DATA_FrameQueryResultNeeded(*single, tmofot_location, Owner, nullptr, false);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ResultTable->RecordCount(), 2);
    // The same pointer comes back, which shows that the result is kept and not built again for the
    // same query and object.
    EXPECT_EQ(FElement->DATA_FrameQueryResultNeeded(*single, tmofot_location, Owner, nullptr, false), result);
    EXPECT_TRUE(FGraphic->Exceptions.isEmpty());
    // An object id that is none never reaches the SQL: the refusal is recorded, nothing raised.
    const int rows = DocumentRows();
    EXPECT_EQ(FElement->DATA_FrameQueryResultNeeded(*single, tmofot_location,
                                                    u"x'; DELETE FROM ADC_ADCDATA; --"_s, nullptr, false),
              nullptr);
    // Exactly one entry is the baseline for the last check, where a missing database must not add
    // a second.
    ASSERT_EQ(FGraphic->Exceptions.size(), 1);
    EXPECT_EQ(DocumentRows(), rows);
    // Without database there is no result and nothing to say.
    FFrame->Database = nullptr;
    EXPECT_EQ(FElement->DATA_FrameQueryResultNeeded(*single, tmofot_location, Owner, nullptr, false),
              nullptr);
    EXPECT_EQ(FGraphic->Exceptions.size(), 1);
}

TEST_F(ElementDocuments, APictureLinksByTheFirstRecordOfItsSourceQueryForTheFrameObject)
{
    FGraphic->Portal = true;
    FFrame->ObjectINVID = Owner;
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    single->SetQueryType(wqsqt_UserSQL);
    // The query name, the frame's SourceQueryName and the picture's macro data source must agree,
    // as the picture finds its query by this name.
    single->SetQueryName(u"Names"_s);
    // The sorting decides the test: "Photo" comes before "Plan" although the plan was stored
    // first, so the photo is the first record.
    single->UserSQL()->SetSQL(u"SELECT ADC_NAME FROM "_s +
                              FDatabase->WDODatabase()->WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) +
                              u" WHERE '$INVID$' <> '' ORDER BY ADC_NAME"_s);
    FFrame->SourceQueryName = u"Names"_s;
    FFrame->SourceQuery = single.get();
    TWClass_DrawPicture* picture = FFrame->Add(TW_Borlex::CreateRoot<TWClass_DrawPicture>());
    picture->PictureDataSource()->SetMacroDataSource(u"Names"_s);
    TWClass_WLConditionLinks* links = picture->Picture()->WLPortalLink()->WLConditionLinks();
    auto addLink = [&](Tcltype type, const QString& condition, const QString& url) {
        TWClass_WLConditionLink* link = links->AddConditionLink();
        link->SetConditionLinkType(type);
        link->SetCondition(condition);
        link->WLLink()->SetLinkType(TWLinkType::glinkt_GoToURL);
        link->WLLink()->LinkGoToURL()->SetURLMacro(url);
        return link;
    };
    TWClass_WLConditionLink* byRecord =
        addLink(Tcltype::tcl_recordcondition, u"$ADC_NAME$ = 'Photo'"_s, u"https://photo.example/"_s);
    addLink(Tcltype::tcl_withoutcondition, QString(), u"https://other.example/"_s);
    // The pictures are created anew on each call so that a changed condition or query takes
    // effect. Missing link parameters are returned as an empty string.
    auto linked = [&] {
        picture->CreateElementPictures();
        return picture->WLLinkParams() ? picture->WLLinkParams()->URLParams() : QString();
    };
    // The first record, "Photo", holds the record condition.
    EXPECT_EQ(linked(), u"https://photo.example/"_s);
    // A record named "Plan" does exist, but it is the second one. Falling back to the link without
    // condition shows that later records are not searched.
    byRecord->SetCondition(u"$ADC_NAME$ = 'Plan'"_s);
    EXPECT_EQ(linked(), u"https://other.example/"_s);
    EXPECT_TRUE(FGraphic->Exceptions.isEmpty());
    // A query that fails is recorded, and the links are chosen without a record.
    byRecord->SetCondition(u"$ADC_NAME$ = 'Photo'"_s);
    // It has the same name as the working query, so just the SQL differs. The condition is back on
    // "Photo" and would hold if the earlier record were still used; the fallback address proves
    // that it is not.
    auto broken = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    broken->SetQueryType(wqsqt_UserSQL);
    broken->SetQueryName(u"Names"_s);
    broken->UserSQL()->SetSQL(u"SELECT NOSUCHFIELD FROM NOSUCHTABLE WHERE '$INVID$' <> ''"_s);
    FFrame->SourceQuery = broken.get();
    EXPECT_EQ(linked(), u"https://other.example/"_s);
    EXPECT_FALSE(FGraphic->Exceptions.isEmpty());
    EXPECT_TRUE(FGraphic->Exceptions.join(u'\n').contains(u"NOSUCHTABLE"_s, Qt::CaseInsensitive))
        << FGraphic->Exceptions.join(u'\n').toStdString();
}

TEST_F(ElementDocuments, APictureOffersTheParametersOfThePartOfItsLinkBeingEdited)
{
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    single->SetQueryType(wqsqt_UserSQL);
    single->SetQueryName(u"Names"_s);
    // No $INVID$ is needed in this query, since the frame is given no object in this test.
    single->UserSQL()->SetSQL(u"SELECT ADC_NAME FROM "_s +
                              FDatabase->WDODatabase()->WDO_GetPrefixTabName(u"ADC_ADCDATA"_s));
    FFrame->SourceQueryName = u"Names"_s;
    FFrame->SourceQuery = single.get();
    TWClass_DrawPicture* picture = FFrame->Add(TW_Borlex::CreateRoot<TWClass_DrawPicture>());
    picture->PictureDataSource()->SetMacroDataSource(u"Names"_s);
    TWClass_WLConditionLink* link =
        picture->Picture()->WLPortalLink()->WLConditionLinks()->AddConditionLink();
    auto linkQuery = TW_Borlex::CreateRoot<TWClass_WLQuery>();
    // The top nodes of the tree and the texts of the first one's children.
    auto offered = [&](TW_Borlex* edited) {
        // Flattens two levels of the tree into one list, with children indented by two spaces;
        // deeper levels are ignored. BuildParameterTree must return true even where it offers
        // nothing, as for the last part checked.
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        QString hint;
        EXPECT_TRUE(picture->BuildParameterTree(edited, 1, hint, tree.get()));
        QStringList texts;
        for (const auto& item : *tree->Items()) {
            const auto* node = static_cast<const TWClass_BorlexTreeNode*>(item->AsBorlex());
            texts.append(node->Text());
            for (const auto& child : *node->Items())
                texts.append(u"  "_s + static_cast<const TWClass_BorlexTreeNode*>(child->AsBorlex())->Text());
        }
        return texts;
    };
    // The condition type of the link decides what is offered: a record condition gets the query's
    // fields, a result condition the calculated parameters.
    link->SetConditionLinkType(Tcltype::tcl_recordcondition);
    QStringList texts = offered(link);
    ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts[0], u"Names"_s);
    EXPECT_TRUE(texts[1].contains(u"ADC_NAME"_s)) << texts[1].toStdString();
    link->SetConditionLinkType(Tcltype::tcl_resultcondition);
    EXPECT_EQ(offered(link), (QStringList{LocalizedString(3308) + u"   [CALCPARS]"_s,
                                          u"  "_s + LocalizedString(3439) + u"   [%CELLTEXT]"_s,
                                          u"  "_s + LocalizedString(4133) + u"   [%ObjectCount]"_s}));
    // An outside address offers the query fields (the frame has no object here).
    texts = offered(link->WLLink()->LinkGoToURL());
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts[0], u"Names"_s);
    // A part that takes no parameters gets none.
    EXPECT_TRUE(offered(linkQuery.get()).isEmpty());
}

TEST_F(ElementDocuments, TheParameterTreeOffersTheFieldsOfTheSourceQuery)
{
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    single->SetQueryType(wqsqt_UserSQL);
    single->SetQueryName(u"Names"_s);
    single->UserSQL()->SetSQL(u"SELECT ADC_NAME, ADC_TYPE FROM "_s +
                              FDatabase->WDODatabase()->WDO_GetPrefixTabName(u"ADC_ADCDATA"_s));
    FFrame->SourceQueryName = u"Names"_s;
    FFrame->SourceQuery = single.get();
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // The name is given in lower case on purpose: it must still match, and the node shows the
    // query's own spelling "Names".
    FElement->AddDataSourceQueryParams(u"names"_s, *tree);
    TWClass_BorlexTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), u"Names"_s);
    QStringList fields;
    for (const auto& item : *root->Items())
        fields.append(static_cast<TWClass_BorlexTreeNode*>(item->AsBorlex())->Text());
    // The fields are expected in the order of the SELECT list, and the size must be right before
    // the list is indexed.
    ASSERT_EQ(fields.size(), 2) << fields.join(u',').toStdString();
    EXPECT_TRUE(fields[0].contains(u"ADC_NAME"_s)) << fields[0].toStdString();
    EXPECT_TRUE(fields[1].contains(u"ADC_TYPE"_s)) << fields[1].toStdString();
    // Another name, or no database: nothing is added.
    auto empty = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // Both calls use the same tree: first a wrong name with a database, then the right name
    // without one. A missing root afterwards covers both cases.
    FElement->AddDataSourceQueryParams(u"Other"_s, *empty);
    FFrame->Database = nullptr;
    FElement->AddDataSourceQueryParams(u"Names"_s, *empty);
    EXPECT_EQ(empty->RootNode(), nullptr);
}

} // namespace ElementDocumentsTestCases
