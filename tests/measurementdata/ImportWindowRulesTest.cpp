// The rules of the measurement import window without its widgets, on each backend: the start on a
// node, the file and its link column, factors typed as users type them, links read from a file,
// configurations taken in parts, the preview's filter and the run.
#include "MeasurementImportFixture.h"

#include "foundation/resources/LocalizedString.h"
#include "import/commands/TImportMeasurementDataController.h"
#include "import/sources/TBorlexImportHelper.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MeasurementImportTest {

using ImportWindowRules = MeasurementImport;

namespace ImportWindowRulesDetail {

TImportMeasurementDataNode FilterNode(TWClass_Database& database, const QStringList& points)
{
    TImportMeasurementDataNode node;
    node.Database = &database;
    node.NodeInfo.reset(TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>().release());
    node.NodeInfo->NodeInvTypes()->AddClassToCollection<TWClass_MESEditInvType>()->SetInvTypeDesc(u"FIL"_s);
    node.MesPoints = points;
    return node;
}

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& content)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

// The link rows as "field=factor*source".
QStringList ParameterLinks(const TImportMeasurementDataController& controller)
{
    QStringList links;
    const TWClass_Table* table = controller.LinkItems(2);
    for (int32_t r = 0; r < table->RecordCount(); ++r) {
        const TWClass_Record& link = *table->GetRecord(r);
        links.append(link.GetValue(TWClass_GMesImportParameterLink::LinkField) + u'=' +
                     link.GetValue(TWClass_GMesImportParameterLink::LinkFactor) + u'*' +
                     link.GetValue(TWClass_GMesImportParameterLink::LinkSource));
    }
    links.sort();
    return links;
}

const QByteArray Levels = "Point;Name;Date;Level_cm;Note\r\n"
                          "W1;M1;20.05.2024;125;dry\r\n"
                          "W1;M2;21.05.2024;150;\r\n";

} // namespace ImportWindowRulesDetail

using namespace ImportWindowRulesDetail;

TEST_P(ImportWindowRules, ANodeWithoutMeasuringPointsOrADatabaseWithoutDataTypesRefusesTheStart)
{
    OPEN_IMPORT_DATABASE(database);
    TImportMeasurementDataController without(FilterNode(*database, {}));
    EXPECT_EQ(without.Prepare(), (std::pair<uint16_t, uint16_t>{8889, 8890}));
    TImportMeasurementDataNode point = FilterNode(*database, {Well + u"\tFilter 1"_s});
    point.DestinationMesPoint = Well;
    TImportMeasurementDataController controller(point);
    EXPECT_EQ(controller.Prepare(), (std::pair<uint16_t, uint16_t>{0, 0}));
    EXPECT_TRUE(controller.OnMesPoint());
    EXPECT_EQ(controller.Model().DestinationMesPoint(), Well);
    ASSERT_EQ(controller.DataTypes().size(), 1u) << "only the filters' data type";
    EXPECT_EQ(controller.DataTypes()[0].Descriptor, u"GWS"_s);
    EXPECT_EQ(controller.Model().ParameterLink()->DataTypeDesc(), u"GWS"_s);
}

// Typed as users type it: a decimal comma is a decimal separator; letters, an empty text and a
// factor for a text parameter are refused and leave the factor as it was.
TEST_P(ImportWindowRules, AFactorIsStoredWithAPointOrRefusedKeepingTheOldOne)
{
    OPEN_IMPORT_DATABASE(database);
    TImportMeasurementDataController controller(FilterNode(*database, {Well + u"\tFilter 1"_s}));
    ASSERT_EQ(controller.Prepare().first, 0);
    controller.LinkParameter(u"WL"_s, u"Level_cm"_s);
    controller.LinkParameter(u"REMARK"_s, u"Note"_s);
    ASSERT_EQ(ParameterLinks(controller), (QStringList{u"REMARK=*Note"_s, u"WL=1*Level_cm"_s}));
    const int32_t wl = controller.Model().ParameterLink()->LinkItems()->GetRecord(0)->GetValue(1) == u"WL"_s ? 0 : 1;
    struct TCase
    {
        const char* Typed;
        bool Taken;
        const char* Stored;
    };
    const TCase cases[] = {
        {"0,02", true, "0.02"}, {"0.5", true, "0.5"},  {"abc", false, "0.5"},
        {"", false, "0.5"},     {"1,5e2", true, "150"}, {"12a", false, "150"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(controller.SetFactor(wl, QString::fromUtf8(c.Typed)), c.Taken) << c.Typed;
        EXPECT_EQ(controller.Model().ParameterLink()->LinkItems()->GetRecord(wl)->GetValue(4),
                  QString::fromUtf8(c.Stored))
            << c.Typed;
    }
    EXPECT_FALSE(controller.SetFactor(1 - wl, u"2"_s)) << "a text parameter takes no factor";
}

// A file's links replace the links: "WL=0,01*Level_cm" links the level with the factor 0.01; a field
// the data type lacks keeps its link, which is invalid.
TEST_P(ImportWindowRules, ALinksFileGivesItsFactorsAndMarksUnknownFieldsInvalid)
{
    OPEN_IMPORT_DATABASE(database);
    QTemporaryDir folder;
    TImportMeasurementDataController controller(FilterNode(*database, {Well + u"\tFilter 1"_s}));
    ASSERT_EQ(controller.Prepare().first, 0);
    controller.OpenFile(WriteFile(folder, u"levels.csv"_s, Levels));
    controller.SelectTable(u";"_s);
    controller.LinkParameter(u"TEMP"_s, u"Note"_s);
    controller.ImportParameterLinks(WriteFile(
        folder, u"links.ini"_s, "[Import parameter links]\r\nWL=0,01*Level_cm\r\nXYZ=Note\r\nREMARK=Gone\r\n"));
    EXPECT_EQ(ParameterLinks(controller), (QStringList{u"REMARK=*Gone"_s, u"WL=0.01*Level_cm"_s, u"XYZ=*Note"_s}));
    QStringList valid;
    for (int32_t r = 0; r < controller.LinkItems(2)->RecordCount(); ++r)
        valid.append(controller.LinkItems(2)->GetRecord(r)->GetValue(1) + u'=' +
                     (controller.IsValidLink(2, r) ? u"valid"_s : u"invalid"_s));
    valid.sort();
    EXPECT_EQ(valid, (QStringList{u"REMARK=invalid"_s, u"WL=valid"_s, u"XYZ=invalid"_s}));
    EXPECT_TRUE(controller.RemoveInvalidLinks(2));
    EXPECT_EQ(ParameterLinks(controller), QStringList{u"WL=0.01*Level_cm"_s});
    EXPECT_FALSE(controller.RemoveInvalidLinks(2)) << "no invalid link is left";
}

// A configuration saved over a file whose link column the next file lacks: the first column links
// the measuring points. Taking only its parameter links leaves the rest as it was.
TEST_P(ImportWindowRules, AConfigurationIsTakenInItsChosenParts)
{
    OPEN_IMPORT_DATABASE(database);
    QTemporaryDir folder;
    const QString configuration = folder.filePath(u"levels.icf"_s);
    {
        TImportMeasurementDataController saving(FilterNode(*database, {Well + u"\tFilter 1"_s}));
        ASSERT_EQ(saving.Prepare().first, 0);
        saving.OpenFile(WriteFile(folder, u"stations.csv"_s, "Station;Level_cm\r\nW1;3\r\n"));
        saving.SelectTable(u";"_s);
        saving.SetLinkField(u"Station"_s);
        saving.LinkMesPoint(Well, u"W1"_s);
        saving.LinkParameter(u"WL"_s, u"Level_cm"_s);
        saving.SetFactor(0, u"0,01"_s);
        saving.Model().Options()->Records()->SetUpdateRecords(true);
        saving.SaveConfiguration(configuration);
    }
    TImportMeasurementDataController controller(FilterNode(*database, {Well + u"\tFilter 1"_s}));
    ASSERT_EQ(controller.Prepare().first, 0);
    controller.OpenFile(WriteFile(folder, u"levels.csv"_s, Levels));
    controller.SelectTable(u";"_s);
    controller.LoadConfiguration(configuration, TGMesImportLoadConfig::gmilcfg_ParameterLinks);
    EXPECT_EQ(ParameterLinks(controller), QStringList{u"WL=0.01*Level_cm"_s});
    EXPECT_EQ(controller.LinkItems(1)->RecordCount(), 0) << "the measuring-point links stay as they were";
    EXPECT_FALSE(controller.Model().Options()->Records()->UpdateRecords()) << "the options stay";
    EXPECT_EQ(controller.Model().MesPointLink()->LinkField(), u"Point"_s);

    controller.LoadConfiguration(configuration, TGMesImportLoadConfig::gmilcfg_MesPointLinks |
                                                     TGMesImportLoadConfig::gmilcfg_Options);
    EXPECT_EQ(controller.Model().MesPointLink()->LinkField(), u"Point"_s)
        << "the stored column is not in the file: its first column";
    EXPECT_EQ(controller.LinkItems(1)->RecordCount(), 1);
    EXPECT_TRUE(controller.IsValidLink(1, 0)) << "W1 is a value of the first column too";
    EXPECT_TRUE(controller.Model().Options()->Records()->UpdateRecords());

    const QString before = ParameterLinks(controller).join(u',');
    EXPECT_ANY_THROW(controller.LoadConfiguration(WriteFile(folder, u"no.icf"_s, "no configuration"),
                                                  TGMesImportLoadConfig::gmilcfg_ParameterLinks));
    EXPECT_EQ(ParameterLinks(controller).join(u','), before) << "a file that does not read changes nothing";
}

// A job text of the automatic import opens its file and takes its links; one with errors gives
// all its lines and changes nothing.
TEST_P(ImportWindowRules, AJobTextSetsUpTheWindowOrChangesNothing)
{
    OPEN_IMPORT_DATABASE(database);
    QTemporaryDir folder;
    TImportMeasurementDataController controller(FilterNode(*database, {Well + u"\tFilter 1"_s}));
    ASSERT_EQ(controller.Prepare().first, 0);
    const QString csv = WriteFile(folder, u"levels.csv"_s, Levels);
    const QByteArray links = "[DataSource]\r\nMesPointLink=Point\r\n[MesPointLink]\r\n" + Well.toUtf8() +
                             "=W1\r\n[ParameterLink]\r\nSMPNAME=Name\r\nWL=0.01*Level_cm\r\n";
    const QString bad = WriteFile(folder, u"bad.ini"_s,
                                  "[Params]\r\nDatType=XYZ\r\nImpType=CSV\r\nImpDatFile=" + csv.toUtf8() + "\r\n" + links);
    const QStringList errors = controller.PrepareFromParams(bad);
    EXPECT_EQ(errors, QStringList{LocalizedStringFmt(6852, {u"XYZ"_s})});
    EXPECT_TRUE(controller.Helper().SelectedFile().isEmpty());
    EXPECT_EQ(controller.LinkItems(2)->RecordCount(), 0);
    EXPECT_EQ(controller.Model().ParameterLink()->DataTypeDesc(), u"GWS"_s);

    const QString good = WriteFile(folder, u"good.ini"_s,
                                   "[Params]\r\nDatType=GWS\r\nImpType=CSV\r\nImpDatFile=" + csv.toUtf8() + "\r\n" + links);
    EXPECT_TRUE(controller.PrepareFromParams(good).isEmpty());
    EXPECT_EQ(controller.Helper().SelectedFile(), csv);
    EXPECT_EQ(controller.Helper().SelectedTable(), u";"_s);
    EXPECT_EQ(ParameterLinks(controller), (QStringList{u"SMPNAME=*Name"_s, u"WL=0.01*Level_cm"_s}));
    ASSERT_EQ(controller.LinkItems(1)->RecordCount(), 1);
    EXPECT_TRUE(controller.IsValidLink(1, 0)) << "the node's measuring point, a value of the file";
    EXPECT_EQ(controller.FreeMesPoints(QString()).size(), 0u);
}

// The preview over the file's rows, its filter entries, nothing to import without adding, and the
// records written by the run.
TEST_P(ImportWindowRules, ThePreviewFiltersItsRecordsAndTheRunWritesThem)
{
    OPEN_IMPORT_DATABASE(database);
    QTemporaryDir folder;
    TImportMeasurementDataController controller(FilterNode(*database, {Well + u"\tFilter 1"_s}));
    ASSERT_EQ(controller.Prepare().first, 0);
    controller.OpenFile(WriteFile(folder, u"levels.csv"_s,
                                  Levels + "W1;M3;;175;\r\nW9;M4;23.05.2024;200;\r\n"));
    controller.SelectTable(u";"_s);
    EXPECT_EQ(controller.FreeMesPointValues(QString()), (QStringList{u"W1"_s, u"W9"_s}));
    controller.LinkMesPoint(Well, u"W1"_s);
    EXPECT_EQ(controller.FreeMesPointValues(QString()), QStringList{u"W9"_s});
    EXPECT_TRUE(controller.FreeMesPoints(QString()).empty());
    controller.LinkParameter(u"SMPNAME"_s, u"Name"_s);
    controller.LinkParameter(u"SMPDATE"_s, u"Date"_s);
    controller.LinkParameter(u"WL"_s, u"Level_cm"_s);
    controller.SetFactor(2, u"0,01"_s);
    controller.BuildPreview();
    EXPECT_EQ(controller.VisibleRecords(0).size(), 4u);
    EXPECT_EQ(controller.VisibleRecords(1).size(), size_t(controller.Model().NewRecordCount()));
    EXPECT_EQ(controller.VisibleRecords(4).size(), 1u) << "W9 has no measuring point";
    EXPECT_EQ(controller.VisibleRecords(6).size(), 1u) << "M3 has no date";
    EXPECT_TRUE(controller.VisibleRecords(7).empty()) << "nothing is overwritten";

    controller.Model().Options()->Records()->SetAddRecords(false);
    controller.BuildPreview();
    EXPECT_EQ(controller.CheckExecute(), TImportMeasurementDataController::TExecuteCheck::NothingToImport);
    controller.Model().Options()->Records()->SetAddRecords(true);
    controller.BuildPreview();
    ASSERT_EQ(controller.CheckExecute(), TImportMeasurementDataController::TExecuteCheck::Ready);
    EXPECT_TRUE(controller.Execute());
    EXPECT_TRUE(controller.Executed());
    EXPECT_EQ(StoredRecords(*database),
              (QStringList{u"M1|20.05.2024||1.25||"_s, u"M2|21.05.2024||1.5||"_s, u"M3|||1.75||"_s}));
}

INSTANTIATE_IMPORT_TESTS(ImportWindowRules);

} // namespace MeasurementImportTest
