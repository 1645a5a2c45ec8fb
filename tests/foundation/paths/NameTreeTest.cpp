/*
 * Builds small trees of named nodes and checks how they are walked, moved, searched, copied, shown
 * in a tree view and filled from XML. Structure tests on the NameTree fixture often compare the
 * whole tree as one string from Shape, which also checks sort numbers and owners on the way. The
 * XML tests load through LoadXMLStream, LoadXML or LoadXMLFile and compare the text from
 * NodeLines, which adds the attribute lines. The tests of malformed and oversized streams first
 * put a node "kept" into the tree, since a failed load must leave the old content in place.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeViewHandlers.h"
#include "TextTestPrinters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_ClassXMLReader.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/TBorlexStringList.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace NameTreeTestDetail {

using Node = TWClass_BorlexTreeNode;

// "text(child,child),text" of the whole tree, with every collection checked for SortIDs 1..n.
QString Shape(const TWClass_BorlexTreeNodes* nodes)
{
    QStringList parts;
    for (qsizetype i = 0; i < nodes->Count(); ++i) {
        const Node* node = nodes->Node(i);
        // SortID counts from 1 within its own collection while i counts from 0. Both checks only
        // record a failure, so the string is still built and can show a wrong order too.
        EXPECT_EQ(node->SortID, i + 1) << node->Text().toStdString();
        EXPECT_EQ(node->OwnerNodes(), nodes);
        QString part = node->Text();
        if (node->HasChildren())
            part += u'(' + Shape(node->Items()) + u')';
        parts.append(part);
    }
    return parts.join(u',');
}

// A(A1(A1a),A2),B,C
class NameTree : public ::testing::Test
{
protected:
    // Even deep nodes are added through the top-level collection: the first argument of AddChild
    // picks the parent, and nullptr means top level. Children are appended, so the order of the
    // calls is the order of the siblings.
    NameTree()
    {
        TWClass_BorlexTreeNodes* top = Tree->Items();
        A = top->AddChild(nullptr, u"A"_s);
        A1 = top->AddChild(A, u"A1"_s);
        A1a = top->AddChild(A1, u"A1a"_s);
        A2 = top->AddChild(A, u"A2"_s);
        B = top->AddChild(nullptr, u"B"_s);
        C = top->AddChild(nullptr, u"C"_s);
    }
    // Relies on GetNext reaching the whole tree. The match is exact, case included, and an unknown
    // name gives nullptr, so a caller that uses the result directly must pass an existing name.
    Node* ByName(const QString& name) const
    {
        for (Node* node = Tree->RootNode(); node; node = node->GetNext()) {
            if (node->Text() == name)
                return node;
        }
        return nullptr;
    }

    // Initialized before the constructor body runs, which already needs it. The pointers below
    // only refer into this tree and must not be used once their node is deleted.
    std::unique_ptr<TWClass_BorlexTree> Tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    Node* A = nullptr;
    Node* A1 = nullptr;
    Node* A1a = nullptr;
    Node* A2 = nullptr;
    Node* B = nullptr;
    Node* C = nullptr;
};

TEST_F(NameTree, DepthFirstOrderRunsThroughTheWholeTree)
{
    const std::vector<Node*> order{A, A1, A1a, A2, B, C};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]->Text().toStdString());
        EXPECT_EQ(order[i]->GetNext(), i + 1 < order.size() ? order[i + 1] : nullptr);
        EXPECT_EQ(order[i]->GetPrev(), i > 0 ? order[i - 1] : nullptr);
        // GetIndex counts through the whole tree, depth first: A2 has 3 and B has 4. NodeIndex, by
        // contrast, counts among siblings, where A2 has 1.
        EXPECT_EQ(order[i]->GetIndex(), static_cast<qsizetype>(i));
        EXPECT_EQ(Tree->Items()->GetIndexNode(static_cast<qsizetype>(i)), order[i]);
    }
    // The last descendant of the first top-level node continues with the next top-level node.
    EXPECT_EQ(A2->GetNext(), B);
    EXPECT_EQ(Tree->Items()->GetIndexNode(6), nullptr);
    EXPECT_EQ(Tree->Items()->GetIndexNode(-1), nullptr);
    EXPECT_EQ(Tree->RootNode(), A);
}

TEST_F(NameTree, ItemsToTreeViewShowsEveryNodeDepthFirst)
{
    TW_FakeTreeViewHandler view;
    // An entry left from earlier content; filling must clear it, or Dump would still show "stale".
    view.Add(nullptr, nullptr, false, -1, -1, QString(), u"stale"_s, nullptr);
    auto data = TW_Borlex::CreateRoot<TW_Borlex>();
    A1a->SetData(data.get());
    // The flag chooses what a view entry carries: with true the node itself, with false the object
    // attached by SetData. A1a has such an object, so the two fills can be told apart.
    Tree->ItemsToTreeView(&view, true);
    EXPECT_EQ(view.Dump(), u"A(A1(A1a),A2),B,C"_s);
    EXPECT_EQ(view.UpdateDepth, 0);
    EXPECT_EQ(view.Node(A1a->TreeViewUI_TreeNode())->Data, A1a);
    EXPECT_EQ(Tree->LastTreeViewHandler(), &view);

    Tree->ItemsToTreeView(&view, false);
    // A second fill replaces the first: 6 entries, not 12.
    EXPECT_EQ(view.NodeCount(), 6);
    EXPECT_EQ(view.Node(A1a->TreeViewUI_TreeNode())->Data, data.get());
}

TEST_F(NameTree, NodesKnowTheirPlace)
{
    EXPECT_EQ(A1a->ParentNode(), A1);
    EXPECT_EQ(A->ParentNode(), nullptr);
    EXPECT_EQ(A1a->Level(), 2);
    EXPECT_EQ(B->Level(), 0);
    EXPECT_TRUE(A1a->HasAsParent(A));
    EXPECT_FALSE(A->HasAsParent(A));
    EXPECT_FALSE(A->HasAsParent(nullptr));
    EXPECT_EQ(A2->NodeIndex(), 1);
    EXPECT_EQ(A->GetFirstChild(), A1);
    EXPECT_EQ(A->GetLastChild(), A2);
    EXPECT_EQ(A->GetNextChild(A1), A2);
    EXPECT_EQ(A->GetPrevChild(A2), A1);
    EXPECT_EQ(A->GetNextChild(nullptr), nullptr);
    EXPECT_EQ(B->GetPrevSibling(), A);
    EXPECT_TRUE(A1->HasChildren());
    EXPECT_FALSE(A2->HasChildren());
    EXPECT_EQ(Tree->Items()->OwnerTree(), Tree.get());
}

struct MoveCase
{
    const char16_t* Moved;
    const char16_t* Destination; // empty: none
    // 0 appends to the destination's siblings, 1 puts C ahead of A at the front, 2 inserts
    // directly before the destination, and 3 and 4 make the node its last or first child. Without
    // a destination, 0 and 3 append to the top level, while 2 and 4 put the node at its front.
    // With 7 nothing moves.
    int Mode;
    const char16_t* Shape;
};

class NameTreeMoves : public NameTree, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(NameTreeMoves, MoveTo)
{
    const MoveCase& row = GetParam();
    const QString destination = QString::fromUtf16(row.Destination);
    ByName(QString::fromUtf16(row.Moved))
        ->MoveTo(destination.isEmpty() ? nullptr : ByName(destination), row.Mode);
    EXPECT_EQ(Shape(Tree->Items()), QString::fromUtf16(row.Shape));
}

// Moving within one collection shifts positions: once A leaves index 0, C slips from 2 to 1, and
// inserting before C must give B,A,C. Using C's old index would give B,C,A. A node may be its own
// destination: with mode 0 A goes to the end of its siblings.
INSTANTIATE_TEST_SUITE_P(
    Modes, NameTreeMoves,
    ::testing::Values(
        // The first of three siblings to the end, destination the third.
        MoveCase{u"A", u"C", 0, u"B,C,A(A1(A1a),A2)"}, MoveCase{u"C", u"A", 1, u"C,A(A1(A1a),A2),B"},
        MoveCase{u"A", u"C", 2, u"B,A(A1(A1a),A2),C"}, MoveCase{u"C", u"B", 2, u"A(A1(A1a),A2),C,B"},
        MoveCase{u"A", u"B", 2, u"A(A1(A1a),A2),B,C"}, MoveCase{u"C", u"C", 2, u"A(A1(A1a),A2),B,C"},
        MoveCase{u"C", u"A1", 3, u"A(A1(A1a,C),A2),B"}, MoveCase{u"C", u"A1", 4, u"A(A1(C,A1a),A2),B"},
        MoveCase{u"C", u"A1a", 2, u"A(A1(C,A1a),A2),B"}, MoveCase{u"B", u"A2", 0, u"A(A1(A1a),A2,B),C"},
        MoveCase{u"A1a", u"", 0, u"A(A1,A2),B,C,A1a"}, MoveCase{u"A1a", u"", 2, u"A1a,A(A1,A2),B,C"},
        MoveCase{u"A1a", u"", 3, u"A(A1,A2),B,C,A1a"}, MoveCase{u"A1a", u"", 4, u"A1a,A(A1,A2),B,C"},
        // A node never becomes its own descendant.
        MoveCase{u"A", u"A1a", 3, u"A(A1(A1a),A2),B,C"}, MoveCase{u"A", u"A1", 2, u"A(A1(A1a),A2),B,C"},
        MoveCase{u"A", u"A", 4, u"A(A1(A1a),A2),B,C"}, MoveCase{u"A", u"A", 0, u"B,C,A(A1(A1a),A2)"},
        MoveCase{u"A", u"B", 7, u"A(A1(A1a),A2),B,C"}));

TEST_F(NameTree, AddNodeModePlacesTheNewNodeAndDeleteRenumbers)
{
    // Takes the same mode numbers as MoveTo, so 4 makes N the first child, ahead of A1a.
    Node* added = Tree->Items()->AddNodeMode(A1, u"N"_s, 4);
    EXPECT_EQ(added->ParentNode(), A1);
    EXPECT_EQ(Shape(Tree->Items()), u"A(A1(N,A1a),A2),B,C"_s);
    // Takes A's whole subtree along. Shape then expects B and C to carry SortIDs 1 and 2 instead
    // of 2 and 3.
    A->Delete();
    EXPECT_EQ(Shape(Tree->Items()), u"B,C"_s);
    // A free-standing collection has no top level to add to.
    auto loose = TW_Borlex::CreateRoot<TWClass_BorlexTreeNodes>();
    EXPECT_EQ(loose->AddChild(nullptr, u"x"_s), nullptr);
    EXPECT_EQ(loose->OwnerTree(), nullptr);
}

TEST_F(NameTree, FindNodeComparesNamesIgnoringAToZCase)
{
    using enum TBorlexNodeSearchOption;
    // The start node is tested first, unless only its children are searched.
    EXPECT_EQ(Tree->FindNode(A, gnc_NodeName, u"a"_s), A);
    // gns_SearchInChilds covers direct children only: "a2" is found, the grandchild "a1a" is not.
    // Without it the start node and its whole subtree are searched.
    EXPECT_EQ(Tree->FindNode(A, gnc_NodeName | gns_SearchInChilds, u"a"_s), nullptr);
    EXPECT_EQ(Tree->FindNode(A, gnc_NodeName | gns_SearchInChilds, u"a2"_s), A2);
    EXPECT_EQ(Tree->FindNode(A, gnc_NodeName | gns_SearchInChilds, u"a1a"_s), nullptr);
    EXPECT_EQ(Tree->FindNode(A, gnc_NodeName, u"A1A"_s), A1a);
    // The subtree only, not the following nodes.
    EXPECT_EQ(Tree->FindNode(A, gnc_NodeName, u"B"_s), nullptr);
    EXPECT_EQ(Tree->FindNode(A, gnc_Attribute, u"A"_s), nullptr);
    EXPECT_EQ(Tree->FindNode(nullptr, gnc_NodeName, u"A"_s), nullptr);

    EXPECT_EQ(Tree->CheckFindNode(A, gnc_NodeName, u"a2"_s), A2);
    // CheckFindNode finds what FindNode finds but throws where that returns nullptr. Without
    // ADD_FAILURE a call that returned quietly would pass the test.
    try {
        Tree->CheckFindNode(A, gnc_NodeName, u"Z"_s);
        ADD_FAILURE() << "no exception";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), u"Node \"Z\" not found."_s);
    }
}

TEST(NameTreeBuilding, NamesDescriptorsDataAndImages)
{
    // Supplies text 5100 for the node below that is named by number instead of by string.
    TTextTableScope texts{{5100, u"Depth"_s}};
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    auto data = TW_Borlex::CreateRoot<TW_Borlex>();
    Node* plain = tree->AddNameNode(nullptr, u"Name"_s, data.get(), 7);
    Node* described = tree->AddNameDescriptorNode(plain, u"Name"_s, nullptr, 3, u"Desc"_s);
    Node* numbered = tree->AddNameDescriptorNode(nullptr, uint16_t{5100}, nullptr, -1, u"m"_s);
    EXPECT_EQ(plain->Text(), u"Name"_s);
    EXPECT_EQ(plain->GetUserClassName(), u"Name"_s);
    EXPECT_EQ(plain->Data(), data.get());
    EXPECT_EQ(plain->ClassImageIndex(), 7);
    EXPECT_EQ(described->Text(), u"Name   [Desc]"_s);
    EXPECT_EQ(described->ParentNode(), plain);
    EXPECT_EQ(numbered->Text(), u"Depth   [m]"_s);

    auto value = TW_Borlex::CreateRoot<TW_Borlex>();
    Node* withCopy = tree->AddNameDescriptorNodeExt(nullptr, u"X"_s, value.get(), nullptr, 0, QString());
    ASSERT_NE(withCopy->ExtData(), nullptr);
    // The node keeps a copy of its own, without a parent, so its content does not depend on how
    // long value lives.
    EXPECT_NE(withCopy->ExtData(), value.get());
    EXPECT_EQ(withCopy->ExtData()->ParentBorlex(), nullptr);
}

TEST(NameTreeBuilding, CopiesTakeTheAttributeLinesButNotTheAttachedData)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    auto data = TW_Borlex::CreateRoot<TW_Borlex>();
    Node* node = tree->AddNameNode(nullptr, u"n"_s, data.get(), 4);
    node->Attributes()->Add(u"k=v"_s);
    Node* child = tree->Items()->AddChild(node, u"c"_s);
    child->Attributes()->Add(u"deep=1"_s);

    std::unique_ptr<TW_Borlex> copy = node->CreateCopy();
    auto* copied = static_cast<Node*>(copy.get());
    EXPECT_EQ(copied->Text(), u"n"_s);
    EXPECT_EQ(copied->Attributes()->ToQStringList(), QStringList{u"k=v"_s});
    EXPECT_EQ(copied->GetFirstChild()->Attributes()->ToQStringList(), QStringList{u"deep=1"_s});
    // The copy starts without data and with image index -1; the 4 given above is not carried over.
    EXPECT_EQ(copied->Data(), nullptr);
    EXPECT_EQ(copied->ClassImageIndex(), -1);
    EXPECT_FALSE(tree->Items()->Node(0)->GetFirstChild()->GetFirstChild());
}

// --- XML ------------------------------------------------------------------------------------------

QString NodeLines(const TWClass_BorlexTreeNodes* nodes, int level = 0)
{
    // Writes one line per node, indented by two blanks per level, with the attribute lines in
    // braces, as in "a {Text=x|b=1}". A node adds one line break, which lets the depth test count
    // nodes by counting breaks.
    QString out;
    for (qsizetype i = 0; i < nodes->Count(); ++i) {
        Node* node = nodes->Node(i);
        out += QString(level * 2, u' ') + node->Text();
        if (node->HasAttributes())
            out += u" {"_s + node->Attributes()->ToQStringList().join(u'|') + u'}';
        out += u'\n';
        out += NodeLines(node->Items(), level + 1);
    }
    return out;
}

QString LoadedFrom(const QByteArray& xml)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    tree->LoadXMLStream(buffer);
    return NodeLines(tree->Items());
}

TEST(NameTreeXML, ElementsBecomeNodesWithTextAndAttributeLines)
{
    const struct
    {
        const char* Xml;
        // An element's own text comes first as "Text=", then its attributes. Text counts only when
        // nothing but text and CDATA is inside: q holds t, the element s and u, so it gets no Text
        // line. The XML declaration and the comment before the root produce no node.
        const char16_t* Nodes;
    } cases[] = {
        {R"(<a b="1">x</a>)", u"a {Text=x|b=1}\n"},
        {R"(<?xml version="1.0"?><!-- c --><r><p n="1" m="2"/><q>t<s/>u</q><e></e></r>)",
         u"r\n  p {n=1|m=2}\n  q\n    s\n  e\n"},
        {R"(<r><![CDATA[a<b]]></r>)", u"r {Text=a<b}\n"},
        {R"(<r a="&lt;&amp;">&#65;</r>)", u"r {Text=A|a=<&}\n"},
        // Attribute lines keep the document's order.
        {R"(<p z="1" a="2" m="3" b="4" y="5"/>)", u"p {z=1|a=2|m=3|b=4|y=5}\n"},
        // Blanks between elements are no text; a comment makes an element more than text.
        {"<r>\n  <p/>\n  <e>  </e>\n</r>", u"r\n  p\n  e\n"},
        {R"(<r>a<!-- c -->b</r>)", u"r\n"},
        {R"(<r>a<![CDATA[ ]]>b</r>)", u"r {Text=a b}\n"},
        // Names as written: prefixes stay, namespace declarations are attributes, and a prefix
        // need not be declared.
        {R"(<r xmlns:a="u" xmlns="d"><a:p a:x="1"/><b:q/></r>)",
         u"r {xmlns:a=u|xmlns=d}\n  a:p {a:x=1}\n  b:q\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Xml);
        EXPECT_EQ(LoadedFrom(row.Xml), QString::fromUtf16(row.Nodes));
    }
}

TEST(NameTreeXML, LoadingReplacesTheNodesAndTakesADocumentAsIs)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    tree->Items()->AddChild(nullptr, u"old"_s);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<x k=\"v\"><y>t</y></x>")));
    tree->LoadXML(document);
    EXPECT_EQ(NodeLines(tree->Items()), u"x {k=v}\n  y {Text=t}\n"_s);
}

TEST(NameTreeXML, MalformedOrTooDeepDocumentsAreRefusedAndTheTreeStays)
{
    // Well formed and just one level over the limit, so depth alone can be the reason for refusing
    // it.
    const QByteArray tooDeep = QByteArray("<a>").repeated(TWClass_BorlexTree::MaxXMLDepth + 1) +
                               QByteArray("</a>").repeated(TWClass_BorlexTree::MaxXMLDepth + 1);
    // Opened 50000 times and never closed; it must end in the same ordinary error as the small
    // cases.
    const QByteArray hostile = QByteArray("<a>").repeated(50000);
    for (const QByteArray& xml :
         {QByteArray("<a><b></a>"), QByteArray(), QByteArray("<a/><b/>"), tooDeep, hostile}) {
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        tree->Items()->AddChild(nullptr, u"kept"_s);
        QBuffer buffer;
        buffer.setData(xml);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(ErrorNumberOf([&] { tree->LoadXMLStream(buffer); }), 1631) << xml.left(40).constData();
        EXPECT_EQ(NodeLines(tree->Items()), u"kept\n"_s);
    }
    // The same limit holds for a document built elsewhere; exactly at the limit is fine.
    QDomDocument document;
    // Qt's parser accepts this depth, so LoadXML has to apply the limit itself and cannot rely on
    // the check for streams.
    ASSERT_TRUE(document.setContent(tooDeep));
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    EXPECT_EQ(ErrorNumberOf([&] { tree->LoadXML(document); }), 1631);
    const QByteArray atLimit = QByteArray("<a>").repeated(TWClass_BorlexTree::MaxXMLDepth) +
                               QByteArray("</a>").repeated(TWClass_BorlexTree::MaxXMLDepth);
    EXPECT_EQ(LoadedFrom(atLimit).count(u'\n'), TWClass_BorlexTree::MaxXMLDepth);
}

TEST(NameTreeXML, CrowdedElementsAndDocumentTypesAreRefusedBeforeParsing)
{
    const int limit = TW_ClassXMLReader::MaxElementAttributes;
    // Builds an empty element with count distinct attributes: for 2, a0 and a1. The names must
    // differ, because XML forbids repeating one in an element.
    const auto element = [](int count) -> QByteArray {
        QByteArray xml("<p");
        for (int i = 0; i < count; ++i)
            xml += " a" + QByteArray::number(i) + "=\"1\"";
        return xml + "/>";
    };
    // Neither names nor values hold an equals sign and r has no attributes, so each sign found
    // stands for one attribute that arrived.
    EXPECT_EQ(LoadedFrom("<r>" + element(limit) + "</r>").count(u'='), limit);
    const QByteArray refused[] = {
        "<r>" + element(limit + 1) + "</r>",
        // The 25,000 attributes that once took the XML reader seconds.
        element(25000),
        // Entities and attribute defaults of a document type could hide or multiply attributes.
        "<!DOCTYPE r [<!ATTLIST r a CDATA \"1\">]><r/>",
        "<!DOCTYPE r [<!ENTITY e \"" + element(limit + 1) + "\">]><r>&e;</r>",
    };
    for (const QByteArray& xml : refused) {
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        tree->Items()->AddChild(nullptr, u"kept"_s);
        QBuffer buffer;
        buffer.setData(xml);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(ErrorNumberOf([&] { tree->LoadXMLStream(buffer); }), 1631) << xml.left(60).constData();
        EXPECT_EQ(NodeLines(tree->Items()), u"kept\n"_s);
    }
    // A document built elsewhere has its entities resolved; its document type is left aside.
    QDomDocument document;
    // setContent has already put "t" in place of the entity, so LoadXML meets plain text.
    ASSERT_TRUE(document.setContent(QByteArray("<!DOCTYPE r [<!ENTITY e \"t\">]><r>&e;</r>")));
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    tree->LoadXML(document);
    EXPECT_EQ(NodeLines(tree->Items()), u"r {Text=t}\n"_s);
}

TEST(NameTreeXML, ExternalEntitiesAreNeverRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile secret(dir.filePath(u"secret.txt"_s));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("SECRET");
    // Closing flushes the content, so a reader that followed the entity would find it.
    secret.close();
    const QByteArray xml =
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + secret.fileName().toUtf8() + "\">]><r>&e;</r>";
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    // Refusing the document with 1631 and loading it without the file's content are both accepted;
    // the check after the block holds for either. Another error number fails the test.
    try {
        tree->LoadXMLStream(buffer);
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1631);
    }
    EXPECT_FALSE(NodeLines(tree->Items()).contains(u"SECRET"_s));
}

TEST(NameTreeXML, FileFailuresAreChainedWithTheFileName)
{
    TTextTableScope texts{{1632, u"Unable to open file %s."_s}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(u"good.xml"_s);
    const QString bad = dir.filePath(u"bad.xml"_s);
    // The file object is destroyed at the end of each pass, which closes it and writes the content
    // before LoadXMLFile opens it.
    for (const auto& [name, content] :
         {std::pair{good, QByteArray("<p><q/></p>")}, std::pair{bad, QByteArray("<p>")}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    tree->LoadXMLFile(good);
    EXPECT_EQ(NodeLines(tree->Items()), u"p\n  q\n"_s);

    // One file is there but malformed, the other does not exist. Both must yield two messages, the
    // cause first and the one naming the file last.
    for (const QString& name : {bad, dir.filePath(u"missing.xml"_s)}) {
        try {
            tree->LoadXMLFile(name);
            ADD_FAILURE() << "no exception";
        } catch (const EBorlexError& e) {
            ASSERT_EQ(e.Errors().size(), 2);
            EXPECT_EQ(e.Errors().last(), u"Unable to open file "_s + name + u'.');
        }
    }
}

} // namespace NameTreeTestDetail
