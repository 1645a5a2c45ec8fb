// Layer preview, AGS lines, search and replace, link records and the ground-description side of a
// location object.
#include "LayerTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace LayerListsTest {

TEST(LayerLists, PreviewScalesTheLayerAndItsComponents)
{
    TLayerObject source;
    source.AddTable(u"COMP"_s, 2, {u"PETRO"_s}, true);
    source.Check();
    const auto layer = [&](int id, int counter, const QString& from, const QString& to,
                           const QString& petro) {
        source.Add(u"COMP"_s, {u""_s, u""_s, QString::number(id), QString::number(counter), from, to, petro});
    };
    layer(1, 0, u""_s, u"2"_s, u"U"_s);
    layer(2, 0, u""_s, u"6"_s, u"S"_s);
    layer(2, 1, u"3"_s, u"4"_s, u"G"_s);
    layer(2, 2, u""_s, u"5"_s, u"X"_s);

    TLayerObject preview;
    preview.AddTable(u"COMP"_s, 2, {u"PETRO"_s}, true);
    preview.Check();
    preview.Add(u"COMP"_s, {u""_s, u""_s, u"7"_s, u"0"_s, u""_s, u"9"_s, u"old"_s});
    preview->LAYERS_LayerPreview_Change(*source, u"COMP"_s, u"COMP"_s, 1, 1.0);
    const TWClass_Table& draw = preview.Table(u"COMP"_s);
    ASSERT_EQ(draw.RecordCount(), 3);
    EXPECT_EQ(draw.GetRecord(0)->GetValue(5), u"1.00"_s);
    EXPECT_EQ(draw.GetRecord(0)->GetValue(6), u"S"_s);
    EXPECT_EQ(draw.GetRecord(1)->GetValue(4), u"0.25"_s);
    EXPECT_EQ(draw.GetRecord(1)->GetValue(5), u"0.5"_s);
    // An empty depth stays empty.
    EXPECT_EQ(draw.GetRecord(2)->GetValue(4), QString());
    EXPECT_EQ(draw.GetRecord(2)->GetValue(5), u"0.75"_s);
    // The source keeps its layers.
    EXPECT_EQ(source.Table(u"COMP"_s).GetRecord(2)->GetValue(4), u"3"_s);
}

TEST(LayerLists, AGSLinesOfTheOlderFormStayWithinTheirLength)
{
    TWClass_BorlexObject::TAGSLayer layer;
    layer.Top = 1;
    layer.Bottom = 2.5;
    for (int i = 0; i < 50; ++i)
        layer.Description += u"Sand, fine"_s;
    ASSERT_EQ(layer.Description.size(), 500);
    layer.LegendNumber = u"12"_s;
    layer.LegendName = u"Sand"_s;
    layer.GroundUnit = u"Terrace"_s;
    layer.BGSCode = u"sand"_s;
    layer.BGSText = u"Sand"_s;
    TWClass_BorlexObject::TAGSLayer::TSub sub;
    sub.BottomDefined = true;
    sub.Bottom = 2;
    sub.Description = QString(400, u'x');
    layer.SubLayers.push_back(sub);

    QStringList geol;
    QStringList detl;
    QStringList abbr;
    TWClass_BorlexObject::LAYERS_AGSLines(u"BH1"_s, {layer}, true, geol, detl, abbr);
    ASSERT_EQ(geol.size(), 3);
    EXPECT_TRUE(geol[0].startsWith(u"\"BH1\",\"1.00\",\"2.50\",\"Sand"_s));
    EXPECT_TRUE(geol[1].startsWith(u"\"<CONT>\",\"\",\"\",\""_s));
    EXPECT_TRUE(geol[2].startsWith(u"\"<CONT>\",\"\",\"\",\""_s));
    EXPECT_TRUE(geol[2].endsWith(u"\"12\",\"SAND\",\"\",\"Terrace\""_s)) << geol[2].toStdString();
    for (const QString& line : geol)
        EXPECT_LE(line.size(), 240) << line.toStdString();
    // The description survives the cutting, blanks at the cuts included.
    QString joined;
    for (const QString& line : geol)
        joined += line.section(u'"', 7, 7);
    EXPECT_EQ(joined, layer.Description);
    EXPECT_EQ(abbr, (QStringList{u"\"GEOL_LEG\",\"12\",\"Sand\""_s, u"\"GEOL_GEOL\",\"SAND\",\"SAND\""_s}));
    ASSERT_EQ(detl.size(), 3);
    EXPECT_EQ(detl[0], u"\"BH1\",\"\",\"2.00\",\""_s + QString(190, u'x') + u'"');
    EXPECT_EQ(detl[2], u"\"<CONT>\",\"\",\"\",\""_s + QString(20, u'x') + u'"');

    geol.clear();
    detl.clear();
    abbr.clear();
    TWClass_BorlexObject::LAYERS_AGSLines(u"BH1"_s, {layer}, false, geol, detl, abbr);
    ASSERT_EQ(geol.size(), 1);
    EXPECT_TRUE(geol[0].endsWith(u"\"12\",\"\",\"\",\"Terrace\",\"SAND\",\"Sand\""_s))
        << geol[0].toStdString();
    EXPECT_EQ(detl.size(), 1);
    EXPECT_EQ(abbr.size(), 2);
}

// Abbreviation entries come only with a legend number, in both versions; the code text is written
// in capitals there and as it stands in the layer's own line.
TEST(LayerLists, AGSAbbreviationsNeedALegendNumberAndOnlyTheyAreInCapitals)
{
    TWClass_BorlexObject::TAGSLayer numbered;
    numbered.Top = 0;
    numbered.Bottom = 1.2;
    numbered.Description = u"Made ground"_s;
    numbered.LegendNumber = u"3"_s;
    numbered.LegendName = u"Fill"_s;
    numbered.BGSCode = u"mg"_s;
    numbered.BGSText = u"Made Ground"_s;
    TWClass_BorlexObject::TAGSLayer plain = numbered;
    plain.Top = 1.2;
    plain.Bottom = 3;
    plain.Description = u"Clay"_s;
    plain.LegendNumber.clear();
    plain.BGSCode = u"cl"_s;
    plain.BGSText = u"Clay, soft"_s;

    for (const bool ags31 : {false, true}) {
        SCOPED_TRACE(ags31 ? "3.1" : "4.0");
        QStringList geol;
        QStringList detl;
        QStringList abbr;
        TWClass_BorlexObject::LAYERS_AGSLines(u"BH1"_s, {numbered, plain}, ags31, geol, detl, abbr);
        ASSERT_EQ(geol.size(), 2);
        if (ags31) {
            EXPECT_EQ(abbr, (QStringList{u"\"GEOL_LEG\",\"3\",\"Fill\""_s,
                                         u"\"GEOL_GEOL\",\"MG\",\"MADE GROUND\""_s}));
            EXPECT_EQ(geol[1], u"\"BH1\",\"1.20\",\"3.00\",\"Clay\",\"\",\"CL\",\"\",\"\""_s);
        } else {
            EXPECT_EQ(abbr, (QStringList{u"\"DATA\",\"GEOL_LEG\",\"3\",\"Fill\""_s,
                                         u"\"DATA\",\"GEOL_BGS\",\"MG\",\"MADE GROUND\""_s}));
            EXPECT_EQ(geol[0], u"\"DATA\",\"BH1\",\"0.00\",\"1.20\",\"Made ground\",\"3\",\"\",\"\",\"\","
                               u"\"MG\",\"Made Ground\""_s);
            EXPECT_EQ(geol[1], u"\"DATA\",\"BH1\",\"1.20\",\"3.00\",\"Clay\",\"\",\"\",\"\",\"\","
                               u"\"CL\",\"Clay, soft\""_s);
        }
    }
}

TEST(LayerLists, SearchAndReplaceLeavesReadOnlyFieldsAlone)
{
    TLayerObject object;
    object.AddTable(u"PLAIN"_s, 2, {u"PETRO"_s, u"NOTE"_s});
    object.Check();
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"1"_s, u"S"_s, u"wet sand"_s});
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"2"_s, u"G"_s, u""_s});
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"3"_s, u"U"_s, u"dry"_s});
    bool readOnly = true;
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"NOTE"_s, u"wet*"_s, u"moist"_s, readOnly, true),
              1);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(0)->GetValue(4), u"moist"_s);
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(0)->RecordState(), trst_update);
    // "*" also fills the empty values.
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"NOTE"_s, u"*"_s, u"n"_s, readOnly, true), 3);
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"NOSUCH"_s, u"*"_s, u"n"_s, readOnly, true), 0);
    EXPECT_FALSE(readOnly);

    object.Table(u"PLAIN"_s).TableStructure()->FieldDefs()->FindFieldDef(u"NOTE"_s)->SetIsReadOnly(true);
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"NOTE"_s, u"*"_s, u"other"_s, readOnly, true), 0);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(2)->GetValue(4), u"n"_s);
}

TEST(LayerLists, LinkRecordNamesBothObjects)
{
    TLayerObject object;
    object.AddTable(u"LINKS"_s, 12, {});
    object.Check();
    object->TABLES_InsertLink(12, u"PRJ0020007BOH000"_s, u"BOH"_s);
    const TWClass_Record& link = *object.Table(u"LINKS"_s).GetRecord(0);
    const QString own = object->INVID_GetLocationINVID();
    EXPECT_EQ(link.GetValue(2), own);
    EXPECT_EQ(link.GetValue(3), u"PRJ0020007BOH000"_s);
    EXPECT_EQ(link.GetValue(4), own);
    EXPECT_EQ(link.GetValue(5), u"BOH"_s);
    EXPECT_EQ(link.RecordState(), trst_update);
}

TEST(LayerLists, AnObjectWithoutGroundDescriptionsOrDynamicTablesFindsNothing)
{
    TLayerObject object;
    EXPECT_FALSE(object->UGL_Borehole_InvalidConfigFile());
    TBorlexStringList list;
    object->UGL_AddDescriptionTypesListToSamples(list, u"X"_s);
    object->DYNMESDATA_AddTableNames(list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(object->DYNMESDATA_FindTable(u">dym:table"_s), nullptr);
    EXPECT_EQ(object->SVQ_GetSyntaxWLS(u"LAYERS"_s), -1);
    QStringList geol;
    QStringList detl;
    QStringList abbr;
    EXPECT_EQ(object->LAYERS_ToAGS(geol, detl, abbr, true, u"GD"_s), QString());
    EXPECT_TRUE(geol.isEmpty());
}

TEST(LayerLists, MissingLegendClassificationNamesTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(ConfigureFromMainIni(folder.path(), QString()));
    TLayerObject object;
    const QString syslib = BorlexConfig()->ConfigSystem()->SyslibFolder();
    const QString file = Ext_SystemLibraryFilePath(syslib, u"AGSLEGEND.WLQ"_s);
    QString result;
    object->SVQ_GroundDescriptionCreateAGSLegend(u"GD"_s, result);
    EXPECT_EQ(result, LocalizedStringFmt(3692, {file}));
    EXPECT_TRUE(result.contains(file));

    QDir().mkpath(syslib);
    QFile legend(file);
    ASSERT_TRUE(legend.open(QIODevice::WriteOnly));
    legend.close();
    try {
        object->SVQ_GroundDescriptionCreateAGSLegend(u"GD"_s, result);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.Message(), LocalizedString(10297));
        EXPECT_FALSE(error.Message().isEmpty());
    }
    FreeConfiguration();
}

} // namespace LayerListsTest
