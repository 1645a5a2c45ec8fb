/*
 * Builds small document trees in memory and checks what TWClass_DocumentsOfObject passes to its
 * callbacks. Walk runs GenTree with a recording callback and returns lines and nodes in the order
 * they came, which the first test compares with the structure it built. The second test builds no
 * structure and checks only the image number given by SetRootImageIndex.
 */
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DocumentTreeWalkTest {

// A tree-view line per node: its depth in dots, text and image.
struct TRecordedTree
{
    QStringList Lines;
    // Runs parallel to Lines, one entry per callback call. The pointers are borrowed from the
    // walked documents, which must outlive this record.
    std::vector<TWClass_DocumentStructureNode*> Nodes;
};

TRecordedTree Walk(const TWClass_DocumentsOfObject& documents)
{
    TRecordedTree tree;
    std::vector<int> depths;
    documents.GenTree(
        [&](void* parent, const QString& text, int32_t image, TWClass_DocumentStructureNode* node) -> void* {
            // A null parent marks a top node. Other handles are one above their index in depths:
            // Photos returned 2, so Core box reads depths[1], which is 1, and gets depth 2.
            const int depth = parent ? depths[reinterpret_cast<std::uintptr_t>(parent) - 1] + 1 : 0;
            depths.push_back(depth);
            tree.Lines.append(QString(depth, u'.') + text + u' ' + QString::number(image));
            tree.Nodes.push_back(node);
            // The count after the push is at least 1, so no handle can be mistaken for a null
            // parent.
            return reinterpret_cast<void*>(std::uintptr_t(depths.size()));
        },
        nullptr);
    return tree;
}

TEST(DocumentTreeWalk, FoldersAndDocumentsAreHandedOnInTheirOrderWithTheirImages)
{
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->LinkType = AdcTet_Location;
    TWClass_DocumentItem* photo = documents->DocumentItems()->AddItem();
    photo->SetADC_ID(4);
    photo->SetADC_NAME(u"Core box"_s);
    photo->SetADC_TYPE(u"JPG"_s);
    TWClass_DocumentItem* report = documents->DocumentItems()->AddItem();
    report->SetADC_ID(5);
    report->SetADC_NAME(u"Report"_s);
    report->SetADC_TYPE(u"PDF"_s);
    report->SetADC_FILE(u"/data/report.pdf"_s);
    TWClass_DocumentStructure& structure = *documents->DocumentStructure();
    structure.RootNode()->SetNodeName(u"Documents"_s);
    TWClass_DocumentStructureNode* photos = structure.AddFolder(structure.RootNode(), u"Photos"_s);
    structure.AddDocument(photos, 4);
    // A document node whose item is gone is left out with what hangs below it.
    structure.AddDocument(photos, 99);
    structure.AddDocument(structure.RootNode(), 5);
    const TRecordedTree tree = Walk(*documents);
    EXPECT_EQ(tree.Lines,
              (QStringList{u"Documents 157"_s, u".Photos 129"_s, u"..Core box 29"_s, u".Report 75"_s}));
    // Stops the test on a wrong count, since the indexing below could run past the vector.
    ASSERT_EQ(tree.Nodes.size(), 4u);
    EXPECT_EQ(tree.Nodes[0], structure.RootNode());
    EXPECT_EQ(tree.Nodes[1], photos);
    EXPECT_EQ(tree.Nodes[2]->DocumentID(), 4);
}

struct TRootImageCase
{
    TADC_TreeEntryType LinkType;
    bool WithDocument;
    int32_t Image;
};

TEST(DocumentTreeWalk, TheOwnersNodeShowsItsLevelAndWhetherItHasDocuments)
{
    const TRootImageCase cases[] = {
        {AdcTet_Database, false, 25},  {AdcTet_Project, true, 99}, {AdcTet_Location, true, 231},
        {AdcTet_Location, false, 232}, {AdcTet_InvId, true, 244},  {AdcTet_InvId, false, 245},
        {AdcTet_Folder, true, 0},
    };
    for (const TRootImageCase& c : cases) {
        auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
        documents->LinkType = c.LinkType;
        if (c.WithDocument)
            documents->DocumentItems()->AddItem()->SetADC_NAME(u"Plan"_s);
        // No case expects -1, so a callback that is not run fails even the Folder case, which
        // expects 0.
        int32_t image = -1;
        documents->SetRootImageIndex([&image](int32_t value) { image = value; });
        EXPECT_EQ(image, c.Image) << int(c.LinkType) << ' ' << c.WithDocument;
    }
}

} // namespace DocumentTreeWalkTest
