#include "MeasurementImportFixture.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/TW_AutomationState.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportDataSourceLDM.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportOptionsValidation.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/import/TW_MesImport.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QFile>

#include <gtest/gtest.h>

namespace MeasurementImportTest {

using JobText = MeasurementImport;

class TJobTextFiles
{
public:
    explicit TJobTextFiles(const QString& folder) : FFolder(folder) {}
    QString Write(const QString& name, const QByteArray& content) const
    {
        const QString path = FFolder + u'/' + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

private:
    QString FFolder;
};

// A job text over the CSV file, with the sections given after "[Params]".
QString JobTextOf(const QString& csvFile, const QString& more = QString(), const QString& params = QString())
{
    return u"[Params]\r\nDatType=GWS\r\nImpType=CSV\r\nImpDatFile="_s + csvFile +
           u"\r\nImpRepFile=out.txt\r\n"_s + params + more;
}

QStringList LinkRows(const TWClass_Table& links, int columns)
{
    QStringList rows;
    for (int32_t r = 0; r < links.RecordCount(); ++r) {
        QStringList values;
        for (int c = 0; c < columns; ++c)
            values.append(links.GetRecord(r)->GetValue(c));
        rows.append(values.join(u'|'));
    }
    return rows;
}

TEST_P(JobText, WithoutImportOptionsTheJobAddsRecordsAndWritesTheDetailedProtocol)
{
    OPEN_IMPORT_DATABASE(database);
    const TJobTextFiles files(FDir.path());
    const QString csv = files.Write(u"levels.csv"_s, "Point;WL\r\nW1;1.5\r\n");
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    TWClass_Database* target = database.get();
    QStringList errors;
    job->InitializeFromParams(target, JobTextOf(csv), errors);
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(target, database.get());
    const TWClass_GMesImportOptionsRecords& records = *job->Options()->Records();
    const TWClass_GMesImportOptionsValidation& validation = *job->Options()->Validation();
    EXPECT_TRUE(records.AddRecords());
    EXPECT_FALSE(records.UpdateRecords());
    EXPECT_EQ(records.SearchBy(), gmirsb_SmpDate);
    EXPECT_EQ(records.UpdateType(), gmirup_Replace);
    EXPECT_TRUE(validation.DetailProtocol());
    EXPECT_FALSE(validation.RoundNumbers() || validation.CutText() || validation.IgnorePlausibilityErrors() ||
                 validation.UseAutoDate() || validation.UseAutoName() || validation.CalcRecordChanges());
    EXPECT_EQ(validation.AutoDate(), 0.0);
    EXPECT_EQ(job->ParamsImportFile, csv);
    EXPECT_EQ(job->ParamsImportTable, u";"_s);
    EXPECT_TRUE(job->ParamsFirstLineHeader);
    EXPECT_EQ(job->ParamsImpRepFile, u"out.txt"_s);
    EXPECT_EQ(job->ParameterLink()->DataTypeDesc(), u"GWS"_s);
    // The available fields are those of the data type.
    EXPECT_TRUE(job->ParameterLink()->FieldDefs()->FindFieldDef(u"WL"_s));
}

TEST_P(JobText, TheSeparatorOfACSVFileComesFromItsFirstLine)
{
    OPEN_IMPORT_DATABASE(database);
    const TJobTextFiles files(FDir.path());
    struct TCase
    {
        QByteArray Content;
        QString Separator;
    };
    const std::vector<TCase> cases = {
        {"Point;WL\r\nW1,5\r\n", u";"_s},
        {"Point,WL\r\nW1;5\r\n", u","_s},
        {"", u","_s},
        {QByteArrayLiteral("\xFF\xFEP\0;\0W\0\r\0\n\0"), u";"_s},
    };
    for (const TCase& c : cases) {
        const QString csv = files.Write(u"source.csv"_s, c.Content);
        auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
        TWClass_Database* target = database.get();
        QStringList errors;
        job->InitializeFromParams(target, JobTextOf(csv), errors);
        EXPECT_EQ(errors, QStringList());
        EXPECT_EQ(job->ParamsImportTable, c.Separator) << c.Content.toHex().constData();
    }
}

TEST_P(JobText, SourcesOfOtherKindsAndMissingFiles)
{
    OPEN_IMPORT_DATABASE(database);
    const TJobTextFiles files(FDir.path());
    const QString mdb = files.Write(u"data.mdb"_s, "x");
    const auto run = [&](const QString& type, const QString& file, QStringList& errors) {
        auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
        TWClass_Database* target = database.get();
        job->InitializeFromParams(
            target, u"[Params]\nDatType=GWS\nImpType="_s + type + u"\nImpDatFile="_s + file + u"\n"_s,
            errors);
        return job;
    };
    QStringList errors;
    auto access = run(u"ACC"_s, mdb + u"|Levels"_s, errors);
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(access->ParamsImportFile, mdb);
    EXPECT_EQ(access->ParamsImportTable, u"Levels"_s);
    EXPECT_FALSE(access->ParamsFirstLineHeader);
    // Without "|" there is no file name at all.
    run(u"ACC"_s, mdb, errors);
    EXPECT_EQ(errors, QStringList{LocalizedStringFmt(3692, {QString()})});
    errors.clear();
    auto dbase = run(u"DBF"_s, mdb, errors);
    EXPECT_EQ(dbase->ParamsImportTable, u"data.mdb"_s);
    run(u"XLS"_s, mdb, errors);
    EXPECT_EQ(errors, QStringList{LocalizedStringFmt(7882, {u"XLS"_s})});
    errors.clear();
    run(u"CSV"_s, FDir.path() + u"/missing.csv"_s, errors);
    EXPECT_EQ(errors, QStringList{LocalizedStringFmt(3692, {QString(FDir.path() + u"/missing.csv"_s)})});
}

TEST_P(JobText, LinkSectionsFillTheLinksAndAFactorThatIsNoNumberIsReported)
{
    OPEN_IMPORT_DATABASE(database);
    const TJobTextFiles files(FDir.path());
    const QString csv = files.Write(u"levels.csv"_s, "Point;Level;Temp\r\n");
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    TWClass_Database* target = database.get();
    QStringList errors;
    // "COL" in the type: the command file is not read (it does not exist either).
    job->InitializeFromParams(
        target,
        JobTextOf(csv,
                  u"[DataSource]\nImportFormat=col\nGroupField0=Point\nGroupField2=Day\n"
                  "GroupField3=\nParameterField=Name\nValueField=Value\nMesPointLink=Point\n"
                  "[MesPointLink]\n"_s +
                      Well + u"='W1'\n"_s + Well + u"=W1b\n"_s +
                      u"[ParameterLink]\nWL=1000*Level\nTEMP=x*Temp\nREMARK=2*Note\n"_s,
                  u"ImpCmdFile=/nowhere/command.xml\n"_s)
            .replace(u"ImpType=CSV"_s, u"ImpType=CSV COL"_s),
        errors);
    EXPECT_EQ(errors, QStringList{u"TEMP=x*Temp: "_s + LocalizedString(7038)});
    EXPECT_EQ(job->DataSource()->ImportFormat(), gmipfo_ldm);
    const TWClass_GMesImportDataSourceLDM& layout = *job->DataSource()->OptionsLDM();
    EXPECT_EQ(layout.GroupFields()->GetString(0), u"Point"_s);
    EXPECT_EQ(layout.GroupFields()->GetString(1), u"Day"_s);
    EXPECT_EQ(layout.GroupFields()->Count(), 2);
    EXPECT_EQ(layout.ParameterField(), u"Name"_s);
    EXPECT_EQ(layout.ValueField(), u"Value"_s);
    EXPECT_EQ(LinkRows(*job->MesPointLink()->LinkItems(), 2),
              (QStringList{Well + u"|W1"_s, Well + u"|W1b"_s}));
    EXPECT_EQ(job->MesPointLink()->LinkField(), u"Point"_s);
    EXPECT_EQ(job->MesPointLink()->GetINVID(u"w1b"_s), Well);
    EXPECT_EQ(LinkRows(*job->ParameterLink()->LinkItems(), 5),
              (QStringList{u"WL|WL|Level||1000"_s, u"TEMP|TEMP|Temp||1"_s, u"REMARK|REMARK|Note||"_s}));
}

TEST_P(JobText, SearchAndUpdateOptionsKeepTheirValueForUnknownWords)
{
    OPEN_IMPORT_DATABASE(database);
    const TJobTextFiles files(FDir.path());
    const QString csv = files.Write(u"levels.csv"_s, "Point;WL\r\n");
    struct TCase
    {
        QString Options;
        TGMesImportRecordSearchBy SearchBy;
        TGMesImportRecordUpdateType UpdateType;
    };
    const std::vector<TCase> cases = {
        {u"SearchRecords=smpid\nUpdateType=extend"_s, gmirsb_SmpID, gmirup_Extend},
        {u"SearchRecords=SmpName\nUpdateType=IGNORE"_s, gmirsb_SmpName, gmirup_Ignore},
        {u"SearchRecords=INVID\nUpdateType=Merge"_s, gmirsb_SmpName, gmirup_Extend},
        {u"SearchRecords=smpdate\nUpdateType=Replace"_s, gmirsb_SmpDate, gmirup_Replace},
    };
    for (const TCase& c : cases) {
        auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
        job->Options()->Records()->SetSearchBy(gmirsb_SmpName);
        job->Options()->Records()->SetUpdateType(gmirup_Extend);
        TWClass_Database* target = database.get();
        QStringList errors;
        job->InitializeFromParams(
            target,
            JobTextOf(csv, u"[ImportOptions]\nUpdateRecords=TRUE\nAddRecords=no\nDetailProtocol=0\n"
                           "AddMissingSmpDate=1\nMissingSmpDate=05.03.2021\n"_s +
                               c.Options),
            errors);
        EXPECT_EQ(errors, QStringList());
        EXPECT_EQ(job->Options()->Records()->SearchBy(), c.SearchBy) << c.Options.toStdString();
        EXPECT_EQ(job->Options()->Records()->UpdateType(), c.UpdateType) << c.Options.toStdString();
        EXPECT_TRUE(job->Options()->Records()->UpdateRecords());
        EXPECT_FALSE(job->Options()->Records()->AddRecords());
        EXPECT_FALSE(job->Options()->Validation()->DetailProtocol());
        EXPECT_TRUE(job->Options()->Validation()->UseAutoDate());
        EXPECT_EQ(Ext_DateToStrDMY(job->Options()->Validation()->AutoDate()), u"05.03.2021"_s);
    }
    // A date that is none leaves the date of the job.
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    const double created = job->Options()->Validation()->AutoDate();
    TWClass_Database* target = database.get();
    QStringList errors;
    job->InitializeFromParams(target, JobTextOf(csv, u"[ImportOptions]\nMissingSmpDate=31.02.2020\n"_s),
                              errors);
    EXPECT_EQ(job->Options()->Validation()->AutoDate(), created);
}

TEST_P(JobText, UnknownHiddenAndReadOnlyDataTypesAreRefused)
{
    OPEN_IMPORT_DATABASE(database);
    const TJobTextFiles files(FDir.path());
    const QString csv = files.Write(u"levels.csv"_s, "Point;WL\r\n");
    const auto errorsOf = [&](const QString& text) {
        auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
        TWClass_Database* target = database.get();
        QStringList errors;
        job->InitializeFromParams(target, text, errors);
        return errors;
    };
    EXPECT_EQ(errorsOf(JobTextOf(csv).replace(u"DatType=GWS"_s, u"DatType=XYZ"_s)),
              QStringList{LocalizedStringFmt(6852, {u"XYZ"_s})});
    EXPECT_EQ(errorsOf(JobTextOf(csv).replace(u"DatType=GWS\r\n"_s, QString())),
              QStringList{LocalizedStringFmt(6852, {QString()})});
    TWClass_MeasurementDataType* gws =
        database->WDODatabase()->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    gws->SetOption(TWClass_MeasurementDataType::dtopt_Hidden, true);
    EXPECT_EQ(errorsOf(JobTextOf(csv)), QStringList{LocalizedString(6197)});
    gws->SetOption(TWClass_MeasurementDataType::dtopt_Hidden, false);
    gws->SetOption(TWClass_MeasurementDataType::dtopt_ReadOnly, true);
    EXPECT_EQ(errorsOf(JobTextOf(csv)), QStringList{LocalizedString(6197)});
}

TEST_P(JobText, AStoredJobSavesTheBytesItWasReadFrom)
{
    OPEN_IMPORT_DATABASE(database);
    auto job = NewJob({u"WL=1000*Level"_s, u"REMARK=Note"_s});
    job->SetDestinationMesPoint(Well);
    job->Options()->Records()->SetUpdateType(gmirup_Extend);
    job->Options()->Validation()->SetAutoName(u"Auto"_s);
    job->DataSource()->OptionsLDM()->GroupFields()->AddString(u"Day"_s);
    const QString file = FDir.filePath(u"job.cfg"_s);
    job->SaveBorlexClassToFile(file);
    auto loaded = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    loaded->LoadBorlexClassFromFile(file, true);
    EXPECT_EQ(loaded->SaveToBytes(), job->SaveToBytes());
    EXPECT_TRUE(loaded->SaveToBytes().contains(QByteArray("B\0O\0R\0L\0E\0X\0-\0M\0E\0S", 20)) ||
                loaded->SaveToBytes().contains("BORLEX-MESIMPORTCFG"));
    EXPECT_EQ(loaded->DestinationMesPoint(), Well);
    EXPECT_EQ(loaded->Options()->Records()->UpdateType(), gmirup_Extend);
    EXPECT_EQ(LinkRows(*loaded->ParameterLink()->LinkItems(), 5),
              LinkRows(*job->ParameterLink()->LinkItems(), 5));
    EXPECT_EQ(loaded->MesPointLink()->LinkField(), u"Point"_s);
}

TEST_P(JobText, AnOlderCommandRecordBecomesLinksAndOptions)
{
    OPEN_IMPORT_DATABASE(database);
    const QString command = QStringLiteral(BORLEX_FIXTURES_DIR "/classxml_corpus/mesimport_command.xml");
    const TJobTextFiles files(FDir.path());
    const QString csv = files.Write(u"levels.csv"_s, "Well;Level\r\n");
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    TWClass_Database* target = database.get();
    QStringList errors;
    job->InitializeFromParams(target, JobTextOf(csv, QString(), u"ImpCmdFile="_s + command + u"\n"_s),
                              errors);
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(LinkRows(*job->ParameterLink()->LinkItems(), 5),
              (QStringList{u"WL|WL|Level||0.0000001"_s, u"TEMP|TEMP|Temp||2.5"_s}));
    EXPECT_EQ(LinkRows(*job->MesPointLink()->LinkItems(), 2),
              (QStringList{u"PRJ0010007FIL001|W1"_s, u"PRJ0010007FIL002|W2"_s}));
    // The options of the text's section (here its defaults) follow the record's.
    EXPECT_TRUE(job->Options()->Records()->AddRecords());

    // The record's options alone: updating without adding, by name (the record searches no
    // dates), filling empty values only.
    auto record = TW_Borlex::CreateRoot<TWClass_MesImport>();
    record->LoadFromClassXMLFile(command);
    auto converted = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    converted->AssignDefinitions(*record);
    const TWClass_GMesImportOptionsRecords& records = *converted->Options()->Records();
    EXPECT_FALSE(records.AddRecords());
    EXPECT_TRUE(records.UpdateRecords());
    EXPECT_EQ(records.SearchBy(), gmirsb_SmpName);
    EXPECT_EQ(records.UpdateType(), gmirup_Extend);
    EXPECT_EQ(LinkRows(*converted->ParameterLink()->LinkItems(), 5).value(0), u"WL|WL|Level||0.0000001"_s);
    EXPECT_EQ(job->MesPointLink()->LinkField(), u"Well"_s);
}

TEST_P(JobText, AnUnreadableCommandFileRaisesAndTheJobStaysAsItWas)
{
    OPEN_IMPORT_DATABASE(database);
    const TJobTextFiles files(FDir.path());
    const QString csv = files.Write(u"levels.csv"_s, "Well;Level\r\n");
    auto job = NewJob({u"WL=Level"_s});
    const QByteArray before = job->SaveToBytes();
    TWClass_Database* target = database.get();
    QStringList errors;
    for (const QString& command :
         {QStringLiteral(BORLEX_FIXTURES_DIR "/classxml_corpus/mesimport_command_broken.xml"),
          FDir.filePath(u"missing.xml"_s)}) {
        try {
            job->InitializeFromParams(target, JobTextOf(csv, QString(), u"ImpCmdFile="_s + command + u"\n"_s),
                                      errors);
            FAIL() << "no error for " << command.toStdString();
        } catch (const EBorlexError& e) {
            EXPECT_FALSE(e.Errors().isEmpty());
        }
    }
    EXPECT_EQ(job->SaveToBytes(), before);
    EXPECT_EQ(job->ParamsImpRepFile, QString());
    EXPECT_EQ(errors, QStringList());
}

TEST_P(JobText, BadTextsGiveAnErrorLineAndChangeNoStoredRecord)
{
    OPEN_IMPORT_DATABASE(database);
    const TJobTextFiles files(FDir.path());
    const QString csv = files.Write(u"levels.csv"_s, "Point;Level\r\n");
    const QString longValue(100000, u'x');
    struct TCase
    {
        QString Text;
        QString Expected;
    };
    const std::vector<TCase> cases = {
        {JobTextOf(csv).replace(u"DatType=GWS"_s, u"DatType="_s + longValue),
         LocalizedStringFmt(6852, {longValue})},
        {JobTextOf(csv).replace(u"ImpDatFile="_s, u"ImpDatFile="_s + longValue), QString()},
        {JobTextOf(csv).replace(u"DatType=GWS\r\n"_s, QString()), LocalizedStringFmt(6852, {QString()})},
        {JobTextOf(csv, u"[ParameterLink]\nWL=1e999*Level\n"_s),
         u"WL=1e999*Level: "_s + LocalizedString(7038)},
    };
    for (const TCase& c : cases) {
        auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
        TWClass_Database* target = database.get();
        QStringList errors;
        job->InitializeFromParams(target, c.Text, errors);
        ASSERT_EQ(errors.size(), 1);
        if (!c.Expected.isEmpty())
            EXPECT_EQ(errors.first(), c.Expected);
        else
            EXPECT_TRUE(errors.first().startsWith(LocalizedStringFmt(3692, {QString()}).left(4)));
    }
    EXPECT_EQ(StoredRecords(*database), QStringList());
}

TEST_P(JobText, ADamagedStoredJobIsRefusedWithItsTextAndTheJobStays)
{
    OPEN_IMPORT_DATABASE(database);
    auto job = NewJob({u"WL=Level"_s});
    const QString file = FDir.filePath(u"job.cfg"_s);
    job->SaveBorlexClassToFile(file);
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    QByteArray bytes = stored.readAll();
    stored.close();
    const TJobTextFiles files(FDir.path());
    const QString damaged = files.Write(u"damaged.cfg"_s, bytes.left(bytes.size() - 7));
    auto loaded = NewJob({u"TEMP=Temp"_s});
    const QByteArray before = loaded->SaveToBytes();
    try {
        loaded->LoadBorlexClassFromFile(damaged, true);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_NE(e.WDError(), 0);
        EXPECT_FALSE(e.Errors().isEmpty());
    }
    EXPECT_EQ(loaded->SaveToBytes(), before);
}

// The damaged stored jobs of the stream corpus (after its first byte, the string format of the
// corpus check) are refused with their error, and the job that was to take them stays.
TEST(StoredJobs, DamagedFilesAreRefusedAndTheJobStays)
{
    QTemporaryDir folder;
    const TJobTextFiles files(folder.path());
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const QString& name : corpus.entryList({u"mesimport_job_*.bin"_s}, QDir::Files)) {
        QFile source(corpus.filePath(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QString file = files.Write(name, source.readAll().mid(1));
        auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
        job->ParameterLink()->SetDataTypeDesc(u"KEEP"_s);
        const QByteArray before = job->SaveToBytes();
        EXPECT_THROW(job->LoadBorlexClassFromFile(file, true), EBorlexError) << name.toStdString();
        EXPECT_EQ(job->SaveToBytes(), before) << name.toStdString();
    }
}

TEST(JobTextFiles, AreReadByTheirByteOrderMarkElseInTheLegacyCodePage)
{
    QTemporaryDir folder;
    const TJobTextFiles files(folder.path());
    const QString expected = u"[Params]\r\nMissingSmpName=Me\u00DFstelle\r\n"_s;
    EXPECT_EQ(TWClass_GMesImport::LoadJobText(files.Write(u"utf8.txt"_s, "\xEF\xBB\xBF" + expected.toUtf8())),
              expected);
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : expected) {
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    EXPECT_EQ(TWClass_GMesImport::LoadJobText(files.Write(u"utf16.txt"_s, utf16)), expected);
    EXPECT_EQ(TWClass_GMesImport::LoadJobText(files.Write(u"legacy.txt"_s, expected.toLatin1())), expected);
}

INSTANTIATE_IMPORT_TESTS(JobText);

} // namespace MeasurementImportTest
