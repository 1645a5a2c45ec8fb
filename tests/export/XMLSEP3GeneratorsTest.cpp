// The SEP 3 kinds of XML templates: the rocks of a layer's petrography with their shares, the
// first translated colour and the first translated genesis of a layer.
#include "DictionaryFileSupport.h"
#include "ObjectTestSupport.h"
#include "TestDictionaries.h"

#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace XMLSEP3GeneratorsTest {

constexpr uint32_t SEP3Options = (1u << dicopt_IsSEP3) | (1u << dicopt_UseExtIntCodes);

// The petrography, colours and genesis of the tests: main components G, S, T, U (type 2, the share
// type of option 2), secondary components g, s, u (type 3, the weighted type of option 7) and a
// supplement ve that is secondary but of the excluded type "Ergaenz_"; colours gr (main colour and
// pure colour), br (main colour only), ws (pure colour only); genesis fl and gl.
class SEP3Dictionaries
{
public:
    SEP3Dictionaries()
    {
        Dictionaries.Add(u"S3PETRO"_s, SEP3Options, u",-()"_s, [](TWClass_Dictionary& d) {
            TTestDictionaries::AddType(d, 2, u"Hauptbestandteil"_s, 2);
            TTestDictionaries::AddType(d, 3, u"Nebenbestandteil"_s, 7);
            TTestDictionaries::AddType(d, 50, u"Ergaenz_"_s, 0);
            for (const QString& code : {u"G"_s, u"S"_s, u"T"_s, u"U"_s})
                AddTypedDictionaryCode(d, code, code + u" lang"_s, 2, {3, 50});
            // Their number tells how much of it there is ("s2" slightly sandy).
            for (const QString& code : {u"g"_s, u"s"_s, u"u"_s})
                AddTypedDictionaryCode(d, code, code + u" lang"_s, 3, {})->SetTranslateNumberType(dctnu_Anteil1);
            AddTypedDictionaryCode(d, u"ve"_s, u"verwittert"_s, 3, {})->CodeTypes()->Types()->AddID(50);
        });
        Dictionaries.Add(u"S3FARBE"_s, SEP3Options, u",-()"_s, [](TWClass_Dictionary& d) {
            TTestDictionaries::AddType(d, 60, u"Farbe_G"_s, 0);
            TTestDictionaries::AddType(d, 61, u"Farbe_rein"_s, 0);
            AddTypedDictionaryCode(d, u"gr"_s, u"grau"_s, 60, {})->CodeTypes()->Types()->AddID(61);
            AddTypedDictionaryCode(d, u"br"_s, u"braun"_s, 60, {});
            AddTypedDictionaryCode(d, u"ws"_s, u"weiß"_s, 61, {});
        });
        Dictionaries.Add(u"S3GENES"_s, SEP3Options, u",-()"_s, [](TWClass_Dictionary& d) {
            TTestDictionaries::AddType(d, 40, u"Genese_"_s, 0);
            for (const QString& code : {u"fl"_s, u"gl"_s})
                AddTypedDictionaryCode(d, code, code + u" lang"_s, 40, {});
        });
    }

    TTestDictionaries Dictionaries;
};

// A SEP 3 borehole ("ABDBSEP3") whose layer table "S3SCHDAT" has the fields of the SEP 3 layers
// after the versioned component layers, and a template with one element per layer holding the
// rocks, the colour, the colour mixture and the genesis.
class XMLSEP3Generators : public testing::Test
{
protected:
    void SetUp() override
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->Params()->SetProjectID(u"PRJ001"_s);
        object->Params()->SetLocationID(42);
        TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
        definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3STAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
        TWClass_TableStructure* layers =
            AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SCHDAT"_s, 19, u"LOCDEPNV"_s, QString(),
                               {u"SART"_s, u"STRAT"_s, u"PETRO"_s, u"GENESE"_s, u"FARBE"_s, u"ZUSATZ"_s});
        layers->Description()->SetLayerHasComponents(true);
        definitions.CheckObjectTypeStructures();
        FLayers = object->TABLES_TableNeeded(u"S3SCHDAT"_s);
        FDocument = FConfig->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
        FDocument->SetLocObj(std::move(object));

        TWClass_XML_Node* root = FDocument->RootNode();
        root->SetTagName(u"Borehole"_s);
        TWClass_XML_Node* layer = root->AddSubNode(u"Layer"_s);
        layer->TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
        layer->TransformItem()->Table()->SetSourceTable(u"S3SCHDAT"_s);
        layer->TransformItem()->Table()->SetGeneratorType(0);
        FRock = layer->AddSubNode(u"Rock"_s);
        FRock->TransformItem()->SetTransformType(TTransformItemType::Transform_LithoSEP3);
        for (const auto& [name, macro] : {std::pair{u"name"_s, u"$ROCKNAME$"_s}, std::pair{u"share"_s, u"$PERCENTAGE$"_s},
                                          std::pair{u"colour"_s, u"$ROCKCOLOR$"_s}}) {
            FRock->SetAttributContent(name, QString());
            TWClass_XML_TransformItem* item = FRock->Attributes()->AttributeByName(name)->TransformItem();
            item->SetTransformType(TTransformItemType::Transform_Macro);
            item->Macro()->SetMacroText(macro);
        }
        for (const auto& [tag, target] : {std::pair{u"Colour"_s, 0}, std::pair{u"Mixture"_s, 1}}) {
            TWClass_XML_Node* colour = layer->AddSubNode(tag);
            colour->SetNodeText(u"?"_s);
            colour->TransformItem()->SetTransformType(TTransformItemType::Transform_ColorSEP3);
            TWClass_XML_TransformItem_ColorSEP3* settings = colour->TransformItem()->ColorSEP3();
            settings->SetTarget(uint8_t(target));
            settings->SetKeyListDescriptor(u"COLOURS"_s);
            // The list the code-list database gives for "COLOURS": br has no translation.
            settings->RuntimeNodes()->AddTransformNode(u"gr"_s, u"grey"_s);
            settings->RuntimeNodes()->AddTransformNode(u"ws"_s, u"white"_s);
        }
        TWClass_XML_Node* genesis = layer->AddSubNode(u"Genesis"_s);
        genesis->SetNodeText(u"?"_s);
        genesis->TransformItem()->SetTransformType(TTransformItemType::Transform_GeneseSEP3);
        genesis->TransformItem()->GeneseSEP3()->SetKeyListDescriptor(u"GENESIS"_s);
        genesis->TransformItem()->GeneseSEP3()->RuntimeNodes()->AddTransformNode(u"fl"_s, u"fluvial"_s);
    }

    // A layer of version 0 with its petrography, genesis and colour.
    void AddLayer(int id, const QString& depth, const QString& petrography, const QString& genesis,
                  const QString& colour)
    {
        TWClass_Record* record = FLayers->AppendObjectRecord(false);
        for (const auto& [field, value] :
             {std::pair{u"INTV"_s, u"0"_s}, std::pair{u"LAYERID"_s, QString::number(id)},
              std::pair{u"LAYERCNTR"_s, u"0"_s}, std::pair{u"DEPTHTO"_s, depth}, std::pair{u"PETRO"_s, petrography},
              std::pair{u"GENESE"_s, genesis}, std::pair{u"FARBE"_s, colour}})
            record->SetValue(FLayers->TableStructure()->FieldDefs()->FindFieldIndex(field), value);
    }

    QString Written()
    {
        FDocument->RunTransformation();
        return QString::fromUtf8(FDocument->ToXMLBytes());
    }

    SEP3Dictionaries FDictionaries;
    std::unique_ptr<TWClass_XML_TemplateConfig> FConfig = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    TWClass_XML_Document* FDocument = nullptr;
    TWClass_Table* FLayers = nullptr;
    TWClass_XML_Node* FRock = nullptr;
};

TEST_F(XMLSEP3Generators, TheLayerTableHasTheFieldsAtTheirPositions)
{
    // The kinds read the petrography, genesis and colour by their places in the layer record.
    const TWClass_FieldDefs& fields = *FLayers->TableStructure()->FieldDefs();
    EXPECT_EQ(fields.FindFieldIndex(u"INTV"_s), 2);
    EXPECT_EQ(fields.FindFieldIndex(u"PETRO"_s), 9);
    EXPECT_EQ(fields.FindFieldIndex(u"GENESE"_s), 10);
    EXPECT_EQ(fields.FindFieldIndex(u"FARBE"_s), 11);
}

// Shares worked out by hand: m main and s weighted codes, weight w (3 without a number); each
// weighted code 100 / (1.2 m + s) × w / 5, the main codes the rest in equal parts.
TEST_F(XMLSEP3Generators, EachRockOfTheLayerWithItsShare)
{
    const struct
    {
        QString Petrography;
        QString Rocks;
    } cases[] = {
        // One main code: all of it.
        {u"U"_s, u"<Rock name=\"U\" share=\"100\" colour=\"br\"/>"_s},
        // 100 / 2.2 × 3 / 5 = 27.27, the rest 72.73.
        {u"G,s"_s, u"<Rock name=\"G\" share=\"72.73\" colour=\"br\"/><Rock name=\"s\" share=\"27.27\" colour=\"br\"/>"_s},
        // Two main codes share it.
        {u"S,T"_s, u"<Rock name=\"S\" share=\"50\" colour=\"br\"/><Rock name=\"T\" share=\"50\" colour=\"br\"/>"_s},
        // 100 / 3.2 × 2 / 5 = 12.5 and × 4 / 5 = 25, G the remaining 62.5; the supplement counts not.
        {u"G,s2,u4,ve"_s, u"<Rock name=\"G\" share=\"62.5\" colour=\"br\"/><Rock name=\"s\" share=\"12.5\" colour=\"br\"/>"
                          "<Rock name=\"u\" share=\"25\" colour=\"br\"/>"_s},
        // Main codes first, in their order, then the weighted ones: 100 / 4.6 × 3 / 5 = 13.04,
        // the main codes (100 - 13.04) / 3 = 28.99.
        {u"u,G,S,T"_s, u"<Rock name=\"G\" share=\"28.99\" colour=\"br\"/><Rock name=\"S\" share=\"28.99\" colour=\"br\"/>"
                       "<Rock name=\"T\" share=\"28.99\" colour=\"br\"/><Rock name=\"u\" share=\"13.04\" colour=\"br\"/>"_s},
    };
    for (const auto& c : cases) {
        FConfig = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
        SetUp();
        AddLayer(1, u"2"_s, c.Petrography, QString(), u"br"_s);
        const QString xml = Written();
        EXPECT_TRUE(xml.contains(u"<Layer>"_s + c.Rocks + u"<Colour>"_s)) << c.Petrography.toStdString() << "\n"
                                                                          << xml.toStdString();
        EXPECT_FALSE(FDocument->HasError()) << FDocument->CreateSummaryErrorReport().join(u'\n').toStdString();
    }
}

TEST_F(XMLSEP3Generators, ColourAndGenesisAreTheFirstCodesWithATranslation)
{
    // br is a main colour without translation: the next code gives it; gr is both kinds.
    AddLayer(1, u"1"_s, u"G"_s, u"fl"_s, u"br-gr"_s);
    // ws is no main colour: the colour keeps its text; gl has no translation, fl has.
    AddLayer(2, u"2"_s, u"S"_s, u"gl,fl"_s, u"ws"_s);
    // Unknown codes are errors of the template; the walk goes on.
    AddLayer(3, u"3"_s, u"T,zz"_s, u"qq,gl"_s, u"xx,gr"_s);
    const QString xml = Written();
    const QString expected =
        u"<Borehole>"
        "<Layer><Rock name=\"G\" share=\"100\" colour=\"br-gr\"/><Colour>grey</Colour><Mixture>grey</Mixture>"
        "<Genesis>fluvial</Genesis></Layer>"
        "<Layer><Rock name=\"S\" share=\"100\" colour=\"ws\"/><Colour>?</Colour><Mixture>white</Mixture>"
        "<Genesis>fluvial</Genesis></Layer>"
        "<Layer><Rock name=\"T\" share=\"100\" colour=\"xx,gr\"/><Colour>grey</Colour><Mixture>grey</Mixture>"
        "<Genesis>?</Genesis></Layer>"
        "</Borehole>"_s;
    EXPECT_TRUE(xml.contains(expected)) << xml.toStdString();

    const TWClass_XML_ExportErrorList* errors = FDocument->Errors();
    ASSERT_EQ(errors->Count(), 4) << FDocument->CreateSummaryErrorReport().join(u'\n').toStdString();
    const struct
    {
        TExportErrorType Type;
        QString Node;
        QString Text;
        QString Code;
    } expectedErrors[] = {
        {TExportErrorType::eet_Sep3Litho, u"Rock"_s, u"T,zz"_s, u"zz"_s},
        {TExportErrorType::eet_Sep3Farbe, u"Colour"_s, u"xx,gr"_s, u"xx"_s},
        {TExportErrorType::eet_Sep3Farbe, u"Mixture"_s, u"xx,gr"_s, u"xx"_s},
        {TExportErrorType::eet_Sep3Genese, u"Genesis"_s, u"qq,gl"_s, u"qq"_s},
    };
    for (qsizetype i = 0; i < errors->Count(); ++i) {
        const auto& e = expectedErrors[i];
        EXPECT_EQ(errors->Error(i)->ErrorType(), e.Type) << i;
        EXPECT_EQ(errors->Error(i)->NodeName(), e.Node) << i;
        EXPECT_EQ(errors->Error(i)->Description(), LocalizedStringFmt(8291, {e.Text, e.Code})) << i;
    }
    EXPECT_TRUE(FDocument->HasError());
}

// Another object type, a missing code list or an empty text leave the elements as configured.
TEST_F(XMLSEP3Generators, WithoutTheirConditionsTheElementsStayAsConfigured)
{
    const struct
    {
        QString Case;
        std::function<void(TWClass_XML_Document&, TWClass_Table&)> Change;
    } cases[] = {
        {u"another object type"_s,
         [](TWClass_XML_Document& document, TWClass_Table&) {
             document.LocObj()->ObjectTypeDefinitions()->ObjectTypes()->ObjectType(0)->SetDescriptor(u"BOREHOLE"_s);
         }},
        {u"empty texts"_s,
         [](TWClass_XML_Document&, TWClass_Table& layers) {
             for (const QString& field : {u"PETRO"_s, u"GENESE"_s, u"FARBE"_s})
                 layers.GetRecord(0)->SetValue(layers.TableStructure()->FieldDefs()->FindFieldIndex(field), QString());
         }},
    };
    for (const auto& c : cases) {
        FConfig = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
        SetUp();
        // The rock keeps its text and no attribute: nothing fills it.
        FRock->SetNodeText(u"no rock"_s);
        FRock->Attributes()->FreeAll();
        AddLayer(1, u"1"_s, u"G,s"_s, u"fl"_s, u"gr"_s);
        c.Change(*FDocument, *FLayers);
        const QString xml = Written();
        EXPECT_TRUE(xml.contains(u"<Layer><Rock>no rock</Rock><Colour>?</Colour><Mixture>?</Mixture>"
                                 "<Genesis>?</Genesis></Layer>"_s))
            << c.Case.toStdString() << "\n"
            << xml.toStdString();
        EXPECT_FALSE(FDocument->HasError()) << c.Case.toStdString();
    }
}

// Without the registered colour and genesis lists the elements keep their texts; the rocks are
// still made.
TEST(XMLSEP3GeneratorsWithoutLists, TheElementsKeepTheirTexts)
{
    TTestDictionaries petrographyOnly;
    petrographyOnly.Add(u"S3PETRO"_s, SEP3Options, u",-()"_s, [](TWClass_Dictionary& d) {
        TTestDictionaries::AddType(d, 2, u"Hauptbestandteil"_s, 2);
        AddTypedDictionaryCode(d, u"G"_s, u"Kies"_s, 2, {});
    });
    std::unique_ptr<TWClass_BorlexObject> object = TestBorehole();
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"S3SCHDAT"_s, 19, u"LOCDEPNV"_s, QString(),
                       {u"SART"_s, u"STRAT"_s, u"PETRO"_s, u"GENESE"_s, u"FARBE"_s})
        ->Description()
        ->SetLayerHasComponents(true);
    definitions.CheckObjectTypeStructures();
    definitions.ObjectTypes()->ObjectType(0)->SetDescriptor(u"ABDBSEP3"_s);
    TWClass_Table* layers = object->TABLES_TableNeeded(u"S3SCHDAT"_s);
    ASSERT_NE(layers, nullptr);
    TWClass_Record* record = layers->AppendObjectRecord(false);
    record->SetValue(9, u"G"_s);
    record->SetValue(10, u"fl"_s);
    record->SetValue(11, u"gr"_s);
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    TWClass_XML_Document* document = config->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    document->SetLocObj(std::move(object));
    TWClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"Borehole"_s);
    TWClass_XML_Node* layer = root->AddSubNode(u"Layer"_s);
    layer->TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
    layer->TransformItem()->Table()->SetSourceTable(u"S3SCHDAT"_s);
    layer->TransformItem()->Table()->SetGeneratorType(0);
    TWClass_XML_Node* rock = layer->AddSubNode(u"Rock"_s);
    rock->TransformItem()->SetTransformType(TTransformItemType::Transform_LithoSEP3);
    rock->SetAttributContent(u"share"_s, QString());
    rock->Attributes()->AttributeByName(u"share"_s)->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    rock->Attributes()->AttributeByName(u"share"_s)->TransformItem()->Macro()->SetMacroText(u"$PERCENTAGE$"_s);
    for (const auto& [tag, type] : {std::pair{u"Colour"_s, TTransformItemType::Transform_ColorSEP3},
                                    std::pair{u"Genesis"_s, TTransformItemType::Transform_GeneseSEP3}}) {
        TWClass_XML_Node* node = layer->AddSubNode(tag);
        node->SetNodeText(u"?"_s);
        node->TransformItem()->SetTransformType(type);
    }
    layer->SubNodeByTagName(u"Colour"_s)->TransformItem()->ColorSEP3()->RuntimeNodes()->AddTransformNode(u"gr"_s, u"grey"_s);
    layer->SubNodeByTagName(u"Genesis"_s)->TransformItem()->GeneseSEP3()->RuntimeNodes()->AddTransformNode(u"fl"_s, u"fluvial"_s);
    document->RunTransformation();
    const QString xml = QString::fromUtf8(document->ToXMLBytes());
    EXPECT_TRUE(xml.contains(u"<Layer><Rock share=\"100\"/><Colour>?</Colour><Genesis>?</Genesis></Layer>"_s))
        << xml.toStdString();
    EXPECT_FALSE(document->HasError());
}

} // namespace XMLSEP3GeneratorsTest
