// The expansion of an XML template against one borehole and the XML it writes.
#include "ObjectTestSupport.h"
#include "TW_OutsideTools.h"

#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace XMLExpansionTest {

// A sub-node of the kind.
TWClass_XML_Node* AddKindNode(TWClass_XML_Node& parent, const QString& tag, TTransformItemType type)
{
    TWClass_XML_Node* node = parent.AddSubNode(tag);
    node->TransformItem()->SetTransformType(type);
    return node;
}

// A node whose text is the macro, shown when the condition holds.
TWClass_XML_Node* AddMacroNode(TWClass_XML_Node& parent, const QString& tag, const QString& macro,
                               const QString& condition = QString())
{
    TWClass_XML_Node* node = parent.AddSubNode(tag);
    node->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    node->TransformItem()->Macro()->SetMacroText(macro);
    // An empty condition, the default, lets the macro's value through. A condition that is false,
    // such as "1 = 2", leaves the node without a value, and it is then missing from the output.
    node->TransformItem()->Macro()->SetMacroCondition(condition);
    return node;
}

// Gives the node an attribute whose value comes from a macro. The content has to be set first,
// because that creates the attribute which the lookup by name returns. It also remains as the
// value when the macro yields nothing: "n/a" is kept, whereas an empty content makes the attribute
// disappear.
void AddMacroAttribute(TWClass_XML_Node& node, const QString& name, const QString& content, const QString& macro,
                       const QString& condition = QString())
{
    node.SetAttributContent(name, content);
    TWClass_XML_Attribute* attribute = node.Attributes()->AttributeByName(name);
    attribute->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    attribute->TransformItem()->Macro()->SetMacroText(macro);
    attribute->TransformItem()->Macro()->SetMacroCondition(condition);
}

// The document as the file "B1.XML" of the folder.
QString WrittenFile(const QTemporaryDir& dir, const QString& xml)
{
    // The name is fixed, so a second call with the same folder overwrites the first file. The
    // QFile is closed when the function returns, so the text is on disk before an outside tool
    // reads the path.
    const QString file = dir.filePath(u"B1.XML"_s);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(xml.toUtf8());
    return file;
}

// Borehole B1 of three layers: S to 1.5, G to 3, T to 7.25.
class XMLExpansion : public testing::Test
{
protected:
    // Runs before every test and is called once more by the test that needs a second, fresh
    // template. It sets the document, the borehole and the layer node anew, so nothing of an
    // earlier template remains in use.
    void SetUp() override
    {
        FDocument = FConfig->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
        std::unique_ptr<TWClass_BorlexObject> object = TestBorehole();
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B1"_s, true);
        TWClass_Table* layers = object->TABLES_TableNeeded(u"BHLAYER"_s);
        // The depth is the lower end of a layer, and the rows are appended from top to bottom. The
        // first two columns of a record stay empty.
        for (const auto& [depth, petro] : {std::pair{u"1.5"_s, u"S"_s}, {u"3"_s, u"G"_s}, {u"7.25"_s, u"T"_s}})
            AddTestRecord(*layers, {QString(), QString(), depth, petro});
        // The document takes over the borehole here. The local pointer is empty afterwards, so
        // tests reach the object through LocObj().
        FDocument->SetLocObj(std::move(object));

        TWClass_XML_Node* root = FDocument->RootNode();
        root->SetTagName(u"bh:Borehole"_s);
        root->SetAttributContent(u"xmlns:bh"_s, u"urn:borlex:bh"_s);
        AddMacroAttribute(*root, u"name"_s, QString(), u"$LONGNAME$"_s);
        // A configured content stays where the value is empty; an empty one is left out.
        AddMacroAttribute(*root, u"status"_s, u"n/a"_s, u"$LONGNAME$"_s, u"1 = 2"_s);
        AddMacroAttribute(*root, u"empty"_s, QString(), u"$LONGNAME$"_s, u"1 = 2"_s);
        root->AddSubNode(u"bh:Before"_s)->SetNodeText(u"first"_s);
        // Kept in a member because several tests change the table settings, the text or the tag of
        // this node before the run.
        FLayer = root->AddSubNode(u"bh:Layer"_s);
        FLayer->TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
        FLayer->TransformItem()->Table()->SetSourceTable(u"BHLAYER"_s);
        // Generator type 0 repeats the node itself, giving one bh:Layer per record. Type 1 keeps a
        // single node and repeats its sub-nodes instead.
        FLayer->TransformItem()->Table()->SetGeneratorType(0);
        AddMacroNode(*FLayer, u"bh:Petro"_s, u"$PETRO$"_s);
        AddMacroNode(*FLayer, u"bh:Depth"_s, u"$DEPTH$"_s);
        // The false condition leaves this node without a value, so no bh:Empty element shows up
        // between the layers and bh:Note.
        AddMacroNode(*root, u"bh:Empty"_s, u"$LONGNAME$"_s, u"1 = 2"_s);
        root->AddSubNode(u"bh:Note"_s)->SetNodeText(u"A&B <1>"_s);
    }

    // Expands the template against the borehole and returns the document as text. Changes to the
    // template or the object have to be made before this call, and the document's errors are read
    // after it.
    QString Written()
    {
        FDocument->RunTransformation();
        return QString::fromUtf8(FDocument->ToXMLBytes());
    }

    // Owns the document and its nodes. Replacing it leaves the two pointers below dangling until
    // SetUp() assigns them again.
    std::unique_ptr<TWClass_XML_TemplateConfig> FConfig = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    TWClass_XML_Document* FDocument = nullptr;
    TWClass_XML_Node* FLayer = nullptr;
};

// The output of the unchanged fixture, written without indentation and with one line feed at the
// end. The depth "1.5" appears as 1.5000 and "3" as 3.0000. The status attribute keeps its
// configured "n/a", while the attribute "empty" and the node bh:Empty are absent.
const QString Expected = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<bh:Borehole xmlns:bh=\"urn:borlex:bh\" name=\"B1\" status=\"n/a\">"
                         "<bh:Before>first</bh:Before>"
                         "<bh:Layer><bh:Petro>S</bh:Petro><bh:Depth>1.5000</bh:Depth></bh:Layer>"
                         "<bh:Layer><bh:Petro>G</bh:Petro><bh:Depth>3.0000</bh:Depth></bh:Layer>"
                         "<bh:Layer><bh:Petro>T</bh:Petro><bh:Depth>7.2500</bh:Depth></bh:Layer>"
                         "<bh:Note>A&amp;B &lt;1&gt;</bh:Note></bh:Borehole>\n"_s;

TEST_F(XMLExpansion, TableRowsStandAtTheNodesPlaceAndTheDocumentPassesItsSchema)
{
    // The user works with a decimal comma; the document holds numbers with ".".
    TWFormatSettings german = UserFormatSettings();
    // Just the two separators differ from the user's settings. They hold as long as the scope
    // object below lives, which is until the end of the test.
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope settings(german);
    const TWClass_Table* layers = FDocument->LocObj()->TABLES_FindTable(u"BHLAYER"_s);
    // Translates the first record directly and gets the comma. This proves that the German
    // settings are active, so the points in the expected document can only come from the run.
    EXPECT_EQ(FDocument->LocObj()->TRANSLATE_RecordData(u"$DEPTH$"_s, 0, layers->GetRecord(0), layers->TableStructure(), {}),
              u"1,5000"_s)
        << "outside a run the user's decimal comma";
    const QString xml = Written();
    EXPECT_EQ(xml, Expected);
    EXPECT_FALSE(FDocument->HasError()) << FDocument->CreateSummaryErrorReport().join(u'\n').toStdString();
    // The run has to use a point for its own duration and then restore what was set before, which
    // here is the comma of the surrounding scope.
    EXPECT_EQ(UserFormatSettings().DecimalSeparator, u',') << "the user's settings come back after the run";

    QTemporaryDir dir;
    // The folder and the file in it are deleted when dir goes out of scope, so xmllint has to run
    // before the end of the test.
    const QString file = WrittenFile(dir, xml);
    // With --schema, xmllint checks the elements and attributes against the fixture schema as well
    // as the syntax. A renamed tag or a changed order in SetUp() may therefore need a change in
    // bh.xsd too.
    EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(
        u"xmllint"_s, {u"--noout"_s, u"--schema"_s, QStringLiteral(BORLEX_FIXTURES_DIR "/xmlexport/bh.xsd"), file})));
}

TEST_F(XMLExpansion, AConditionMatchingNoRecordKeepsTheNodeAsConfigured)
{
    // The sub-nodes of the node left as configured have no value: only its text is written.
    FLayer->TransformItem()->Table()->SetGeneratorCondition(u"$PETRO$ = 'X'"_s);
    // This text appears because the table yields no record. Without it the element would have
    // nothing to show, as its two macro sub-nodes have no record to read from.
    FLayer->SetNodeText(u"none"_s);
    const QString xml = Written();
    EXPECT_TRUE(xml.contains(u"<bh:Before>first</bh:Before><bh:Layer>none</bh:Layer><bh:Note>"_s)) << xml.toStdString();
    // A condition that selects nothing is a normal result and must not be reported as a fault.
    EXPECT_FALSE(FDocument->HasError());

    // A condition that matches selects the records in their order.
    FConfig = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    // The assignment above has destroyed the old document, so FDocument and FLayer are invalid at
    // this point. SetUp() fills the new configuration and points both members into it before they
    // are used.
    XMLExpansion::SetUp();
    FLayer->TransformItem()->Table()->SetGeneratorCondition(u"$PETRO$ <> 'S'"_s);
    const QString selected = Written();
    // Of the layers S, G and T, the condition drops S and leaves two. The next check makes sure
    // that G still comes before T.
    EXPECT_EQ(selected.count(u"<bh:Layer>"_s), 2) << selected.toStdString();
    EXPECT_LT(selected.indexOf(u"<bh:Petro>G"_s), selected.indexOf(u"<bh:Petro>T"_s));
}

TEST_F(XMLExpansion, SubNodesMultipliedPerRecordOnce)
{
    // With type 1 the sub-nodes are repeated inside one element, and a sub-node goes through the
    // records before the next one starts. The result is Petro S, G, T followed by three depths,
    // not pairs of rock and depth.
    FLayer->TransformItem()->Table()->SetGeneratorType(1);
    FLayer->SetTagName(u"bh:Layers"_s);
    const QString xml = Written();
    EXPECT_TRUE(xml.contains(u"<bh:Layers><bh:Petro>S</bh:Petro><bh:Petro>G</bh:Petro><bh:Petro>T</bh:Petro>"_s))
        << xml.toStdString();
    EXPECT_EQ(xml.count(u"<bh:Depth>"_s), 3);
    EXPECT_EQ(xml.count(u"<bh:Layers>"_s), 1);
}

// Puts four faults into one template: a control character, an unknown kind, an invalid tag and an
// invalid attribute name. The run has to finish in spite of them and still write a well-formed
// document.
TEST_F(XMLExpansion, FaultsBecomeNodeTextsAndDocumentErrors)
{
    TWClass_XML_Node* root = FDocument->RootNode();
    // U+0001 cannot stand in an XML document. The text is written with a space in its place and
    // the replacement is reported as an error.
    root->AddSubNode(u"bh:Control"_s)->SetNodeText(u"a\u0001b"_s);
    // A kind this version does not know (a template of a newer version).
    AddKindNode(*root, u"bh:Failing"_s, static_cast<TTransformItemType>(16));
    // A tag may neither begin with a digit nor contain a blank, so the whole element is left out,
    // including its text "never".
    root->AddSubNode(u"1bad name"_s)->SetNodeText(u"never"_s);
    root->SetAttributContent(u"bad attribute"_s, u"x"_s);
    const QString xml = Written();
    EXPECT_TRUE(xml.contains(u"<bh:Control>a b</bh:Control>"_s)) << xml.toStdString();
    // The failure of the unknown kind becomes the text of its own node. The message carries the
    // kind's number 16, and the blank after the closing bracket is part of the expected text.
    const QString failed = u"invalid inputdata: ("_s + LocalizedStringFmt(11592, {16}) + u") "_s;
    EXPECT_TRUE(xml.contains(u"<bh:Failing>"_s + failed + u"</bh:Failing>"_s)) << xml.toStdString();
    EXPECT_FALSE(xml.contains(u"never"_s));
    EXPECT_FALSE(xml.contains(u"bad attribute"_s));
    const TWClass_XML_ExportErrorList* errors = FDocument->Errors();
    // Three of the four faults count here, as the unknown kind shows up in the node text and not
    // in this list. The checks continue with fixed indices, so a wrong count stops the test first.
    ASSERT_EQ(errors->Count(), 3) << FDocument->CreateSummaryErrorReport().join(u'\n').toStdString();
    for (qsizetype i = 0; i < errors->Count(); ++i)
        EXPECT_EQ(errors->Error(i)->ErrorType(), TExportErrorType::eet_XMLTransform);
    // The errors follow the order of writing. The root's attribute comes first although it was
    // added last, then the sub-nodes bh:Control and "1bad name" in their order.
    EXPECT_EQ(errors->Error(0)->Description(), LocalizedStringFmt(11593, {u"bad attribute"_s}));
    EXPECT_EQ(errors->Error(1)->Description(), LocalizedStringFmt(11594, {u"bh:Control"_s}));
    EXPECT_EQ(errors->Error(2)->Description(), LocalizedStringFmt(11593, {u"1bad name"_s}));

    QTemporaryDir dir;
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(WrittenFile(dir, xml))));
}

// Appends one record per row, the row's texts going into the named fields in order.
void AppendRows(TWClass_Table& table, const QStringList& fieldNames, const QList<QStringList>& rows)
{
    const TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    for (const QStringList& row : rows) {
        TWClass_Record* record = table.AppendObjectRecord(false);
        // The loop ends at the shorter of the two lists, so a short row leaves the remaining
        // fields unset. The row {K1, T} of the Saxony test relies on this and fills two of twelve
        // fields.
        for (qsizetype i = 0; i < row.size() && i < fieldNames.size(); ++i)
            record->SetValue(fields.FindFieldIndex(fieldNames[i]), row[i]);
    }
}

// Adds the calculated variables of the object's type under the names.
void AddCalculatedVariables(TWClass_BorlexObject& object, const QList<std::pair<QString, QString>>& variables)
{
    // The variables belong to the object's type, not to the single object. A failed assertion
    // leaves this helper alone, and the calling test carries on.
    TWClass_ObjectTypeVars* vars = object.ObjectTypeDefinitions()->FindObjectTypeVars(object.ObjectDescriptor());
    ASSERT_NE(vars, nullptr);
    for (const auto& [name, number] : variables) {
        auto* var = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
        var->SetDescriptor(name);
        // Type 1 marks the variable as calculated, and the value is then the number of the
        // calculation, as text. A macro reads it as $%NAME$, with a percent sign that a plain
        // field such as $PETRO$ does not have.
        var->SetVarType(1);
        var->SetVarValue(number);
    }
}

// The run's date and time of day are the calculated variables 11 and 12 of the object's type.
TEST_F(XMLExpansion, TheRunsDateAndTimeAreCalculatedVariables)
{
    AddCalculatedVariables(*FDocument->LocObj(), {{u"TODAY"_s, u"11"_s}, {u"NOWTIME"_s, u"12"_s}});
    AddMacroNode(*FDocument->RootNode(), u"bh:Today"_s, u"$%TODAY$"_s);
    AddMacroNode(*FDocument->RootNode(), u"bh:Time"_s, u"$%NOWTIME$"_s);
    // The user's decimal comma does not reach the file.
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    // Taken right before and right after the run, so the run's own moment lies between the two and
    // the test needs no fixed clock.
    const QDateTime before = QDateTime::currentDateTime();
    const QString xml = Written();
    const QDateTime after = QDateTime::currentDateTime();
    // The first section is what follows the opening tag, the second cuts it at the next "<". From
    // "<bh:Time>0.5</bh:Time>" the same steps would leave "0.5".
    const QString today = xml.section(u"<bh:Today>"_s, 1).section(u'<', 0, 0);
    // Either date is accepted, because the day may change between the two clock readings.
    EXPECT_TRUE(today == before.toString(u"dd.MM.yyyy"_s) || today == after.toString(u"dd.MM.yyyy"_s)) << xml.toStdString();
    const QString time = xml.section(u"<bh:Time>"_s, 1).section(u'<', 0, 0);
    bool ok = false;
    // The conversion expects a decimal point whatever the user's settings are, so a comma in the
    // file would make ok false and stop the test.
    const double fraction = time.toDouble(&ok);
    ASSERT_TRUE(ok) << time.toStdString();
    // The time is a fraction of a day: 0.5 would be 43200 seconds, which is noon. One second of
    // tolerance on both sides allows for rounding in the written text.
    const double seconds = fraction * 86400.0;
    EXPECT_GE(seconds, before.time().msecsSinceStartOfDay() / 1000.0 - 1.0);
    EXPECT_LE(seconds, after.time().msecsSinceStartOfDay() / 1000.0 + 1.0);
}

// One element per main layer after all other elements of the parent, each with the depths of its
// layer.
TEST_F(XMLExpansion, TheLayerGeneratorFollowsTheOtherElementsOnePerLayer)
{
    // Calculations 15 and 16 give the upper and lower depth of the current layer. The upper depth
    // is the lower one of the layer before, or 0 for the first: G runs from 1.50 to 3.00.
    AddCalculatedVariables(*FDocument->LocObj(), {{u"TOP"_s, u"15"_s}, {u"BOTTOM"_s, u"16"_s}});
    TWClass_XML_Node* root = FDocument->RootNode();
    TWClass_XML_Node* horizon = AddKindNode(*root, u"bh:Horizon"_s, TTransformItemType::Transform_LayerGenerator);
    // The layer generator takes its source table from the same settings object as the table kind.
    horizon->TransformItem()->Table()->SetSourceTable(u"BHLAYER"_s);
    AddMacroNode(*horizon, u"bh:Rock"_s, u"$PETRO$"_s);
    AddMacroNode(*horizon, u"bh:From"_s, u"$%TOP$"_s);
    AddMacroNode(*horizon, u"bh:To"_s, u"$%BOTTOM$"_s);
    // Added after the generator node but expected before its elements. A layer generator is held
    // back until the other elements of its parent are written.
    root->AddSubNode(u"bh:After"_s)->SetNodeText(u"last"_s);
    const QString xml = Written();
    // The string ends with the closing root tag, which proves that nothing follows the last layer.
    // The calculated depths have two decimals, unlike the four of the $DEPTH$ field in the other
    // tests.
    EXPECT_TRUE(xml.contains(u"<bh:After>last</bh:After>"
                             "<bh:Horizon><bh:Rock>S</bh:Rock><bh:From>0.00</bh:From><bh:To>1.50</bh:To></bh:Horizon>"
                             "<bh:Horizon><bh:Rock>G</bh:Rock><bh:From>1.50</bh:From><bh:To>3.00</bh:To></bh:Horizon>"
                             "<bh:Horizon><bh:Rock>T</bh:Rock><bh:From>3.00</bh:From><bh:To>7.25</bh:To></bh:Horizon>"
                             "</bh:Borehole>"_s))
        << xml.toStdString();
    EXPECT_EQ(xml.count(u"<bh:Horizon>"_s), 3);
}

// Inside each layer's element, one element per component of that layer.
TEST_F(XMLExpansion, TheSubLayerGeneratorRepeatsPerComponentOfItsLayer)
{
    TWClass_BorlexObject& object = *FDocument->LocObj();
    TWClass_TableStructure* structure = AddObjectTestTable(*object.ObjectTypeDefinitions(), object.ObjectDescriptor(),
                                                           u"COMPLAYER"_s, 2, u"LOCDEPTN"_s, QString(), {u"PETRO"_s});
    // Marks the table as one whose layers consist of components. This is set before the structures
    // are checked and before the object's table is fetched.
    structure->Description()->SetLayerHasComponents(true);
    object.ObjectTypeDefinitions()->CheckObjectTypeStructures();
    TWClass_Table* table = object.TABLES_TableNeeded(u"COMPLAYER"_s);
    ASSERT_NE(table, nullptr);
    // Rows with the same LAYERID belong to one layer. LAYERCNTR 0 is the main layer and higher
    // numbers are its components, so M1 ends at 2 and holds C11 and C12, while M2 ends at 5 and
    // holds C21.
    AppendRows(*table, {u"LAYERID"_s, u"LAYERCNTR"_s, u"DEPTHTO"_s, u"PETRO"_s},
               {{u"1"_s, u"0"_s, u"2"_s, u"M1"_s},
                {u"1"_s, u"1"_s, u"1"_s, u"C11"_s},
                {u"1"_s, u"2"_s, u"1.5"_s, u"C12"_s},
                {u"2"_s, u"0"_s, u"5"_s, u"M2"_s},
                {u"2"_s, u"1"_s, u"5"_s, u"C21"_s}});
    TWClass_XML_Node* horizon = AddKindNode(*FDocument->RootNode(), u"bh:Horizon"_s, TTransformItemType::Transform_LayerGenerator);
    horizon->TransformItem()->Table()->SetSourceTable(u"COMPLAYER"_s);
    AddMacroNode(*horizon, u"bh:Rock"_s, u"$PETRO$"_s);
    // No source table is set here, because the components come from the layer that the surrounding
    // generator has reached.
    TWClass_XML_Node* part = AddKindNode(*horizon, u"bh:Part"_s, TTransformItemType::Transform_SubLayer);
    AddMacroNode(*part, u"bh:Rock"_s, u"$PETRO$"_s);
    // The variable BOTTOM is added to the type further down. That is early enough, since the macro
    // is resolved during the run and not when its text is set.
    AddMacroNode(*part, u"bh:To"_s, u"$%BOTTOM$"_s);
    // A node after the components' node has the depths of its own layer, not those of the last
    // component (C12 ends at 1.5, its layer at 2).
    AddCalculatedVariables(object, {{u"BOTTOM"_s, u"16"_s}});
    AddMacroNode(*horizon, u"bh:To"_s, u"$%BOTTOM$"_s);
    const QString xml = Written();
    // The last sub-node, bh:To, stands before the parts, as the components also follow the other
    // elements of their parent. It shows 2.00 for M1, and the parts inside show their own 1.00 and
    // 1.50.
    EXPECT_TRUE(xml.contains(u"<bh:Horizon><bh:Rock>M1</bh:Rock><bh:To>2.00</bh:To>"
                             "<bh:Part><bh:Rock>C11</bh:Rock><bh:To>1.00</bh:To></bh:Part>"
                             "<bh:Part><bh:Rock>C12</bh:Rock><bh:To>1.50</bh:To></bh:Part></bh:Horizon>"
                             "<bh:Horizon><bh:Rock>M2</bh:Rock><bh:To>5.00</bh:To>"
                             "<bh:Part><bh:Rock>C21</bh:Rock><bh:To>5.00</bh:To></bh:Part></bh:Horizon>"_s))
        << xml.toStdString();
}

// Piezometers 1 and 3 (2 has no pipes) at the node's place, each with its pipes.
TEST_F(XMLExpansion, ThePiezometerGeneratorRepeatsPerInstallationWithItsPipes)
{
    TWClass_BorlexObject& object = *FDocument->LocObj();
    // TOURID names the installation a pipe belongs to. Number 1 gets one pipe and number 3 gets
    // two, so the gap at 2 shows that an installation without pipes gives no element.
    AppendRows(*object.TABLES_TableNeeded(u"BHPIPES"_s), {u"TOURID"_s, u"ELCODE"_s},
               {{u"1"_s, u"FILTER"_s}, {u"3"_s, u"SUMP"_s}, {u"3"_s, u"CAP"_s}});
    // The set of tables is handed back through the member CategorieTables, which the next line
    // checks before the run.
    object.TTABS_CreateTempTableSet(6, 6, object.CategorieTables, 2);
    ASSERT_NE(object.CategorieTables, nullptr);
    TWClass_XML_Node* root = FDocument->RootNode();
    // AddSubNode() would put the new node at the end. Inserting a copy of bh:Note at that node's
    // own position places it in the middle instead and moves the original one place back, so the
    // index now leads to the copy.
    const qsizetype before = root->SubNodeByTagName(u"bh:Note"_s)->CollectionIndex();
    TWClass_XML_Node* piezometer = root->XML_Nodes()->InsertClassCopyToCollection(before, root->SubNodeByTagName(u"bh:Note"_s))
                                       ? root->XML_Nodes()->Node(before)
                                       : nullptr;
    ASSERT_NE(piezometer, nullptr);
    piezometer->SetTagName(u"bh:Piezometer"_s);
    // The copy brings along the text of bh:Note, which would otherwise belong to the piezometer
    // node as well.
    piezometer->SetNodeText(QString());
    piezometer->TransformItem()->SetTransformType(TTransformItemType::Transform_PiezoGenerator);
    AddMacroAttribute(*piezometer, u"id"_s, QString(), u"$TOURID$"_s);
    // The inner kind repeats per pipe of the current installation, so number 3 gets one element
    // for SUMP and one for CAP.
    TWClass_XML_Node* casing = AddKindNode(*piezometer, u"bh:Pipe"_s, TTransformItemType::Transform_Piezo);
    AddMacroNode(*casing, u"bh:Code"_s, u"$ELCODE$"_s);
    const QString xml = Written();
    // The neighbours on both sides are part of the string: unlike a layer generator, this one
    // writes its elements at the node's own place. The node bh:Empty lies in between but writes
    // nothing.
    EXPECT_TRUE(xml.contains(u"</bh:Layer><bh:Piezometer id=\"1\"><bh:Pipe><bh:Code>FILTER</bh:Code></bh:Pipe></bh:Piezometer>"
                             "<bh:Piezometer id=\"3\"><bh:Pipe><bh:Code>SUMP</bh:Code></bh:Pipe>"
                             "<bh:Pipe><bh:Code>CAP</bh:Code></bh:Pipe></bh:Piezometer><bh:Note>"_s))
        << xml.toStdString();
}

// The Saxony lithology of a "TAVROAG" layer: the mapped rock fields with their shares (".." left
// out, at most nine), or the one rock of a layer that is no mixture.
TEST_F(XMLExpansion, TheSaxonyLithologyGivesARockPerMappedField)
{
    TWClass_BorlexObject& object = *FDocument->LocObj();
    // The order of this list matters twice: AppendRows() matches the texts to it by position, and
    // the rocks in the expected output follow it.
    const QStringList rockFields{u"PET1B4"_s, u"PET5"_s, u"PET6"_s, u"PET7"_s, u"PET16"_s, u"PET17"_s, u"PET8"_s,
                                 u"PET18"_s, u"PET19"_s, u"PET9"_s, u"PET20"_s, u"PET21"_s};
    AddObjectTestTable(*object.ObjectTypeDefinitions(), object.ObjectDescriptor(), u"SAXLAYER"_s, 2, u"LOCDEPTH"_s,
                       QString(), rockFields);
    object.ObjectTypeDefinitions()->CheckObjectTypeStructures();
    TWClass_Table* table = object.TABLES_TableNeeded(u"SAXLAYER"_s);
    ASSERT_NE(table, nullptr);
    TWClass_Table& layers = *table;
    // The Saxony lithology depends on the descriptor of the object's type, so the first type is
    // renamed before the run.
    object.ObjectTypeDefinitions()->ObjectTypes()->ObjectType(0)->SetDescriptor(u"TAVROAG"_s);
    // The first field tells the two cases apart. The row with S1 is a mixture with its rocks in
    // the following fields, and the row with K1 has the single rock T.
    AppendRows(layers, rockFields,
               {{u"S1"_s, u"G"_s, u".."_s, u"S"_s, u"U"_s, u"T"_s, u"X"_s, u"Y"_s, u"Z"_s, u"W"_s, u"V"_s, u"R"_s},
                {u"K1"_s, u"T"_s}});
    TWClass_XML_Node* layer = AddKindNode(*FDocument->RootNode(), u"bh:Sax"_s, TTransformItemType::Transform_Table);
    layer->TransformItem()->Table()->SetSourceTable(u"SAXLAYER"_s);
    layer->TransformItem()->Table()->SetGeneratorType(0);
    TWClass_XML_Node* rock = AddKindNode(*layer, u"bh:Rock"_s, TTransformItemType::Transform_LithoSachsen);
    // These four names are not fields of the table; the lithology supplies them per rock. A share
    // is either one number or a range, and since the attributes have no configured content, the
    // unused ones are left out.
    AddMacroAttribute(*rock, u"name"_s, QString(), u"$ROCKNAME$"_s);
    AddMacroAttribute(*rock, u"share"_s, QString(), u"$PERCENTAGE$"_s);
    AddMacroAttribute(*rock, u"from"_s, QString(), u"$PERCENTAGEFROM$"_s);
    AddMacroAttribute(*rock, u"to"_s, QString(), u"$PERCENTAGETO$"_s);
    const QString xml = Written();
    // The fields decide the shares: PET5 gives G 30 to 50, PET7, PET16 and PET17 give 20, PET8,
    // PET18 and PET19 give 10, PET9 and PET20 give 1 to 4. PET6 holds ".." and is skipped without
    // using up one of the nine places.
    const QString mixture = u"<bh:Sax><bh:Rock name=\"G\" from=\"30\" to=\"50\"/><bh:Rock name=\"S\" share=\"20\"/>"
                            "<bh:Rock name=\"U\" share=\"20\"/><bh:Rock name=\"T\" share=\"20\"/>"
                            "<bh:Rock name=\"X\" share=\"10\"/><bh:Rock name=\"Y\" share=\"10\"/>"
                            "<bh:Rock name=\"Z\" share=\"10\"/><bh:Rock name=\"W\" from=\"1\" to=\"4\"/>"
                            "<bh:Rock name=\"V\" from=\"1\" to=\"4\"/></bh:Sax>"_s;
    EXPECT_TRUE(xml.contains(mixture)) << xml.toStdString();
    // The layer that is no mixture gives its one rock the full share of 100 and no range.
    EXPECT_TRUE(xml.contains(u"<bh:Sax><bh:Rock name=\"T\" share=\"100\"/></bh:Sax>"_s)) << xml.toStdString();
    // R in PET21 would be the tenth rock after the skipped field, so it has to be missing.
    EXPECT_FALSE(xml.contains(u"name=\"R\""_s)) << "nine rocks at most";
}

} // namespace XMLExpansionTest
