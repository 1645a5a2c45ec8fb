/*
 * Checks the document nodes of the object manager tree: when a documents node appears, which
 * commands and plug-ins a document or folder offers, and how far a changed document spreads. The
 * tests open the tree first and then work below the database node FOne. One group of checks goes
 * through selection entries, which own their document item directly. The other goes through a
 * documents node, whose elements point at structure nodes that carry just a document id, while the
 * item itself lies in the item collection of the same document set. Both sides must therefore
 * agree on the id.
 */
#include "BorlexTestSupport.h"
#include "ObjectNodesTestSupport.h"

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_DocumentElement.h"
#include "shell/objectmanager/TWOMDB_Documents.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionDoc.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionDocElement.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOM_PublicationNode.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DocumentNodesTestCases {

// Supplies document items and one shared selection folder. Selected() works on FOne, so a test
// opens the tree before calling it.
class DocumentNodes : public ObjectNodesTest
{
protected:
    // The name is derived from the id, so id 3 gives "Document 3" and captions can be predicted.
    // The item is linked to database "One"; a test that needs a foreign document overwrites that
    // link afterwards. The caller owns the item until it hands it on.
    static std::unique_ptr<TWClass_DocumentItem> NewItem(int32_t id, const QString& type,
                                                         bool readOnly = false)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_ID(id);
        item->SetADC_NAME(u"Document "_s + QString::number(id));
        item->SetADC_TYPE(type);
        item->SetIsReadOnly(readOnly);
        item->SetADCLink_DatabaseName(u"One"_s);
        return item;
    }

    // A selected document below a selection folder of the database node.
    TWOMDB_ObjectsSelectionDocElement& Selected(std::unique_ptr<TWClass_DocumentItem> item)
    {
        // The folder is made on the first call and reused, so all entries of a test lie side by
        // side and can be searched through FFolder.
        if (!FFolder) {
            FFolder = FOne->AddClassToCollection<TWOMDB_ObjectsSelectionDoc>();
            FFolder->WOMName = u"Picked"_s;
        }
        auto* element = FFolder->AddClassToCollection<TWOMDB_ObjectsSelectionDocElement>();
        // The element takes the item over; from here on a test reaches it through GetADCObject().
        element->ADCObject = std::move(item);
        return *element;
    }

    // The start-with-program entries offered, by their texts.
    static QStringList StartEntries(const TW3_Methods& methods)
    {
        // Texts are collected instead of asking for the first match, so a surplus start entry or a
        // wrong order also fails the comparison. A list without start entries gives an empty
        // result.
        QStringList texts;
        for (int i = 0; i < methods.Count(); ++i) {
            if (methods.At(i).MethodIdent == CWT_ADCStartMethod)
                texts.append(methods.At(i).MethodName);
        }
        return texts;
    }

    // Points to a node that lives in the collection of FOne. GoogleTest builds a new fixture
    // object for each test, so it starts as null again.
    TWOMDB_ObjectsSelectionDoc* FFolder = nullptr;
};

TEST_P(DocumentNodes, DocumentsNodesOfObjectsProjectsAndDatabases)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 2);
    TWOMDB_ObjectQuery& all = AllObjects(ProjectObjects());
    TWOMDB_Object* bare = all.GetLocationNode(u"P00001"_s, 1);
    TWOMDB_Object* withDocument = all.GetLocationNode(u"P00001"_s, 2);
    // An object without stored documents gets no node, and null is its regular answer. This has to
    // be checked against object 1, because object 2 receives a document further down.
    EXPECT_EQ(bare->AddDocumentsNode(), nullptr);
    EXPECT_FALSE(bare->HasDocuments());
    // Projects and databases show theirs even empty.
    TWOMDB_Project* project = FOne->SearchProjektKnoten(u"P00001"_s);
    TWOMDB_Documents* projectDocuments = project->AddDocumentsNode();
    ASSERT_NE(projectDocuments, nullptr);
    EXPECT_EQ(projectDocuments->ADCObjects->INVID, u"PROJECT"_s);
    // The details text begins with the number of documents, here 0, followed by the localized
    // word.
    EXPECT_EQ(projectDocuments->GetDetails(), u"0 "_s + LocalizedString(4005));
    TWOMDB_Documents* databaseDocuments = FOne->AddDocumentsNode();
    ASSERT_NE(databaseDocuments, nullptr);
    EXPECT_EQ(databaseDocuments->ADCObjects->INVID, u"DATABASE"_s);
    EXPECT_EQ(databaseDocuments->GetUserClassName(), LocalizedString(2857));

    // The id is 0 when the name is built, so the caption stays "Document 0". All later lookups
    // read ADC_ID() back from the item after storing instead of relying on 0.
    auto item = NewItem(0, u"PDF"_s);
    item->SetADCLink_PRJID(u"P00001"_s);
    // The identifier joins the project P00001, the four-digit location 0002, the type TES and the
    // number 000. Location 2 is the object held in withDocument, so the document must turn up
    // there.
    item->SetADCLink_INVID(u"P000010002TES000"_s);
    item->ADC_DATA = std::make_unique<TBorlexStream>(QByteArray("%PDF-1.4 test"));
    // Matches the 13 bytes of "%PDF-1.4 test": eight up to the 4, one blank and four letters.
    // Change both together.
    item->SetADC_SIZE(13);
    FOne->Database()->DOCUMENTS_AddDocument(*item, true);
    // Asked for only after storing, since the node depends on documents being present.
    TWOMDB_Documents* documents = withDocument->AddDocumentsNode();
    ASSERT_NE(documents, nullptr);
    EXPECT_TRUE(withDocument->HasDocuments());
    TWOMDB_DocumentElement* element = withDocument->FindDocument(item->ADC_ID());
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->IsDocument());
    EXPECT_EQ(element->GetUserClassName(), u"Document 0"_s);
    EXPECT_EQ(element->GetDocumentsOwnerNode(), withDocument);
    // Each id in the plug-in text is closed by a carriage return and line feed, even when there is
    // just one.
    EXPECT_EQ(element->GetPluginObjects(), QString::number(item->ADC_ID()) + u"\r\n"_s);
    // Rebuilt in place.
    withDocument->RefreshDocumentsNode();
    // The element is searched again, because a rebuild may replace the nodes and leave the earlier
    // pointer dangling.
    EXPECT_NE(withDocument->FindDocument(item->ADC_ID()), nullptr);
    // The first element is selected when the manager remembers no folder.
    EXPECT_TRUE(withDocument->TrySelectDocEntry());
}

TEST_P(DocumentNodes, CommandsOfADocumentFollowItsTypeAndRights)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    // One row gives a document type with its read-only flag, followed by the commands expected for
    // it.
    struct TCase
    {
        const char16_t* Type;
        bool ReadOnly;
        bool Preview;
        // Compared as a whole list, so {} demands that no start entry is offered.
        QStringList Starts;
        // In these rows the default is the start command if there is one, else the preview, else
        // the document manager. Read-only RTF falls back to the preview, and NULL, which has
        // neither, falls back to the manager.
        TMethodIdent Default;
        bool PrintGraphics;
    };
    const QString editGraphic = LocalizedString(2315);
    const QString editDocument = LocalizedString(3302);
    const QString showDocument = LocalizedString(2890);
    // The rows pair up on purpose. RTF loses its edit entry when read-only, while PDF and ADCL
    // keep their show entry in that state. WLL has no start entry when read-only but can still
    // print graphics, so printing does not depend on the right to edit. "wlo" is written in small
    // letters to show that the type is matched without regard to case.
    const TCase cases[] = {
        {u"RTF", false, true, {editDocument}, CWT_ADCStartMethod, false},
        {u"RTF", true, true, {}, CWT_ADCPreview, false},
        {u"PDF", true, false, {showDocument}, CWT_ADCStartMethod, false},
        {u"wlo", false, true, {editGraphic}, CWT_ADCStartMethod, true},
        {u"WLL", true, true, {}, CWT_ADCPreview, true},
        {u"NULL", false, false, {}, CWT_StartADCManager, false},
        {u"ADCL", true, false, {showDocument}, CWT_ADCStartMethod, false},
        {u"JPG", false, true, {}, CWT_ADCPreview, false},
    };
    // Ids follow the row order from 1 to 8. The lookup after the loop relies on this, so inserting
    // a row in front moves the ids.
    int32_t id = 1;
    for (const TCase& c : cases) {
        const QString type = QString::fromUtf16(c.Type);
        TWOMDB_ObjectsSelectionDocElement& element = Selected(NewItem(id++, type, c.ReadOnly));
        // The list is built before DefaultMethod is read, so the default belongs to the commands
        // just built.
        const TW3_Methods& methods = element.BuildMethodList();
        // Added to each failure message, since all rows share the same check lines.
        const std::string name = type.toStdString() + (c.ReadOnly ? " read-only" : "");
        EXPECT_EQ(methods.Contains(CWT_ADCPreview), c.Preview) << name;
        EXPECT_EQ(StartEntries(methods), c.Starts) << name;
        EXPECT_EQ(element.DefaultMethod, c.Default) << name;
        EXPECT_EQ(methods.Contains(CWT_ADCPrintGraphics), c.PrintGraphics) << name;
    }
    // A document selected twice is found by its id and shown once by the builder.
    EXPECT_EQ(FFolder->HasADCID(3)->GetUserClassName(), u"Document 3"_s);
    EXPECT_EQ(FFolder->HasADCID(99), nullptr);
}

TEST_P(DocumentNodes, FoldersGraphicsAndPluginsOfDocumentElements)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    auto* documents = FOne->AddClassToCollection<TWOMDB_Documents>();
    // Both references lead into the documents node, so what is added through them is what its
    // elements see.
    TWClass_DocumentsOfObject& set = *documents->ADCObjects;
    TWClass_DocumentStructure& structure = *set.DocumentStructure();
    TWClass_DocumentStructureNode* reports = structure.AddFolder(structure.RootNode(), u"Reports"_s);
    TWClass_DocumentStructureNode* plans = structure.AddFolder(structure.RootNode(), u"Plans"_s);
    // A document is entered twice: as an item with its data and as a structure node that holds
    // only the id. Without the item, the structure node would have no type or name to refer to.
    const auto addDocument = [&](TWClass_DocumentStructureNode* folder, int32_t id, const QString& type) {
        TWClass_DocumentItem* item = set.DocumentItems()->AddItem();
        item->SetADC_ID(id);
        item->SetADC_TYPE(type);
        item->SetADC_NAME(type + QString::number(id));
        return structure.AddDocument(folder, id);
    };
    TWClass_DocumentStructureNode* pdf = addDocument(reports, 1, u"PDF"_s);
    // The only graphic in the set. It makes the Plans folder differ from Reports, which holds just
    // a PDF.
    addDocument(plans, 2, u"WGF"_s);
    // Elements are hung directly below the documents node, whatever folder their structure node is
    // in. The tree is thus flatter than the structure, which matters for the folder check on the
    // PDF element below.
    const auto elementOf = [&](TWClass_DocumentStructureNode* node) {
        auto* element = documents->AddClassToCollection<TWOMDB_DocumentElement>();
        element->DocumentStructureNode = node;
        return element;
    };
    TWOMDB_DocumentElement* reportsElement = elementOf(reports);
    TWOMDB_DocumentElement* plansElement = elementOf(plans);
    TWOMDB_DocumentElement* pdfElement = elementOf(pdf);
    TWOMDB_DocumentElement* empty = elementOf(nullptr);
    EXPECT_EQ(reportsElement->GetUserClassName(), u"Reports"_s);
    const TW3_Methods& reportCommands = reportsElement->BuildMethodList();
    // The PDF in Reports is no graphic, so printing graphics and publication are missing, but the
    // document manager is still offered.
    EXPECT_FALSE(reportCommands.Contains(CWT_ADCPrintGraphics));
    EXPECT_FALSE(reportCommands.Contains(CWT_Publication));
    EXPECT_TRUE(reportCommands.Contains(CWT_StartADCManager));
    EXPECT_TRUE(plansElement->BuildMethodList().Contains(CWT_ADCPrintGraphics));
    EXPECT_TRUE(plansElement->Publication_CanSHPExport());
    // Without a list only the result counts. The check fails just when the search for graphics
    // succeeds while the search for all documents finds nothing, which would contradict graphics
    // being a part of the documents.
    EXPECT_TRUE(documents->GetADCIds(nullptr, false) || !documents->GetADCIds(nullptr, true));
    // The shapefile export asks a folder for its graphics through the publication node.
    QStringList graphics;
    TWOM_PublicationNode plansNode(*plansElement);
    EXPECT_EQ(plansNode.Kind(), IBorlexPublicationNode::TKind::DocumentElement);
    EXPECT_TRUE(plansNode.GetADCIds(graphics, true));
    // Ids are delivered as text, so document 2 appears as "2".
    EXPECT_EQ(graphics, QStringList{u"2"_s});
    // Emptied so that the next check sees only what the call for the Reports folder adds.
    graphics.clear();
    EXPECT_FALSE(TWOM_PublicationNode(*reportsElement).GetADCIds(graphics, true));
    EXPECT_TRUE(graphics.isEmpty());
    // Without structure node: no commands, no caption, the empty image.
    EXPECT_EQ(empty->BuildMethodList().Count(), 0);
    EXPECT_EQ(empty->GetUserClassName(), QString());
    EXPECT_EQ(empty->ClassImageIndex(), PR_Empty);
    EXPECT_TRUE(empty->IsReadOnly());
    EXPECT_EQ(pdfElement->GetDocumentFolder(), nullptr) << "its parent node is the documents node";
    // A folder element is its own document folder; a document element looks to its parent node.
    EXPECT_EQ(reportsElement->GetDocumentFolder(), reportsElement);
    // Plug-ins by node kind and document type.
    EXPECT_EQ(reportsElement->PluginNodeID(), 8);
    EXPECT_EQ(pdfElement->PluginNodeID(), 9);
    TW3_PluginReferenz plugin;
    // The document type is the fifth parameter, index 4, so four empty entries have to stand
    // before it.
    const auto description = [](const QString& type) {
        TW3_PluginNodeDesc node;
        node.NodeID = 9;
        node.NodeParams = QStringList{QString(), QString(), QString(), QString(), type};
        return node;
    };
    // The element's type is "PDF", so "pdf" matches regardless of case and "RTF" does not. A
    // description without a type accepts the document.
    EXPECT_TRUE(pdfElement->PluginEnable(plugin, description(u"pdf"_s)));
    EXPECT_FALSE(pdfElement->PluginEnable(plugin, description(u"RTF"_s)));
    EXPECT_TRUE(pdfElement->PluginEnable(plugin, description(QString())));
}

TEST_P(DocumentNodes, AChangedDocumentReachesOnlyItsOwnDatabasesNodes)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    // Document refreshes need a document-description table among the object types.
    TWClass_ObjectTypeDefinitions& definitions = *FOne->PPJO_Database()->DatabaseOTD();
    auto* description = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    description->Description()->SetTab_Desc(u"DOCDESC"_s);
    description->Description()->SetTab_Type(33);
    // Describing the table is not enough: an object type, here TESTA, must also name it. The
    // assertion that follows stops the test early if the refresh is not enabled, since the checks
    // below would then say nothing.
    definitions.FindObjectType(u"TESTA"_s)->TableNames()->AddString(u"DOCDESC"_s);
    ASSERT_TRUE(FOne->Database()->DOCUMENTS_CheckDocumentRefresh());
    // Here and there share id 5 and differ only in the database name.
    TWOMDB_ObjectsSelectionDocElement& here = Selected(NewItem(5, u"JPG"_s));
    auto foreign = NewItem(5, u"JPG"_s);
    foreign->SetADCLink_DatabaseName(u"Other"_s);
    TWOMDB_ObjectsSelectionDocElement& there = Selected(std::move(foreign));
    // Same id and database as the first entry, but with new values. Size 4711 and the date 45000.5
    // serve as marks that show whether an item was updated.
    auto changed = NewItem(5, u"JPG"_s);
    changed->SetADC_SIZE(4711);
    changed->SetADC_DATETIME(45000.5);
    // Sent while only selection entries exist; the tree elements are added afterwards and the same
    // change is sent once more.
    FOne->ADCObjectOLEChange(*changed);
    // Selection entries are no document-tree elements: only tree elements follow.
    EXPECT_NE(here.GetADCObject()->ADC_SIZE(), 4711);
    auto* documents = FOne->AddClassToCollection<TWOMDB_Documents>();
    TWClass_DocumentsOfObject& set = *documents->ADCObjects;
    TWClass_DocumentStructure& structure = *set.DocumentStructure();
    // "one" is in small letters while the changed items carry "One", so document 5 is updated only
    // if database names are compared without case. Document 6 belongs to "Other".
    for (const QString& database : {u"one"_s, u"Other"_s}) {
        TWClass_DocumentItem* item = set.DocumentItems()->AddItem();
        item->SetADC_ID(database == u"one"_s ? 5 : 6);
        item->SetADCLink_DatabaseName(database);
        auto* element = documents->AddClassToCollection<TWOMDB_DocumentElement>();
        // The element finds its item through the id in the structure node, so the id must be set
        // on the item first.
        element->DocumentStructureNode = structure.AddDocument(structure.RootNode(), item->ADC_ID());
    }
    // NewItem links this change to "One", but the document with id 6 in the tree belongs to
    // "Other". Equal ids alone must not carry the size 99 across.
    auto otherChanged = NewItem(6, u"JPG"_s);
    otherChanged->SetADC_SIZE(99);
    FOne->ADCObjectOLEChange(*changed);
    FOne->ADCObjectOLEChange(*otherChanged);
    EXPECT_EQ(set.FindADCObjectByID(5)->ADC_SIZE(), 4711) << "same database (any case), same id";
    EXPECT_EQ(set.FindADCObjectByID(5)->ADC_DATETIME(), 45000.5);
    EXPECT_NE(set.FindADCObjectByID(6)->ADC_SIZE(), 99) << "another database's document";
    EXPECT_NE(there.GetADCObject()->ADC_SIZE(), 4711);
}

// The TEST_P bodies run only through this instantiation, which has to follow the fixture.
BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(DocumentNodes);

} // namespace DocumentNodesTestCases
