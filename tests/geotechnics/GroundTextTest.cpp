// The layer documents and the texts their stylesheets make.
#include "GroundDescriptionFixture.h"

#include "BorlexTestSupport.h"
#include "DictionaryFileSupport.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/UGL_Grammar.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QDomElement DocumentOf(TWClass_UGL_Borehole& borehole, TW_Borlex& layer, QByteArray* bytes = nullptr)
{
    TBorlexXmlDocument document;
    borehole.WriteLayerXML(document, layer, 0);
    const QByteArray text = document.ToBytes();
    if (bytes)
        *bytes = text;
    QDomDocument dom;
    EXPECT_TRUE(dom.setContent(text)) << text.toStdString();
    return dom.documentElement();
}

// Runs a tool of the system; its standard output, or fails the test.
QByteArray RunTool(const QString& program, const QStringList& arguments, int expectedExit = 0)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), expectedExit)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

class GroundText : public GroundDescriptionTest
{
protected:
    void SetUp() override
    {
        GroundDescriptionTest::SetUp();
        LoadUnitConversionSystem(QFileInfo(QString::fromUtf8(BORLEX_UNITCONVERSION_FILE)).absolutePath());
        Register(BuildExampleConfiguration());
    }
};

TEST_F(GroundText, AMainLayerWritesItsDepthsWithTwoDecimals)
{
    MakeBorehole();
    AddLayer(2.0);
    TWClass_UGL_Layer& layer = AddLayer(3.5, 1, u"sandy"_s);
    const QDomElement root = DocumentOf(*FBorehole, layer);
    EXPECT_EQ(root.tagName(), u"MAINLAYER"_s);
    EXPECT_EQ(root.attribute(u"From"_s), u"2.00"_s);
    EXPECT_EQ(root.attribute(u"To"_s), u"3.50"_s);
    EXPECT_EQ(root.attribute(u"Unit"_s), u"m"_s);
    EXPECT_FALSE(root.hasAttribute(u"Offset_From"_s));
    const QDomElement interbedding = root.firstChildElement(u"INTERBEDDING"_s);
    EXPECT_EQ(interbedding.attribute(u"Code"_s), u"no"_s);
    const QDomElement groundType = interbedding.firstChildElement(u"GROUNDTYPE"_s);
    EXPECT_EQ(groundType.attribute(u"ID"_s), u"1"_s);
    EXPECT_EQ(groundType.attribute(u"Code"_s), u"C"_s);
    EXPECT_EQ(groundType.attribute(u"Name"_s), u"Coarse soil"_s);
    // A value without dictionary is written as it stands; empty values write an empty element.
    const QDomElement soil = groundType.firstChildElement(u"PROPERTY"_s);
    EXPECT_EQ(soil.attribute(u"ID"_s), u"1"_s);
    EXPECT_EQ(soil.attribute(u"Name"_s), u"Principal soil type"_s);
    const QDomElement content = soil.firstChildElement(u"CONTENT"_s);
    EXPECT_EQ(content.attribute(u"Type"_s), u"Property"_s);
    EXPECT_TRUE(content.hasAttribute(u"Code"_s));
    EXPECT_EQ(content.attribute(u"Code"_s), QString());
    EXPECT_EQ(content.attribute(u"Value"_s), u"sandy"_s);
    const QDomElement density = soil.nextSiblingElement(u"PROPERTY"_s);
    EXPECT_EQ(density.attribute(u"ID"_s), u"2"_s);
    EXPECT_FALSE(density.hasChildNodes());
}

TEST_F(GroundText, ASampleLayerAddsItsOffsetsInTheSampleUnit)
{
    const struct
    {
        const char16_t* SampleUnit;
        QString OffsetFrom;
        QString OffsetTo;
        QString OffsetUnit;
    } cases[] = {{u"cm", u"0"_s, u"20"_s, u"cm"_s}, {u"", u"0.00"_s, u"20.00"_s, u"cm"_s}};
    for (const auto& c : cases) {
        MakeBorehole(QString::fromUtf16(c.SampleUnit), 0);
        TWClass_UGL_Sample& sample = AddSample(u"PRJ0010003S00012"_s, 4.0, 4.5);
        TWClass_UGL_Layer& layer = AddSampleLayer(sample, 0.2);
        const QDomElement root = DocumentOf(*FBorehole, layer);
        EXPECT_EQ(root.attribute(u"From"_s), u"4.00"_s);
        EXPECT_EQ(root.attribute(u"To"_s), u"4.20"_s);
        EXPECT_EQ(root.attribute(u"Unit"_s), u"m"_s);
        EXPECT_EQ(root.attribute(u"Offset_From"_s), c.OffsetFrom);
        EXPECT_EQ(root.attribute(u"Offset_To"_s), c.OffsetTo);
        EXPECT_EQ(root.attribute(u"Offset_Unit"_s), c.OffsetUnit);
    }
}

TEST_F(GroundText, ARemarkWritesOnlyItsDepthAndUnit)
{
    MakeBorehole();
    TWClass_UGL_Layer& layer = AddLayer(4.0, 1, u"sand"_s);
    TWClass_UGL_SubLayer& remark = AddSubLayer(layer);
    remark.SetTopDefined(true);
    remark.SetTop(2.5);
    const QDomElement root = DocumentOf(*FBorehole, remark);
    EXPECT_EQ(root.tagName(), u"SUBLAYER"_s);
    EXPECT_EQ(root.attributes().count(), 2);
    EXPECT_EQ(root.attribute(u"At"_s), u"2.50"_s);
    EXPECT_EQ(root.attribute(u"Unit"_s), u"m"_s);
    // Inside the main layer's document too.
    const QDomElement inside = DocumentOf(*FBorehole, layer).firstChildElement(u"SUBLAYER"_s);
    EXPECT_EQ(inside.attribute(u"At"_s), u"2.50"_s);
}

TEST_F(GroundText, TheExampleWritesItsTextAsXsltprocDoes)
{
    MakeBorehole();
    TWClass_UGL_Layer& layer = AddLayer(1.2, 1, u"sand"_s, u"Medium dense"_s, u"brown"_s);
    TWClass_UGL_SubLayer& remark = AddSubLayer(layer);
    remark.SetTopDefined(true);
    remark.SetTop(0.5);
    SetProperty(remark, 0, 1, u"gravel & cobbles <coarse>"_s);
    FBorehole->GenerateDescription(layer);
    EXPECT_EQ(layer.Description(), u"Medium dense, brown SAND."_s);
    FBorehole->GenerateDescription(remark);
    EXPECT_EQ(remark.Description(), u"at 0.50 m: GRAVEL & COBBLES <COARSE>."_s);

    // The documents follow the schema, and xsltproc makes the same texts from them.
    QTemporaryDir folder;
    for (TW_Borlex* item : {static_cast<TW_Borlex*>(&layer), static_cast<TW_Borlex*>(&remark)}) {
        QByteArray bytes;
        DocumentOf(*FBorehole, *item, &bytes);
        const QString file = folder.filePath(u"layer.xml"_s);
        WriteFileBytes(file, bytes);
        RunTool(u"xmllint"_s, {u"--noout"_s, u"--schema"_s, QStringLiteral(BORLEX_FIXTURES_DIR) + u"/grounddesc/layer.xsd"_s, file});
        const bool main = item == &layer;
        const QString sheet = ExampleStylesheetFile(main ? u"W1GROUND_MAINLAYER.xsl"_s : u"W1GROUND_SUBLAYER.xsl"_s);
        const QString expected = main ? layer.Description() : remark.Description();
        EXPECT_EQ(QString::fromUtf8(RunTool(u"xsltproc"_s, {u"--nonet"_s, sheet, file})), expected);
    }
}

TEST_F(GroundText, CodesAreWrittenWithTheirTexts)
{
    QTemporaryDir folder;
    LoadEmptyDictionaryRegistration(folder.path());
    AddDictionaryFile(*DictionaryRegistration(), u"BRSTCONS"_s, 560, u",-()"_s, [](TWClass_Dictionary& d) {
        AddDictionaryType(d, 7, u"Density"_s, 0);
        AddTypedDictionaryCode(d, u"MD"_s, u"Medium dense"_s, 7, {});
    });
    FBorehole = nullptr;
    MakeBorehole();
    FBorehole->UGL_Config_Standard()->UGL_Conf_Properties()->FindByGUID(2)->SetDictionary(u"BRSTCONS"_s);
    TWClass_UGL_Layer& layer = AddLayer(1.0, 1, u"sand"_s, u"MD"_s, u"brown"_s);
    const QDomElement density =
        DocumentOf(*FBorehole, layer).firstChildElement().firstChildElement().firstChildElement().nextSiblingElement();
    EXPECT_EQ(density.attribute(u"ID"_s), u"2"_s);
    const QDomElement content = density.firstChildElement(u"CONTENT"_s);
    EXPECT_EQ(content.attribute(u"Type"_s), u"Density"_s);
    EXPECT_EQ(content.attribute(u"Code"_s), u"MD"_s);
    EXPECT_EQ(content.attribute(u"Value"_s), u"Medium dense"_s);
    FBorehole->GenerateDescription(layer);
    EXPECT_EQ(layer.Description(), u"Medium dense, brown SAND."_s);
    FreeDictionaryRegistration();
}

TEST(GroundGrammar, AdjectivesAgreeWithTheMainGroundType)
{
    const struct
    {
        int32_t Translation;
        int32_t Grammar;
        const char16_t* Text;
        const char16_t* Expected;
    } cases[] = {
        {22, 2, u"красный", u"красная"}, {22, 3, u"красный", u"красное"}, {22, 4, u"красный", u"красные"},
        {22, 1, u"красная", u"красный"}, {8, 2, u"vermelho", u"vermelha"}, {8, 4, u"vermelha", u"vermelho"},
        {9, 2, u"red", u"red"},          {22, 0, u"красный", u"красный"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UGL_ApplyGrammarEnding(c.Translation, c.Grammar, QString::fromUtf16(c.Text)),
                  QString::fromUtf16(c.Expected))
            << c.Translation << " " << c.Grammar;
}

TEST_F(GroundText, RussianAdjectivesTakeTheFeminineEnding)
{
    QTemporaryDir folder;
    LoadEmptyDictionaryRegistration(folder.path());
    const auto grammar = [](TWClass_DictionaryCode* code, const QString& text, TCWB_GrammatikType type) {
        auto* definition = code->CodeDefs()->AddClassToCollection<TWClass_DictionaryCodeDef>();
        definition->SetClassLanguage(22);
        definition->SetLong(text);
        definition->Grammar()->SetUseGrammar(true);
        definition->Grammar()->SetGrammarType(type);
    };
    AddDictionaryFile(*DictionaryRegistration(), u"BRSTPSTY"_s, 560, u",-()"_s, [&](TWClass_Dictionary& d) {
        grammar(AddTypedDictionaryCode(d, u"CL"_s, u"clay"_s, 0, {}), u"глина"_s, gcgrat_frau);
    });
    AddDictionaryFile(*DictionaryRegistration(), u"BRSTCOLR"_s, 560, u",-()"_s, [&](TWClass_Dictionary& d) {
        grammar(AddTypedDictionaryCode(d, u"RD"_s, u"red"_s, 0, {}), u"красный"_s, gcgrat_man);
    });
    MakeBorehole();
    TWClass_UGL_Conf_Standard* standard = FBorehole->UGL_Config_Standard();
    standard->UGL_Conf_Properties()->FindByGUID(1)->SetDictionary(u"BRSTPSTY"_s);
    standard->UGL_Conf_Properties()->FindByGUID(3)->SetDictionary(u"BRSTCOLR"_s);
    TWClass_UGL_Layer& layer = AddLayer(1.0, 1, u"CL"_s, QString(), u"RD"_s);
    TBorlexXmlDocument document;
    FBorehole->WriteLayerXML(document, layer, 22);
    const QString text = QString::fromUtf8(document.ToBytes());
    EXPECT_TRUE(text.contains(u"Value=\"глина\""_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Value=\"красная\""_s)) << text.toStdString();
    FreeDictionaryRegistration();
}

TEST_F(GroundText, AFailingStylesheetLeavesTheTextAsItWas)
{
    MakeBorehole();
    TWClass_UGL_Layer& layer = AddLayer(1.0, 1, u"sand"_s);
    layer.SetDescription(u"as before"_s);
    QTemporaryDir folder;
    const QString written = folder.filePath(u"written.txt"_s);
    const QString secret = folder.filePath(u"secret.xml"_s);
    WriteFileBytes(secret, "<secret>kept</secret>");
    const QString head = u"<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"_s;
    const QStringList sheets = {
        u"<xsl:stylesheet"_s, // no XML at all
        u"<html/>"_s,         // XML, but no stylesheet
        head + u"<xsl:template match=\"/\"><xsl:document href=\""_s + written +
            u"\" method=\"text\">x</xsl:document></xsl:template></xsl:stylesheet>"_s,
        head + u"<xsl:template match=\"/\"><xsl:value-of select=\"document('"_s + secret +
            u"')\"/></xsl:template></xsl:stylesheet>"_s,
        head + u"<xsl:include href=\""_s + ExampleStylesheetFile(u"W1GROUND_MAINLAYER.xsl"_s) +
            u"\"/></xsl:stylesheet>"_s,
    };
    TWClass_UGL_Conf_TransStyleSheet* stylesheet = FBorehole->UGL_Config_Standard()->UGL_Conf_TransStyleSheets()->MainLayerXSL();
    for (const QString& sheet : sheets) {
        stylesheet->SetContent(sheet);
        try {
            FBorehole->GenerateDescription(layer);
            ADD_FAILURE() << "no error: " << sheet.toStdString();
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 4230) << sheet.toStdString();
            // The stylesheet's own message comes first, the standard's name with the text.
            EXPECT_GE(e.Errors().size(), 2) << sheet.toStdString();
            EXPECT_TRUE(e.Message().contains(u"Example (BS 5930 style)"_s)) << e.Message().toStdString();
        }
        EXPECT_EQ(layer.Description(), u"as before"_s);
    }
    EXPECT_FALSE(QFileInfo::exists(written));
}

// The configuration of the default system library, as its build tool compiled it beside the code
// lists of its properties.
class GroundSystemLibrary : public GroundDescriptionTest
{
protected:
    void SetUp() override
    {
        GroundDescriptionTest::SetUp();
        FFolder = QFileInfo(QString::fromUtf8(BORLEX_UNITCONVERSION_FILE)).absolutePath();
        LoadUnitConversionSystem(FFolder);
        LoadDictionaryRegistration(FFolder);
        IBorlexGroundDescriptions::Current().CheckLoadUGL(FFolder, u"W1GROUND"_s);
        // As the registration does at its load, after the configurations.
        DictionaryRegistration()->UGL_AddDictionaries();
    }
    void TearDown() override
    {
        FreeDictionaryRegistration();
        GroundDescriptionTest::TearDown();
    }
    QString FFolder;
};

TEST_F(GroundSystemLibrary, TheExampleStandardWritesItsCodesAsText)
{
    TWClass_UGL_Conf* configuration = TUGLConfigs::Current()->FindUGL(u"W1GROUND"_s);
    ASSERT_NE(configuration, nullptr) << FFolder.toStdString();
    TWClass_UGL_Conf_Standard* standard = configuration->FindStandard(1);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->Name(), u"Example (BS 5930 style)"_s);
    EXPECT_EQ(standard->UGL_Conf_Properties()->FindByGUID(26)->Dictionary(), u"BRSTBGSC"_s);
    // Its code lists lie in the system library; the configuration registers them as its own.
    QStringList dictionaries;
    TUGLConfigs::Current()->GetDictionaryList(u"W1GROUND"_s, dictionaries);
    EXPECT_EQ(dictionaries, (QStringList{u"BRSTPSTY"_s, u"BRSTCONS"_s, u"BRSTCOLR"_s, u"BRSTBGSC"_s}));
    for (const QString& dictionary : dictionaries) {
        const TWClass_DictionaryRegistrationItem* item =
            DictionaryRegistration()->GetRegistrationItemByDescriptor(dictionary);
        ASSERT_NE(item, nullptr) << dictionary.toStdString();
        EXPECT_TRUE(item->Dic_UGLDict());
        EXPECT_EQ(item->Dic_UGLConfigDescriptor, u"W1GROUND"_s);
        EXPECT_EQ(item->ClassLanguage(), 9);
    }
    EXPECT_EQ(DictionaryRegistration()->GetRegistrationItemByDescriptor(u"BRSTPSTY"_s)->DisplayNameCLDefault(),
              u"(Example (BS 5930 style)) Principal soil type"_s);

    MakeBorehole();
    TWClass_UGL_Layer& sand = AddLayer(1.5, 1, u"S"_s, u"MD"_s, u"BN"_s);
    TWClass_UGL_Layer& fill = AddLayer(2.0, 3, u"G"_s, QString(), u"GY"_s);
    FBorehole->GenerateDescription(sand);
    FBorehole->GenerateDescription(fill);
    EXPECT_EQ(sand.Description(), u"Medium dense, brown SAND."_s);
    EXPECT_EQ(fill.Description(), u"grey GRAVEL."_s);
}
