#include "BorlexTestSupport.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "import/conversion/TSchicht.h"
#include "import/conversion/TSchichtList.h"
#include "import/conversion/TSubSchicht.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerRecordsTest {

TEST(LayerRecords, ErrataLinesByPrefix)
{
    TSchicht layer(TLayerType::ltMainLayer);
    layer.AddErratum(u"G:"_s, u","_s, u"a"_s);
    layer.AddErratum(u"Z:"_s, u","_s, u"x"_s);
    layer.AddErratum(u"G:"_s, u","_s, u"b"_s);
    layer.AddErratum(u"Z:"_s, u"-"_s, u"y"_s);
    EXPECT_EQ(layer.Errata(), (QStringList{u"G:a,b"_s, u"Z:x-y"_s}));
    TSchicht other(TLayerType::ltMainLayer);
    other.Errata() = {u"G:bo"_s};
    EXPECT_EQ(other.GetWBLinkIndex(u"G:"_s), 0);
    EXPECT_EQ(other.GetWBLinkIndex(u"P:"_s), 1);
    EXPECT_EQ(other.Errata(), (QStringList{u"G:bo"_s, u"P:"_s}));

    layer.SetSchicht(u"G,S"_s);
    layer.SetFehler(5);
    layer.SetOriginal(u"g,s"_s);
    layer.Clear();
    EXPECT_TRUE(layer.Schicht().isEmpty());
    EXPECT_TRUE(layer.Errata().isEmpty());
    EXPECT_EQ(layer.Fehler(), 5);
    EXPECT_EQ(layer.Original(), u"g,s"_s);
    EXPECT_EQ(layer.LayerType(), TLayerType::ltMainLayer);
}

TEST(LayerRecords, SubLayerStringsByDirection)
{
    struct Case
    {
        TDirections Direction;
        const char16_t* Expected;
    };
    const Case cases[] = {{TDirections::Direction_Forward, u"Fl,mS"},
                          {TDirections::Direction_Backward, u"mS,Fl"},
                          {TDirections::Direction_ChildUp, u"mS(Fl)"},
                          {TDirections::Direction_ChildDown, u"FlmS"}};
    TSchichtList list;
    for (const Case& c : cases) {
        TSubSchicht* layer = list.AddSchicht(u"Fl"_s, u"mS"_s, c.Direction, u"S3PETRO"_s);
        EXPECT_EQ(layer->GetSubLayerString(), QString::fromUtf16(c.Expected));
        EXPECT_EQ(layer->SrcFieldDictionary(), u"S3PETRO"_s);
        EXPECT_EQ(layer->LayerType(), TLayerType::ltSubLayer);
    }
    EXPECT_EQ(list.Count(), 4);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(LayerRecords, ASubLayerHandsItsTreeCopyOver)
{
    auto source = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    TWClass_BorlexTreeNode* root = source->Items()->AddChild(nullptr, u"\u00a5"_s);
    TWClass_BorlexTreeNode* enumeration = source->Items()->AddChild(root, u"\u00b6"_s);
    source->Items()->AddChild(enumeration, u"G"_s);
    source->Items()->AddChild(enumeration, u"S"_s);

    TSubSchicht layer;
    auto target = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    TWClass_BorlexTreeNode* kept = target->Items()->AddChild(nullptr, u"kept"_s);
    TWClass_BorlexTreeNode* node = nullptr;
    layer.GetTreeAndNode(*target, node);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(target->Items()->GetFirstNode(), kept);

    layer.SetTreeAndNode(enumeration);
    EXPECT_TRUE(layer.HasTree());
    // A copy: the source may change afterwards.
    enumeration->GetFirstChild()->SetText(u"X"_s);
    layer.GetTreeAndNode(*target, node);
    EXPECT_FALSE(layer.HasTree());
    ASSERT_NE(node, nullptr);
    const TWClass_BorlexTreeNode* top = target->Items()->GetFirstNode();
    EXPECT_EQ(top->Text(), u"\u00a5"_s);
    EXPECT_EQ(top->GetFirstChild(), node);
    EXPECT_EQ(node->ParentNode(), top);
    EXPECT_EQ(node->Text(), u"\u00b6"_s);
    ASSERT_NE(node->GetFirstChild(), nullptr);
    EXPECT_EQ(node->GetFirstChild()->Text(), u"G"_s);
    EXPECT_EQ(node->GetLastChild()->Text(), u"S"_s);
    EXPECT_EQ(node->GetFirstChild()->ParentNode(), node);
}

TEST(LayerRecords, MessageBlockOfASubLayer)
{
    TSubSchicht layer;
    layer.SetOriginal(u"Fl,mS"_s);
    const QString heading = u"Während der Konvertierung nach SEP3 wurden die folgenden Meldungen erstellt"_s;
    const QString head = heading + u":\r\n"_s + QString(heading.size(), u'=') +
                         u"\r\nDie originale Schichtbeschreibung lautete:\r\nFl,mS"_s;
    EXPECT_EQ(layer.GetMessageText(), head);
    layer.SetFehlerText(u"e1"_s);
    layer.SetKlarText(u"k1"_s);
    layer.SetActText(u"a1"_s);
    EXPECT_EQ(layer.GetMessageText(), head + u"\r\n\r\nerstellte Fehlermeldungen:\r\ne1"_s +
                                          u"\r\n\r\nentfernte Klartexte:\r\nk1\r\n\r\nausgeführte Aktionen:\r\na1"_s);
}

} // namespace LayerRecordsTest
