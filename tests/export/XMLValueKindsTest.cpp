// The value kinds of XML template items: code transformation, coordinates, WKT coordinates, layer
// conditions and the common parent node of codes.
#include "ObjectTestSupport.h"
#include "TW_OutsideTools.h"

#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "foundation/errors/EBorlexError.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace XMLValueKindsTest {

// A template of borehole B1 at x 3500000, y 5800000 (Gauss-Krüger zone 3) whose root item is the
// one under test.
class XMLValueKinds : public testing::Test
{
protected:
    // Builds the template through its configuration, as the application's objects expect to sit in
    // a tree, and hands it a borehole whose LONGNAME is "GS". Macros with $LONGNAME$ therefore
    // give "GS" in the tests below.
    void SetUp() override
    {
        FDocument = FConfig->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
        std::unique_ptr<TWClass_BorlexObject> object = TestBorehole();
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"GS"_s, true);
        // The document takes over the borehole, so the field has to be set before this line;
        // afterwards the local pointer is empty.
        FDocument->SetLocObj(std::move(object));
        FItem = FDocument->RootNode()->TransformItem();
    }

    // Evaluates with an empty call parameter, that is without a record. Tests that need one call
    // ComputeValue themselves.
    QString Value() { return FItem->ComputeValue({}); }

    std::unique_ptr<TWClass_XML_TemplateConfig> FConfig = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    // Both pointers lead into the tree owned by FConfig and are valid as long as it is.
    TWClass_XML_Document* FDocument = nullptr;
    TWClass_XML_TransformItem* FItem = nullptr;
};

// The macro's value must match a whole key. "GS" gives "sandy gravel" even when the shorter "G"
// stands before it, a value without an entry gives nothing, and a condition that doesn't hold,
// such as 1 = 2, suppresses the result.
TEST_F(XMLValueKinds, CodeTransformationWhateverTheOrderOfTheEntries)
{
    FItem->SetTransformType(TTransformItemType::Transform_Simple);
    TWClass_XML_TransformItem_Simple* simple = FItem->Simple();
    const struct
    {
        QString Macro;
        QString Condition;
        bool GravelFirst;
        QString Expected;
    } cases[] = {
        {u"$LONGNAME$"_s, QString(), true, u"sandy gravel"_s},
        {u"$LONGNAME$"_s, QString(), false, u"sandy gravel"_s},
        {u"X"_s, QString(), true, QString()},
        {u"$LONGNAME$"_s, u"1 = 2"_s, true, QString()},
        {u"G"_s, u"1 = 1"_s, false, u"gravel"_s},
    };
    for (const auto& c : cases) {
        TWClass_XML_TransformNodes* codes = simple->InternalTransformNodes();
        // The list is filled anew for each case because an evaluation leaves it empty, as the last
        // check in the loop shows. That also holds when the condition fails or no entry matches.
        codes->FreeAll();
        if (c.GravelFirst)
            codes->AddTransformNode(u"G"_s, u"gravel"_s);
        codes->AddTransformNode(u"GS"_s, u"sandy gravel"_s);
        if (!c.GravelFirst)
            codes->AddTransformNode(u"G"_s, u"gravel"_s);
        simple->SetMacroText(c.Macro);
        simple->SetMacroCondition(c.Condition);
        EXPECT_EQ(Value(), c.Expected) << c.Macro.toStdString() << " " << c.Condition.toStdString();
        EXPECT_EQ(codes->Count(), 0) << "each item is evaluated once";
    }
}

TEST_F(XMLValueKinds, CoordinatesAsCs2csConvertsThem)
{
    // The reference: cs2cs on this machine, fed northing first as the system's axes say.
    QTemporaryDir dir;
    const QString input = dir.filePath(u"point.txt"_s);
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("5800000 3500000 0\n");
    // Closing writes the buffered line to disk before the other process reads the file.
    file.close();
    const TOutsideToolRun run =
        RunOutsideTool(u"cs2cs"_s, {u"-f"_s, u"%.6f"_s, u"EPSG:31467"_s, u"EPSG:25832"_s, input});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    // cs2cs separates its numbers with tabs and spaces; simplified() turns each run into one
    // space, so the split gives exactly easting, northing and height.
    const QStringList reference = run.Output.simplified().split(u' ');
    ASSERT_EQ(reference.size(), 3) << run.Output.toStdString();

    FItem->SetTransformType(TTransformItemType::Transform_Coord);
    TWClass_XML_TransformItem_Coord* coord = FItem->Coord();
    coord->SetMacro_SourceEPSG(u"31467"_s);
    coord->SetMacro_DestEPSG(u"25832"_s);
    // The item takes x and y by name, so the easting goes in here although the reference input has
    // it second. One value has a decimal point and the other none, as both forms must be read.
    coord->SetMacro_SourceCoordX(u"3500000.0"_s);
    coord->SetMacro_SourceCoordY(u"5800000"_s);
    coord->SetZCoordOption(1);
    const QString twoD = Value();
    // The text is compared exactly to fix the number format: both values have twelve significant
    // digits, which leaves six decimals for the easting and five for the northing.
    EXPECT_EQ(twoD, u"499927.530676 5798120.17424"_s);
    const QStringList parts = twoD.split(u' ');
    ASSERT_EQ(parts.size(), 2);
    // The tolerance is one centimetre, since the coordinates are in metres. It leaves room for
    // small differences between the two ways of converting.
    EXPECT_NEAR(parts[0].toDouble(), reference[0].toDouble(), 0.01);
    EXPECT_NEAR(parts[1].toDouble(), reference[1].toDouble(), 0.01);

    // Option 0 adds the height as a third value, and option 1 leaves it out. The height of zero is
    // written as "0", without decimals.
    coord->SetZCoordOption(0);
    const QStringList threeD = Value().split(u' ');
    ASSERT_EQ(threeD.size(), 3);
    EXPECT_NEAR(threeD[0].toDouble(), reference[0].toDouble(), 0.01);
    EXPECT_NEAR(threeD[1].toDouble(), reference[1].toDouble(), 0.01);
    EXPECT_EQ(threeD[2], u"0"_s);

    // A source that is no number gives nothing; a code list that names its code converts it.
    coord->SetZCoordOption(1);
    coord->SetMacro_SourceEPSG(u"GK3"_s);
    EXPECT_EQ(Value(), QString());
    coord->SetKeyListDescriptor(u"SYSTEMS"_s);
    // The entry goes straight into the runtime list, as the fixture sets up no code-list database.
    // "GK3" then becomes 31467 and the result is the same as with the number itself.
    coord->RuntimeNodes()->AddTransformNode(u"GK3"_s, u"31467"_s);
    EXPECT_EQ(Value(), u"499927.530676 5798120.17424"_s);
    coord->SetMacro_SourceCoordY(u"north"_s);
    EXPECT_EQ(Value(), QString());
}

TEST_F(XMLValueKinds, WKTCoordinatesBetweenTheBrackets)
{
    FItem->SetTransformType(TTransformItemType::Transform_WKTCoords);
    // Commas become spaces and the spaces already there are kept, so "1 2, 3 4" comes out with two
    // spaces in the middle. Blanks at both ends are dropped, text without brackets is taken whole,
    // and a bracket that is never closed gives nothing.
    const struct
    {
        QString Macro;
        QString Expected;
    } cases[] = {
        {u"POINT(1 2)"_s, u"1 2"_s},
        {u" POINT (3455 5621) "_s, u"3455 5621"_s},
        {u"LINESTRING(1 2, 3 4)"_s, u"1 2  3 4"_s},
        {u" 1 2,3 4 "_s, u"1 2 3 4"_s},
        {u"POINT(1 2"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        FItem->WKTCoords()->SetMacroText(c.Macro);
        EXPECT_EQ(Value(), c.Expected) << c.Macro.toStdString();
    }
}

// The code lists of the default system library, and one of soils whose code tree has Coarse
// holding G and S (with fS below S) and Fine holding U.
class XMLDictionaryKinds : public XMLValueKinds
{
protected:
    void SetUp() override
    {
        // The base class comes first, since it creates the FItem that is configured below.
        XMLValueKinds::SetUp();
        // The definition files are looked for in the folder of the unit conversion file, whose
        // path the build supplies.
        const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath();
        LoadSystemObjectTypeDefinitions(folder);
        LoadDictionaryRegistration(folder);
        ASSERT_NE(DictionaryRegistration()->LoadDictionary(u"S3PETRO"_s, nullptr), nullptr);
        // Each line holds a code and its text, separated by a tab.
        const QStringList codes{u"G\tgravel"_s, u"S\tsand"_s, u"fS\tfine sand"_s, u"U\tsilt"_s};
        TWClass_Dictionary* soil = DictionaryRegistration()->CreateInMemDic(u"SOIL"_s, u"Soils"_s, &codes, 0);
        TWClass_DictionaryTreeNode* root = soil->DictionaryTree()->RootNode();
        // The second argument is the name that a match gives back, so the tests expect "Coarse"
        // and not "COARSE".
        TWClass_DictionaryTreeNode* coarse = root->AddChildNode(dicttn_class, u"Coarse"_s, u"COARSE"_s);
        coarse->AddChildNode(dicttn_code, u"G"_s);
        coarse->AddChildNode(dicttn_code, u"S"_s)->AddChildNode(dicttn_code, u"fS"_s);
        root->AddChildNode(dicttn_class, u"Fine"_s, u"FINE"_s)->AddChildNode(dicttn_code, u"U"_s);
        // Has the same codes but gets no tree nodes, for the test of a dictionary without a tree.
        DictionaryRegistration()->CreateInMemDic(u"FLAT"_s, u"Flat list"_s, &codes, 0);
        FItem->SetTransformType(TTransformItemType::Transform_TreeMatch);
        TWClass_XML_TransformItem_TreeMatch* settings = FItem->TreeMatch();
        settings->SetDicDescriptor(u"SOIL"_s);
        settings->SetKeyListDescriptor(u"SOILS"_s);
        // The keys differ from the codes in case, so a value that skipped the translation would
        // not be found in the tree. The list is filled once and serves all the cases of a test.
        for (const auto& [key, code] : {std::pair{u"g"_s, u"G"_s}, std::pair{u"s"_s, u"S"_s},
                                        std::pair{u"fs"_s, u"fS"_s}, std::pair{u"u"_s, u"U"_s}})
            settings->RuntimeNodes()->AddTransformNode(key, code);
    }
    void TearDown() override
    {
        // Both registries are shared by the whole process, so they are freed after each test, in
        // the reverse order of loading.
        FreeDictionaryRegistration();
        FreeSystemObjectTypeDefinitions();
    }
};

// The layer conditions are tried in order on the record's field; the first that holds gives its
// destination; without a record there is nothing to test.
TEST_F(XMLDictionaryKinds, TheFirstLayerConditionThatHoldsGivesItsDestination)
{
    FItem->SetTransformType(TTransformItemType::Transform_SingleLayerQuery);
    TWClass_XML_TransformItem_SLQ* settings = FItem->SLQ();
    settings->SetSourceField(u"PETRO"_s);
    // The order of the conditions decides, not the order of the codes in the field. "G,S" fits
    // both S% and G%, and gives "sand" because S% is tried first.
    for (const auto& [condition, destination] : {std::pair{u"T"_s, u"clay"_s}, std::pair{u"S%"_s, u"sand"_s},
                                                 std::pair{u"G%"_s, u"gravel"_s}}) {
        auto* single = settings->XML_TransformItem_SingleLayerQuerys()
                           ->AddClassToCollection<TWClass_XML_TransformItem_SingleLayerQuery>();
        single->SetSingleCondition(condition);
        single->SetDestKey(destination);
    }
    EXPECT_EQ(Value(), QString()) << "no record";
    TWClass_Table& layers = *FDocument->LocObj()->TABLES_TableNeeded(u"BHLAYER"_s);
    const qsizetype petro = layers.TableStructure()->FieldDefs()->FindFieldIndex(u"PETRO"_s);
    // Fatal, since the index is used for the field definition and for every record below.
    ASSERT_GE(petro, 0);
    // Ties the field to the dictionary that SetUp has loaded, before the first record is tested.
    layers.TableStructure()->FieldDefs()->FieldDef(petro)->SetField_Dic(u"S3PETRO"_s);
    const struct
    {
        QString Petro;
        QString Expected;
    } cases[] = {
        {u"G,S"_s, u"sand"_s},
        {u"G"_s, u"gravel"_s},
        {u"T"_s, u"clay"_s},
        {u"U"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        // Each case appends its own record, so no value of an earlier case is left in the field.
        TWClass_Record* record = layers.AppendObjectRecord(false);
        record->SetValue(petro, c.Petro);
        TCallParam param;
        param.Rec = record;
        EXPECT_EQ(FItem->ComputeValue(param), c.Expected) << c.Petro.toStdString();
    }
}


// The value is split, each part is translated by the code list, and parts without an entry are
// dropped. Two codes give the nearest node above both: fS lies below S and Coarse, G below Coarse,
// hence "Coarse". If one code remains it is returned itself, so "x,s" gives "S". G and U meet only
// at the root, which gives nothing.
TEST_F(XMLDictionaryKinds, TheNearestNodeAboveTheFirstTwoCodes)
{
    TWClass_XML_TransformItem_TreeMatch* settings = FItem->TreeMatch();
    const struct
    {
        QString Value;
        QString Separator;
        QString Expected;
    } cases[] = {
        {u"g,s"_s, u","_s, u"Coarse"_s},
        {u"fs, g"_s, u","_s, u"Coarse"_s},
        // Only the nodes above each code count: S is no node above itself.
        {u"fs,s"_s, u","_s, u"Coarse"_s},
        {u"g,u"_s, u","_s, QString()},
        {u"x,s"_s, u","_s, u"S"_s},
        {u"x,y"_s, u","_s, QString()},
        {u"g;s"_s, u";-"_s, u"Coarse"_s},
        {u",,u,"_s, u","_s, u"U"_s},
        {QString(), u","_s, QString()},
    };
    for (const auto& c : cases) {
        settings->SetMacroText(c.Value);
        // The separator is not matched as one string: "g;s" contains no ";-" and is split all the
        // same. Empty parts, as in ",,u,", don't count as codes.
        settings->SetSeparator(c.Separator);
        EXPECT_EQ(Value(), c.Expected) << c.Value.toStdString();
    }
}

TEST_F(XMLDictionaryKinds, ADictionaryMissingOrWithoutTreeIsNamed)
{
    TWClass_XML_TransformItem_TreeMatch* settings = FItem->TreeMatch();
    settings->SetMacroText(u"g,s"_s);
    // An unknown dictionary is named by the descriptor asked for, one without a tree by its title
    // and descriptor.
    for (const auto& [descriptor, error, named] : {std::tuple{u"NOSUCH"_s, 8506, u"NOSUCH"_s},
                                                   std::tuple{u"FLAT"_s, 8507, u"Flat list [FLAT]"_s}}) {
        settings->SetDicDescriptor(descriptor);
        try {
            settings->PrepareDictionary();
            ADD_FAILURE() << descriptor.toStdString() << " is refused";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), error);
            EXPECT_TRUE(e.Message().contains(named)) << e.what();
        }
        // "g,s" translates to two codes, so computing the value needs the tree and raises too,
        // instead of giving an empty text.
        EXPECT_THROW(Value(), EBorlexError) << "a value needing the tree says why";
    }
    // One translated code needs no tree.
    settings->SetMacroText(u"x,s"_s);
    // The descriptor still names FLAT here. With x dropped only S remains, and it is returned
    // before the tree is needed.
    EXPECT_EQ(Value(), u"S"_s);
}

} // namespace XMLValueKindsTest
