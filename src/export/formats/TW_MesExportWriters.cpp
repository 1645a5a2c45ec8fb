#include "export/formats/TW_MesExportWriters.h"

#include "commands/TW_MessageDialogs.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TSafeFileWriter.h"
#include "graphics/documents/editing/TExcelAdapter.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWMesExportWritersDetail {

constexpr uint16_t TextSheet = 8368;
constexpr uint16_t TextTableExists = 7650;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextBoreholeName = 1360;
// "The table name %s is not valid."
constexpr uint16_t TextInvalidTableName = 11900;
// "The database %s could not be written: %s"
constexpr uint16_t TextDatabaseWriteFailed = 11901;

const QString ConnectionName = u"MDBEXPORT"_s;
constexpr int32_t MaxSheetName = 31;

QStringList FieldNames(const TWClass_Table& table)
{
    QStringList names;
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    for (qsizetype f = 0; f < fields->Count(); ++f)
        names.append(fields->GetFieldName(f));
    return names;
}

// Appends the records of the source to the target, value by field name.
void AppendByName(TWClass_Table& target, const TWClass_Table& source)
{
    const TWClass_FieldDefs* targetFields = target.TableStructure()->FieldDefs();
    const TWClass_FieldDefs* sourceFields = source.TableStructure()->FieldDefs();
    QList<qsizetype> map;
    for (qsizetype f = 0; f < targetFields->Count(); ++f)
        map.append(sourceFields->FindFieldIndex(targetFields->GetFieldName(f)));
    for (int32_t r = 0; r < source.RecordCount(); ++r) {
        const TWClass_Record* from = source.GetRecord(r);
        TWClass_Record* to = target.AppendRecord();
        for (qsizetype f = 0; f < map.size(); ++f)
            if (map[f] >= 0)
                to->SetValue(f, from->GetValue(map[f]));
    }
}

// ---- Excel workbook ----------------------------------------------------------------------------

class TExcelWriter : public TMesExportWriter
{
public:
    TExcelWriter(const TWClass_PublicationMethodExportMES& method) : FMethod(method),
        FOptions(*method.ExportOptions_Excel())
    {
        FBook.SetSheetName(LocalizedString(TextSheet).replace(u"%d"_s, u"1"_s));
    }

    bool Begin(int32_t pointCount) override
    {
        FSeveral = pointCount > 1;
        return true;
    }

    bool WithVisName() const override { return FMethod.ExportVisName(); }

    void WritePoint(const QString& visName, TWClass_Table& table) override
    {
        const auto header = FOptions.HeaderType();
        if (FSeveral && FOptions.MesPointWorkSheets()) {
            FBook.ActivateSheet(FWritten);
            FBook.SetSheetName(UniqueSheetName(visName, FWritten));
            FBook.SetNextRow(0);
            FBook.WriteTable(table, header, FMethod.UnitSystem());
            FBook.AutoFitColumns();
        } else {
            FBook.WriteTable(table, FWritten == 0 ? header : TWClass_Table::meh_None, FMethod.UnitSystem());
        }
        ++FWritten;
    }

    void Finish(bool cancelled) override
    {
        if (cancelled)
            return;
        if (!(FSeveral && FOptions.MesPointWorkSheets()))
            FBook.AutoFitColumns();
        FBook.SaveToFile(FOptions.OutFileName());
        if (FOptions.StartExcel())
            TExcelAdapter::OpenFile(FOptions.OutFileName());
    }

private:
    // The point's display name as the sheet shows it; a name another sheet has gets " (2)", " (3)",
    // ... within the 31 characters, an empty one the sheet's number.
    QString UniqueSheetName(const QString& visName, int32_t sheet) const
    {
        QString base = visName;
        for (QChar& c : base)
            if (QStringView(u"/\\[]*?:").contains(c))
                c = u' ';
        base = base.left(MaxSheetName);
        if (base.trimmed().isEmpty())
            return LocalizedString(TextSheet).replace(u"%d"_s, QString::number(sheet + 1));
        const auto taken = [&](const QString& name) {
            for (int32_t s = 0; s < sheet; ++s)
                if (FBook.SheetName(s).compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        QString name = base;
        for (int32_t n = 2; taken(name); ++n) {
            const QString suffix = u" ("_s + QString::number(n) + u')';
            name = base.left(MaxSheetName - suffix.size()) + suffix;
        }
        return name;
    }

    const TWClass_PublicationMethodExportMES& FMethod;
    const TWClass_ExportOptions_Excel& FOptions;
    TExcelAdapter FBook;
    bool FSeveral = false;
    int32_t FWritten = 0;
};

// ---- Database table (an SQLite file) ------------------------------------------------------------

// The name as an SQL identifier: in double quotes, inner quotes doubled.
QString QuotedIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

class TDatabaseWriter : public TMesExportWriter
{
public:
    TDatabaseWriter(const TWClass_PublicationMethodExportMES& method) : FMethod(method),
        FOptions(*method.ExportOptions_Access())
    {
    }

    ~TDatabaseWriter() override { Close(); }

    bool Begin(int32_t /*pointCount*/) override
    {
        const QString tableName = FOptions.Tablename().trimmed();
        // The name goes into the statements as a quoted identifier; a name the file format keeps
        // for itself or holding a NUL never does.
        if (tableName.isEmpty() || tableName.contains(QChar(0)) ||
            tableName.startsWith(u"sqlite_"_s, Qt::CaseInsensitive))
            throw EBorlexError::CreateResFmt(TextInvalidTableName, {TWVariant(FOptions.Tablename())});
        FTable = QuotedIdentifier(tableName);
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, ConnectionName);
            database.setDatabaseName(FOptions.OutFileName());
            FOpen = true;
            if (!database.open())
                Fail(database.lastError().text());
        }
        bool exists = false;
        {
            const QSqlDatabase database = QSqlDatabase::database(ConnectionName, false);
            for (const QString& name : database.tables())
                exists = exists || name.compare(tableName, Qt::CaseInsensitive) == 0;
        }
        if (!exists)
            return true;
        if (MessageDialogResFmt(TextTableExists, {TWVariant(tableName)}, TextConfirmation, {mbYes, mbNo}, mbNo,
                                mtConfirmation) != mrYes) {
            Close();
            return false;
        }
        QSqlDatabase database = QSqlDatabase::database(ConnectionName, false);
        Exec(database, u"DROP TABLE "_s + FTable, {});
        return true;
    }

    bool WithVisName() const override { return FMethod.ExportVisName(); }

    void WritePoint(const QString& /*visName*/, TWClass_Table& table) override
    {
        QSqlDatabase database = QSqlDatabase::database(ConnectionName, false);
        if (FFields.isEmpty()) {
            const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
            QStringList columns;
            for (qsizetype f = 0; f < fields->Count(); ++f) {
                FFields.append(fields->GetFieldName(f));
                FNumeric.append(fields->FieldDef(f)->FieldTypeNumeric());
                columns.append(QuotedIdentifier(FFields.last()) + (FNumeric.last() ? u" REAL"_s : u" TEXT"_s));
            }
            Exec(database, u"CREATE TABLE "_s + FTable + u" ("_s + columns.join(u", "_s) + u')', {});
        }
        const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
        QList<qsizetype> map;
        QStringList quoted;
        for (const QString& name : FFields) {
            map.append(fields->FindFieldIndex(name));
            quoted.append(QuotedIdentifier(name));
        }
        const QString insert = u"INSERT INTO "_s + FTable + u" ("_s + quoted.join(u", "_s) + u") VALUES ("_s +
                               QStringList(FFields.size(), u"?"_s).join(u", "_s) + u')';
        // The rows of one point are one unit of work.
        if (!database.transaction())
            Fail(database.lastError().text());
        try {
            QSqlQuery query(database);
            if (!query.prepare(insert))
                Fail(query.lastError().text());
            for (int32_t r = 0; r < table.RecordCount(); ++r) {
                const TWClass_Record* record = table.GetRecord(r);
                for (qsizetype f = 0; f < map.size(); ++f) {
                    const QString value = map[f] >= 0 ? record->GetValue(map[f]) : QString();
                    bool isNumber = false;
                    const double number = value.toDouble(&isNumber);
                    if (value.isEmpty())
                        query.bindValue(int(f), QVariant());
                    else if (FNumeric[f] && isNumber)
                        query.bindValue(int(f), number);
                    else
                        query.bindValue(int(f), value);
                }
                if (!query.exec())
                    Fail(query.lastError().text());
            }
            if (!database.commit())
                Fail(database.lastError().text());
        } catch (...) {
            database.rollback();
            throw;
        }
    }

    void Finish(bool /*cancelled*/) override { Close(); }

private:
    void Exec(QSqlDatabase& database, const QString& sql, const QVariantList& values)
    {
        QSqlQuery query(database);
        if (!query.prepare(sql))
            Fail(query.lastError().text());
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(int(i), values[i]);
        if (!query.exec())
            Fail(query.lastError().text());
    }

    // The connection closes with the writer, once the statements of the failed step are gone.
    [[noreturn]] void Fail(const QString& reason)
    {
        const QString fileName = FOptions.OutFileName();
        throw EBorlexError::CreateResFmt(TextDatabaseWriteFailed, {TWVariant(fileName), TWVariant(reason)});
    }

    void Close()
    {
        if (!FOpen)
            return;
        FOpen = false;
        {
            QSqlDatabase database = QSqlDatabase::database(ConnectionName, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(ConnectionName);
    }

    const TWClass_PublicationMethodExportMES& FMethod;
    const TWClass_ExportOptions_Access& FOptions;
    QString FTable;
    QStringList FFields;
    QList<bool> FNumeric;
    bool FOpen = false;
};

// ---- Delimited text -----------------------------------------------------------------------------

class TCSVWriter : public TMesExportWriter
{
public:
    TCSVWriter(const TWClass_PublicationMethodExportMES& method) : FMethod(method),
        FOptions(*method.ExportOptions_CSV())
    {
    }

    bool Begin(int32_t /*pointCount*/) override { return true; }
    bool WithVisName() const override { return FMethod.ExportVisName(); }

    void WritePoint(const QString& /*visName*/, TWClass_Table& table) override
    {
        if (!FAll) {
            FAll = TW_Borlex::CreateRoot<TWClass_Table>();
            FAll->TableStructure()->AssignClass(table.TableStructure());
        }
        AppendByName(*FAll, table);
    }

    void Finish(bool cancelled) override
    {
        if (cancelled)
            return;
        if (!FAll)
            FAll = TW_Borlex::CreateRoot<TWClass_Table>();
        // A run without data writes a file without lines.
        if (FAll->RecordCount() == 0)
            TSafeFileWriter::WriteFile(FOptions.OutFileName(), QByteArray());
        else
            FAll->SaveToSimpleCSV(FOptions.OutFileName(), FOptions.HeaderType(), FMethod.UnitSystem());
    }

private:
    const TWClass_PublicationMethodExportMES& FMethod;
    const TWClass_ExportOptions_CSV& FOptions;
    std::unique_ptr<TWClass_Table> FAll;
};

// ---- GMS borehole text --------------------------------------------------------------------------

class TGMSWriter : public TMesExportWriter
{
public:
    TGMSWriter(const TWClass_PublicationMethodExportMES& method) : FMethod(method),
        FOptions(*method.ExportOptions_GMS())
    {
        if (const TWClass_MeasurementDataType* selection = method.ParameterSelection()) {
            auto parameters = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
            selection->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*parameters, dtfltp_ParametersOnly);
            for (qsizetype f = 0; f < parameters->Count(); ++f)
                FParameters.append(parameters->GetFieldName(f));
        }
    }

    bool Begin(int32_t /*pointCount*/) override { return true; }
    bool WithVisName() const override { return false; }

    void WritePoint(const QString& /*visName*/, TWClass_Table& table) override
    {
        if (!FTarget) {
            FTarget = TW_Borlex::CreateRoot<TWClass_Table>();
            TWClass_FieldDefs& fields = *FTarget->TableStructure()->FieldDefs();
            fields.AddField(LocalizedString(TextBoreholeName), u"C"_s, 0, 255);
            for (const QString& name : QStringList{u"X"_s, u"Y"_s, u"Z"_s} + FParameters)
                fields.AddField(name, u"N"_s, 5, 15);
        }
        // The filter depths become elevations.
        const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
        const qsizetype ground = fields->FindFieldIndex(u"ZCOORDB"_s);
        const qsizetype top = fields->FindFieldIndex(u"INVZBEG"_s);
        const qsizetype bottom = fields->FindFieldIndex(u"INVZEND"_s);
        if (ground >= 0 && top >= 0 && bottom >= 0)
            for (int32_t r = 0; r < table.RecordCount(); ++r) {
                TWClass_Record* record = table.GetRecord(r);
                // Without a ground elevation the depths stay depths: 0 would give wrong elevations.
                bool hasZ = false;
                const double z = record->GetValueReal(ground, hasZ);
                if (!hasZ)
                    continue;
                for (qsizetype depth : {top, bottom}) {
                    bool ok = false;
                    const double value = record->GetValueReal(depth, ok);
                    if (ok)
                        record->SetValue(depth, QString::number(z - value, 'g', 12));
                }
            }
        TWClass_ExportOptions_GMS::GMSExportCSV(table, FParameters, *FTarget);
    }

    void Finish(bool cancelled) override
    {
        if (cancelled)
            return;
        QStringList lines;
        if (FTarget) {
            // Descending by name, then by elevation.
            struct TRow
            {
                QString Name;
                double Z;
                QStringList Values;
            };
            std::vector<TRow> rows;
            const qsizetype columns = FTarget->TableStructure()->FieldDefs()->Count();
            for (int32_t r = 0; r < FTarget->RecordCount(); ++r) {
                const TWClass_Record* record = FTarget->GetRecord(r);
                TRow row{record->GetValue(0), record->GetValue(3).toDouble(), {}};
                for (qsizetype c = 0; c < columns; ++c)
                    row.Values.append(record->GetValue(c));
                rows.push_back(std::move(row));
            }
            std::stable_sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) {
                return a.Name != b.Name ? a.Name > b.Name : a.Z > b.Z;
            });
            auto sorted = TW_Borlex::CreateRoot<TWClass_Table>();
            sorted->TableStructure()->AssignClass(FTarget->TableStructure());
            for (const TRow& row : rows) {
                TWClass_Record* record = sorted->AppendRecord();
                for (qsizetype c = 0; c < row.Values.size(); ++c)
                    record->SetValue(c, row.Values[c]);
            }
            sorted->CreateASCII(lines, u',', TWClass_Table::meh_Shortname, QString());
        }
        TSafeFileWriter::WriteFile(FOptions.OutFileName(),
                                   lines.isEmpty() ? QByteArray() : (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    }

private:
    const TWClass_PublicationMethodExportMES& FMethod;
    const TWClass_ExportOptions_GMS& FOptions;
    QStringList FParameters;
    std::unique_ptr<TWClass_Table> FTarget;
};

} // namespace TWMesExportWritersDetail

using namespace TWMesExportWritersDetail;

std::unique_ptr<TMesExportWriter> TMesExportWriter::Create(const TWClass_PublicationMethodExportMES& method,
                                                           const TWClass_MeasurementDataType& /*dataType*/)
{
    switch (method.OutputFormat()) {
    case meff_Access:
        return std::make_unique<TDatabaseWriter>(method);
    case meff_CSV:
        return std::make_unique<TCSVWriter>(method);
    case meff_GMS:
        return std::make_unique<TGMSWriter>(method);
    case meff_Excel:
    default:
        return std::make_unique<TExcelWriter>(method);
    }
}
