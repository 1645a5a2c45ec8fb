// The data-sequence import: a new object per file, and the objects of a group paired with the files
// their link field names, on SQLite and PostgreSQL.
#include "../../objects/ObjectLifeCycleSupport.h"

#include "import/commands/TW_QueryMethod_ImportDataSequences.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "querymodel/TW_WQQuery.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSequenceImportTest {

using ObjectLifeCycle::Project;

// The test borehole gains a sounding register and its data table.
QStringList AddSequences(TWClass_ObjectTypeDefinitions& definitions)
{
    AddObjectTestTable(definitions, ObjectLifeCycle::ObjectType, u"SREG"_s, 10, u"SNDREG"_s, QString(),
                       {u"PARDESC"_s});
    AddObjectTestTable(definitions, ObjectLifeCycle::ObjectType, u"SDATA"_s, 11, u"SNDDATA"_s, QString(), {});
    // The check follows both additions, so it sees the type with its register and its data table.
    definitions.CheckObjectTypeStructures();
    return {};
}

// Runs the import against a project database. FFilter describes the layout of the test files, and
// Stored reads back what the import left behind.
class DataSequenceImport : public ObjectLifeCycle::TObjectLifeCycleTest
{
protected:
    void SetUp() override
    {
        // Depth in column 1, the series "qc" in column 2.
        FFilter->SetDescriptor(u"SONDUSER"_s);
        FFilter->SetDepthColumn(1);
        // The test files have no heading row: the first row of A12.txt, at depth 0.10, is expected
        // among the stored points.
        FFilter->SetDataStart(2);
        FFilter->SetDecimalDelimiter(u"."_s);
        FFilter->SetSeriesCount(1);
        FFilter->SetSeriesName(0, u"qc"_s);
        // The decimals shape the stored values, so 1.5 comes back as 1.50 and 3 as 3.00. Depths
        // don't follow them: 0.10 comes back as 0.1.
        FFilter->SetSeriesDecimals(0, 2);
        FFilter->ImportDataSeqMode = idsqm_OverwriteExisting;
    }

    // The file closes as it goes out of scope, so the bytes are written before an import opens the
    // path. A failed open is recorded with EXPECT, as ASSERT can't be used in a function that
    // returns a value.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // "LONGNAME|SHORTNAME|depth:value ..." of the stored object's series "qc".
    QString Stored(TWClass_Database& database, int32_t objectID)
    {
        // Loading into a new object shows the state of the database, not that of an object used by
        // the import.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        TObjectDatabaseAccess(*database.WDODatabase(), &database).OBJECT_LoadData(*object, Project, objectID);
        QStringList points;
        const TWClass_Table* table = object->DATASEQ_FindTableByName(u"qc"_s);
        // Without the series there is no table and the loop doesn't run. The text then ends at its
        // second bar, as in "Borehole 8|B8|".
        for (int32_t i = 0; table && i < table->RecordCount(); ++i)
            points.append(table->GetRecord(i)->GetValue(3) + u':' + table->GetRecord(i)->GetValue(4));
        return object->GENDATA_GetLongName() + u'|' + object->GENDATA_GetShortName() + u'|' + points.join(u' ');
    }

    std::unique_ptr<TWClass_DataSeqImportFilter> FFilter = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();
};

TEST_P(DataSequenceImport, EachFileBecomesAnObjectNamedAfterIt)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup, 0, &AddSequences);
    // Five characters more than a name keeps: the long and the short name are both expected as the
    // first 40.
    const QString longName = QString(45, u'L');
    const QStringList files{WriteFile(u"A12.txt"_s, "0.10 1.5\r\n0.20 2.25\r\n"),
                            WriteFile(longName + u".txt"_s, "1.00 3\r\n")};
    auto group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    group->SetQueryResultType(TWQ_QueryResultType::wqqrt_loc);
    group->SetQueryExecuteType(TWQ_QueryExecuteType::wqqet_group);
    TWClass_QueryMethod_ImportDataSequences method(database);
    method.ExecuteImportNewObjects(*group, 1, *FFilter, ObjectLifeCycle::ObjectType, Project, files);
    ASSERT_EQ(group->ObjectCount(), 2);
    EXPECT_EQ(Stored(database, 1).toStdString(), "A12|A12|0.1:1.50 0.2:2.25");
    EXPECT_EQ(Stored(database, 2).toStdString(), QString(longName.left(40) + u'|' + longName.left(40) + u"|1:3.00"_s).toStdString());
    // The folder and the last suffix are removed; an earlier dot belongs to the name.
    EXPECT_EQ(TWClass_QueryMethod_ImportDataSequences::ObjectNameOfFile(u"/x/a.b.csv"_s), u"a.b"_s);
}

TEST_P(DataSequenceImport, ObjectsFindTheirFileByTheLinkFieldIgnoringCase)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup, 0, &AddSequences);
    // The full test data give object 8 the short name B8, which it keeps here and which matches no
    // file.
    for (const int32_t id : {7, 8, 9})
        ObjectLifeCycle::StoreFullObject(Access(), id);
    // Objects 7 and 9 name the same file, object 8 none of the files.
    Access().OBJECT_ReplaceObjectGeneralData(Project, 7, {u"SHORTNAME=A12"_s});
    Access().OBJECT_ReplaceObjectGeneralData(Project, 9, {u"SHORTNAME=a12"_s});
    auto group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    group->SetQueryResultType(TWQ_QueryResultType::wqqrt_loc);
    group->SetQueryExecuteType(TWQ_QueryExecuteType::wqqet_group);
    for (const int32_t id : {7, 8, 9})
        database.QUERY_CheckAddGroupLocationObject(*group, Project, u"Borehole "_s + QString::number(id), id);
    const QStringList files{WriteFile(u"A12.txt"_s, "0.10 1.5\r\n"), WriteFile(u"other.txt"_s, "0.10 9\r\n")};
    TWClass_QueryMethod_ImportDataSequences method(database);

    // The check run lists the pairs and writes nothing.
    QStringList protocol;
    // A null filter makes this the check run. The protocol has three blocks divided by a line of
    // underscores: the pairs, the objects without a file and the files without an object.
    method.ExecuteUpdateObjects(*group, u"SHORTNAME"_s, protocol, nullptr, files);
    const QString line(60, u'_');
    const QStringList expected{LocalizedStringColon(4076),
                               QString(),
                               u"Borehole 7; SHORTNAME: A12"_s,
                               u"Borehole 9; SHORTNAME: a12"_s,
                               QString(),
                               line,
                               QString(),
                               LocalizedStringColon(4091),
                               QString(),
                               u"Borehole 8; SHORTNAME: B8"_s,
                               QString(),
                               line,
                               QString(),
                               LocalizedStringColon(4093),
                               QString(),
                               u"other.txt"_s};
    EXPECT_EQ(protocol.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_EQ(Stored(database, 7).toStdString(), "Borehole 7|A12|");

    // A12.CSV fits A12 and a12 as well.
    protocol.clear();
    // This file is never written, so pairing goes by the path alone, and neither the suffix nor
    // the case counts. The pairs start at index 2, after the heading and an empty line.
    method.ExecuteUpdateObjects(*group, u"SHORTNAME"_s, protocol, nullptr, {FDir.filePath(u"A12.CSV"_s)});
    EXPECT_EQ(protocol.mid(2, 2), (QStringList{u"Borehole 7; SHORTNAME: A12"_s, u"Borehole 9; SHORTNAME: a12"_s}));

    protocol.clear();
    // With a filter the same pairs are imported. One file may serve several objects: 7 and 9 both
    // receive 0.1:1.50, while 8 stays without points.
    method.ExecuteUpdateObjects(*group, u"SHORTNAME"_s, protocol, FFilter.get(), files);
    // The protocol has to equal that of the check run, so the check is a true forecast of the
    // import.
    EXPECT_EQ(protocol.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_EQ(Stored(database, 7).toStdString(), "Borehole 7|A12|0.1:1.50");
    EXPECT_EQ(Stored(database, 8).toStdString(), "Borehole 8|B8|");
    EXPECT_EQ(Stored(database, 9).toStdString(), "Borehole 9|a12|0.1:1.50");
}

// TEST_P bodies run only through an instantiation, which supplies the backend as their parameter.
BORLEX_INSTANTIATE_BACKEND_TESTS(DataSequenceImport);

} // namespace DataSequenceImportTest
