// The documentation of an XML template: its nodes, attributes and computations as an XML file,
// read back by xmllint and by python's XML parser.
#include "TW_OutsideTools.h"

#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/errors/EBorlexError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace XMLDocumentationTest {

// Adds a sub-node with the given tag under the parent and gives it a transformation kind. The
// settings of the kind stay untouched, so a node made this way shows what the documentation writes
// for a kind by default. The returned pointer serves to add settings or deeper nodes and is not
// deleted by the tests.
TWClass_XML_Node* AddKind(TWClass_XML_Node& parent, const QString& tag, TTransformItemType type)
{
    TWClass_XML_Node* node = parent.AddSubNode(tag);
    node->TransformItem()->SetTransformType(type);
    return node;
}

// Every element of the file, depth first, as its path of tags and its attributes sorted by name
// (python's own parser, so the file is read as any receiver reads it).
const char* const DumpScript = R"(
import sys
import xml.etree.ElementTree as ET
raw = open(sys.argv[1], 'rb').read()
assert raw.startswith(b'<?xml version="1.0" encoding="UTF-8"?>'), raw[:60]
raw.decode('utf-8')
def walk(element, path):
    path = path + '/' + element.tag
    print(path + ' ' + ' '.join('%s=%s' % (k, v) for k, v in sorted(element.attrib.items())))
    for child in element:
        walk(child, path)
walk(ET.parse(sys.argv[1]).getroot(), '')
)";

// Builds one template in memory, saves its documentation, has the file checked by xmllint and then
// compares the dump of the python script line by line. The comparison covers the order of the
// elements too, so a node added here needs its expected line at the matching depth-first position.
TEST(XMLDocumentation, EveryNodeWithItsAttributesAndComputations)
{
    // The document is a plain pointer into a collection of the configuration, so config has to
    // stay in scope until the last use of document.
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    TWClass_XML_Document* document = config->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    TWClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"bh:Borehole"_s);
    root->SetAttributContent(u"xmlns:bh"_s, u"urn:borlex:bh"_s);
    // The empty content creates the attribute, which the lookup on the next line then finds. In
    // the file it becomes attribute_1 without a text, while xmlns:bh with its fixed content
    // becomes attribute_0 with one.
    root->SetAttributContent(u"name"_s, QString());
    TWClass_XML_TransformItem* name = root->Attributes()->AttributeByName(u"name"_s)->TransformItem();
    name->SetTransformType(TTransformItemType::Transform_Macro);
    name->Macro()->SetMacroText(u"$LONGNAME$"_s);

    TWClass_XML_Node* kind = AddKind(*root, u"bh:Kind"_s, TTransformItemType::Transform_Simple);
    kind->TransformItem()->Simple()->SetSourceTable(u"BHHEAD"_s);
    kind->TransformItem()->Simple()->SetMacroText(u"$SHORTNAME$"_s);
    kind->TransformItem()->Simple()->InternalTransformNodes()->AddTransformNode(u"G"_s, u"gravel"_s);
    // The ampersand has to be escaped in the file; the parser gives it back, so the expected line
    // shows it as plain "sand & more".
    kind->TransformItem()->Simple()->InternalTransformNodes()->AddTransformNode(u"S"_s, u"sand & more"_s);
    // A simple transformation without settings names only its kind.
    AddKind(*root, u"bh:Plain"_s, TTransformItemType::Transform_Simple);
    TWClass_XML_Node* point = AddKind(*root, u"bh:Point"_s, TTransformItemType::Transform_Coord);
    // The source code and the X and Y macros are set, Z is not. The expected line still ends in
    // "zsource=", so an unset Z is written as an empty attribute instead of being dropped.
    point->TransformItem()->Coord()->SetMacro_SourceEPSG(u"31467"_s);
    point->TransformItem()->Coord()->SetMacro_SourceCoordX(u"$XCOORD$"_s);
    point->TransformItem()->Coord()->SetMacro_SourceCoordY(u"$YCOORD$"_s);
    TWClass_XML_Node* layer = AddKind(*root, u"bh:Layer"_s, TTransformItemType::Transform_LayerGenerator);
    AddKind(*layer, u"bh:Part"_s, TTransformItemType::Transform_SubLayer);
    // No method is chosen for this node or for bh:Sax, yet their expected lines carry method=WESKO
    // and method=Halvent.
    AddKind(*layer, u"bh:Rock"_s, TTransformItemType::Transform_LithoSEP3);
    AddKind(*layer, u"bh:Sax"_s, TTransformItemType::Transform_LithoSachsen);
    AddKind(*root, u"bh:Well"_s, TTransformItemType::Transform_PiezoGenerator);
    // Kinds without a description: only the node.
    AddKind(*root, u"bh:Colour"_s, TTransformItemType::Transform_ColorSEP3);
    AddKind(*root, u"bh:Rows"_s, TTransformItemType::Transform_Table);
    // The quotes, the ampersand and the angle brackets must survive escaping and parsing. U+0001
    // is not allowed in XML 1.0 even when escaped, so a space takes its place and the expected
    // text ends in a blank.
    root->AddSubNode(u"bh:Note"_s)->SetNodeText(u"A&B <1> \"quoted\"\u0001"_s);
    root->AddSubNode(u"bh:Empty"_s);

    QTemporaryDir dir;
    const QString file = dir.filePath(u"documentation.xml"_s);
    document->SaveXMLDocumentation(file);
    const TOutsideToolRun lint = XmlLintCheck(file);
    EXPECT_TRUE(OutsideToolSucceeded(lint)) << lint.Output.toStdString();
    // A failed lint lets the test go on, but a failed dump stops it, since its output would be an
    // error message and not a list of elements.
    const TOutsideToolRun dump = RunSystemPython(QString::fromUtf8(DumpScript), {file});
    ASSERT_TRUE(OutsideToolSucceeded(dump)) << dump.Output.toStdString();
    const QString n = u"/node"_s;
    // A line is the path of tags, a blank and the sorted attributes. An element without attributes
    // therefore ends in the blank, as "/node/attributes " does. The sort puts capitals before
    // small letters, which is why EPGSsource would be misplaced after transformtype.
    const QStringList expected{
        n + u" name=bh:Borehole"_s,
        n + u"/attributes "_s,
        n + u"/attributes/attribute_0 name=xmlns:bh text=urn:borlex:bh"_s,
        n + u"/attributes/attribute_1 name=name"_s,
        n + u"/attributes/attribute_1/transformation macro=$LONGNAME$ transformtype=macro transformation"_s,
        n + u"/node name=bh:Kind"_s,
        n + u"/node/transformation macro=$SHORTNAME$ sourcetable=BHHEAD transformtype=simple transformation"_s,
        n + u"/node/transformation/item destkey=gravel sourcekey=G"_s,
        n + u"/node/transformation/item destkey=sand & more sourcekey=S"_s,
        n + u"/node name=bh:Plain"_s,
        n + u"/node/transformation transformtype=simple transformation"_s,
        n + u"/node name=bh:Point"_s,
        n + u"/node/transformation EPSGsource=31467 transformtype=coordinate transformation xsource=$XCOORD$ "
                "ysource=$YCOORD$ zsource="_s,
        n + u"/node name=bh:Layer"_s,
        n + u"/node/transformation transformtype=layer generator transformation"_s,
        n + u"/node/node name=bh:Part"_s,
        n + u"/node/node/transformation transformtype=sublayer generator transformation"_s,
        n + u"/node/node name=bh:Rock"_s,
        n + u"/node/node/transformation method=WESKO transformtype=litho transformation"_s,
        n + u"/node/node name=bh:Sax"_s,
        n + u"/node/node/transformation method=Halvent transformtype=litho transformation"_s,
        n + u"/node name=bh:Well"_s,
        n + u"/node/transformation transformtype=piezo generator transformation"_s,
        n + u"/node name=bh:Colour"_s,
        n + u"/node name=bh:Rows"_s,
        n + u"/node name=bh:Note text=A&B <1> \"quoted\" "_s,
        n + u"/node name=bh:Empty"_s,
    };
    // Trimming removes the line break after the last printed line, which would otherwise add an
    // empty entry to the split list. Blanks at the end of inner lines are kept.
    EXPECT_EQ(dump.Output.trimmed().split(u'\n'), expected) << dump.Output.toStdString();
}

TEST(XMLDocumentation, AFileInAMissingFolderIsRefused)
{
    // A root node alone, with neither attributes nor a transformation, keeps the expected file
    // down to a single element.
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    TWClass_XML_Document* document = config->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    document->RootNode()->SetTagName(u"Borehole"_s);
    QTemporaryDir dir;
    // The temporary folder exists but its sub-folder "missing" does not, so saving must throw and
    // not create the folder. The same document is then saved to a valid path, which shows that the
    // refusal leaves it usable.
    EXPECT_THROW(document->SaveXMLDocumentation(dir.filePath(u"missing/documentation.xml"_s)), EBorlexError);
    const QString file = dir.filePath(u"documentation.xml"_s);
    document->SaveXMLDocumentation(file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so the comparison is byte for byte and includes
    // both line feeds. A root without attributes has no "attributes" element at all.
    EXPECT_EQ(written.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<node name=\"Borehole\"/>\n"));
}

} // namespace XMLDocumentationTest
