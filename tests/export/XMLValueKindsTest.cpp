// The value kinds of XML template items: code transformation, coordinates and WKT coordinates.
#include "ObjectTestSupport.h"
#include "TW_OutsideTools.h"

#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "objects/TW_BorlexObject.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace XMLValueKindsTest {

// A template of borehole B1 at x 3500000, y 5800000 (Gauss-Krüger zone 3) whose root item is the
// one under test.
class XMLValueKinds : public testing::Test
{
protected:
    void SetUp() override
    {
        FDocument = FConfig->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
        std::unique_ptr<TWClass_BorlexObject> object = TestBorehole();
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"GS"_s, true);
        FDocument->SetLocObj(std::move(object));
        FItem = FDocument->RootNode()->TransformItem();
    }

    QString Value() { return FItem->ComputeValue({}); }

    std::unique_ptr<TWClass_XML_TemplateConfig> FConfig = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    TWClass_XML_Document* FDocument = nullptr;
    TWClass_XML_TransformItem* FItem = nullptr;
};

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
    file.close();
    const TOutsideToolRun run =
        RunOutsideTool(u"cs2cs"_s, {u"-f"_s, u"%.6f"_s, u"EPSG:31467"_s, u"EPSG:25832"_s, input});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    const QStringList reference = run.Output.simplified().split(u' ');
    ASSERT_EQ(reference.size(), 3) << run.Output.toStdString();

    FItem->SetTransformType(TTransformItemType::Transform_Coord);
    TWClass_XML_TransformItem_Coord* coord = FItem->Coord();
    coord->SetMacro_SourceEPSG(u"31467"_s);
    coord->SetMacro_DestEPSG(u"25832"_s);
    coord->SetMacro_SourceCoordX(u"3500000.0"_s);
    coord->SetMacro_SourceCoordY(u"5800000"_s);
    coord->SetZCoordOption(1);
    const QString twoD = Value();
    EXPECT_EQ(twoD, u"499927.530676 5798120.17424"_s);
    const QStringList parts = twoD.split(u' ');
    ASSERT_EQ(parts.size(), 2);
    EXPECT_NEAR(parts[0].toDouble(), reference[0].toDouble(), 0.01);
    EXPECT_NEAR(parts[1].toDouble(), reference[1].toDouble(), 0.01);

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
    coord->RuntimeNodes()->AddTransformNode(u"GK3"_s, u"31467"_s);
    EXPECT_EQ(Value(), u"499927.530676 5798120.17424"_s);
    coord->SetMacro_SourceCoordY(u"north"_s);
    EXPECT_EQ(Value(), QString());
}

TEST_F(XMLValueKinds, WKTCoordinatesBetweenTheBrackets)
{
    FItem->SetTransformType(TTransformItemType::Transform_WKTCoords);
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

} // namespace XMLValueKindsTest
