#include "BorlexTestSupport.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "schema/fields/TW_TreeNodeData.h"
#include "schema/fields/TW_TreeNodeDatas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TreeNodeDatasTest {

// Field definitions are only carried, never looked at: any object stands for one.
TW_Borlex* SomeFieldDef(std::unique_ptr<TW_Borlex>& anchor)
{
    if (!anchor)
        anchor = TW_Borlex::CreateRoot<TW_Borlex>();
    return anchor.get();
}

TEST(TreeNodeDatas, AddFieldItemFillsTheItem)
{
    std::unique_ptr<TW_Borlex> anchor;
    auto list = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    TWClass_TreeNodeData* item =
        list->AddFieldItem(u"Depth"_s, u"DEPTH"_s, SomeFieldDef(anchor), 110, u"m"_s);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(0), item);
    EXPECT_EQ(item->GetPVString(1), u"Depth"_s);
    EXPECT_EQ(item->GetPVString(2), u"DEPTH"_s);
    EXPECT_EQ(item->GetPVString(3), u"m"_s);
    EXPECT_EQ(item->GetPVInt32(5), 110);
    EXPECT_EQ(item->FieldDef(), SomeFieldDef(anchor));
    EXPECT_EQ(item->GetSortValue().ToString(), u"DepthDEPTH"_s);
}

TEST(TreeNodeDatas, AddNameDescListSplitsNameAndDescriptor)
{
    struct Case
    {
        QString Line;
        QString Name;
        QString Descriptor;
    };
    const Case cases[] = {
        {u"Depth [DEPTH]"_s, u"Depth"_s, u"DEPTH"_s},
        {u"Plain"_s, u"Plain"_s, QString()},
        {u"Water level [m] [GWL]"_s, u"Water level"_s, u"GWL"_s},
    };
    auto list = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    QStringList lines;
    for (const Case& c : cases)
        lines.append(c.Line);
    list->AddNameDescList(lines, 274);
    ASSERT_EQ(list->Count(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const TWClass_TreeNodeData* item = list->Item(i);
        EXPECT_EQ(item->Name(), cases[i].Name) << i;
        EXPECT_EQ(item->Descriptor(), cases[i].Descriptor) << i;
        EXPECT_EQ(item->ImageIndex(), 274);
        EXPECT_EQ(item->MesUnit(), QString());
        EXPECT_EQ(item->FieldDef(), nullptr);
    }
}

QStringList ChildTexts(const TWClass_BorlexTreeNode* parent)
{
    QStringList texts;
    for (qsizetype i = 0; i < parent->Items()->Count(); ++i)
        texts.append(parent->Items()->Node(i)->Text());
    return texts;
}

TEST(TreeNodeDatas, AddToTreeKeepsListOrderAndCarriesTheItems)
{
    std::unique_ptr<TW_Borlex> anchor;
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    TWClass_BorlexTreeNode* parent = tree->AddNameNode(nullptr, u"Data fields"_s, nullptr, 275);
    auto list = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    list->AddFieldItem(u"Water level"_s, u"GWL"_s, nullptr, 110, QString());
    list->AddFieldItem(u"Depth"_s, u"DEPTH"_s, SomeFieldDef(anchor), 111, u"m"_s);

    list->AddToTree(tree.get(), parent);
    EXPECT_EQ(ChildTexts(parent), (QStringList{u"Water level   [GWL]"_s, u"Depth   [DEPTH]"_s}));
    const TWClass_BorlexTreeNode* depthNode = parent->Items()->Node(1);
    EXPECT_EQ(depthNode->NodeImage(), 111);
    EXPECT_EQ(depthNode->Data(), SomeFieldDef(anchor));
    // The node keeps its own copy of the item, field definition included.
    const auto* copy = dynamic_cast<const TWClass_TreeNodeData*>(depthNode->ExtData());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, list->Item(1));
    EXPECT_EQ(copy->MesUnit(), u"m"_s);
    EXPECT_EQ(copy->FieldDef(), SomeFieldDef(anchor));

    // Sorted first, the nodes come in the order of name and descriptor.
    TWClass_BorlexTreeNode* sortedParent = tree->AddNameNode(nullptr, u"Sorted"_s, nullptr, 275);
    list->SortUp(false);
    list->AddToTree(tree.get(), sortedParent);
    EXPECT_EQ(ChildTexts(sortedParent), (QStringList{u"Depth   [DEPTH]"_s, u"Water level   [GWL]"_s}));
}

TEST(TreeNodeDatas, ItemsSurviveTheObjectStream)
{
    auto list = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    list->AddFieldItem(u"Depth"_s, u"DEPTH"_s, nullptr, 110, u"m"_s)->SetSymbolCAS(u"7732-18-5"_s);
    list->AddFieldItem(u"Name"_s, u"NAME"_s, nullptr, 5, QString());
    const QByteArray bytes = list->SaveToBytes();
    // Class numbers 1143 and 1142.
    EXPECT_TRUE(bytes.startsWith(HexBytes("01 00 77 04")));
    EXPECT_TRUE(bytes.contains(HexBytes("01 00 76 04")));

    auto loaded = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    loaded->LoadFromBytes(bytes);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->Item(0)->SymbolCAS(), u"7732-18-5"_s);
    EXPECT_EQ(loaded->Item(1)->ImageIndex(), 5);
    EXPECT_EQ(loaded->SaveToBytes(), bytes);
}

} // namespace TreeNodeDatasTest
