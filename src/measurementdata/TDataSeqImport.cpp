/*
 * Imports data sequences from text files into the tables of a TWClass_BorlexObject and
 * recalculates the ROST ratio curves for another base line. DATASEQ_Import chooses between the
 * ROST path and the column path, which also covers UniPlot files. Each path reads and parses its
 * input and checks the target names before it creates or empties a table, so a bad file or a
 * refused name leaves the sequences alone. The column path keeps its state in the series of the
 * filter: DATASEQ_PrepareImport sets table, skip flag and record number there, and WriteSeries
 * uses them. FinishImport then brings the object up to date.
 */
#include "measurementdata/TDataSeqImport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/TDataSeqImportReader.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportSerie.h"
#include "measurements/TW_DataSeqImportSeries.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TDataSeqImportDetail {

// The lines of an import file; 1686 when it cannot be read.
QStringList ReadImportLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(1686, {fileName});
    const QByteArray bytes = file.readAll();
    // readAll() returns an empty array on failure too, so only the error state tells a failed read
    // from an empty file.
    if (file.error() != QFileDevice::NoError)
        throw EBorlexError::CreateResFmt(1686, {fileName});
    return TDataSeqImportReader::SplitImportText(bytes);
}

// A companion of a ROST file: the same name with another extension, upper or lower case.
QString RostCompanion(const QString& fileName, const QString& extension)
{
    const QFileInfo info(fileName);
    // Only the last extension is dropped: "a.b.txt" with ".PST" gives "a.b.PST".
    const QString base = info.path() + u'/' + info.completeBaseName();
    const QString upper = base + extension.toUpper();
    if (QFileInfo::exists(upper))
        return upper;
    const QString lower = base + extension.toLower();
    // If neither spelling exists, the upper case name is returned, and the read that follows fails
    // with that name in its message.
    return QFileInfo::exists(lower) ? lower : upper;
}

void EmptyTable(TWClass_Table& table)
{
    // Deletes from the end so that no remaining record changes its index. The loop ends only
    // because each deletion lowers RecordCount().
    while (table.RecordCount() > 0)
        table.DeleteRecord(table.RecordCount() - 1);
}

// Appends (depth, value) records with running record ids.
void AppendRecords(TWClass_Table& table, const std::vector<std::pair<QString, QString>>& records)
{
    const int32_t id = TWClass_BorlexObject::TTABS_GetTempTabID(table.Descriptor());
    for (const auto& [depth, value] : records) {
        TWClass_Record* record = table.AppendObjectRecord(false);
        // Fields 1 to 4 hold the record number, the table id, the depth and the value, as in
        // WriteSeries. The number is read after the append, so the new record is counted.
        record->SetValueInt(1, table.RecordCount());
        record->SetValueInt(2, id);
        record->SetValue(3, depth);
        record->SetValue(4, value);
        record->SetRecordState(trst_update);
    }
}

// Needs DATASEQ_PrepareImport to have run, which sets the table, the skip flag and the first
// record number of each series it imports.
void WriteSeries(TWClass_DataSeqImportFilter& filter, const TDataSeqImportReader& reader)
{
    TWClass_DataSeqImportSeries& series = *filter.ImportSeries();
    for (qsizetype i = 0; i < series.Count(); ++i) {
        TWClass_DataSeqImportSerie& serie = *series.Serie(i);
        if (serie.SkipImport || !serie.DataTable)
            continue;
        TWClass_Table& table = *serie.DataTable;
        const int32_t id = TWClass_BorlexObject::TTABS_GetTempTabID(table.Descriptor());
        // Reader and filter share the series index, so a skipped series still keeps its place.
        for (const TDataSeqImportRecord& imported : reader.Records(i)) {
            TWClass_Record* record = table.AppendObjectRecord(false);
            // The counter holds the next number, not the number of records: it starts at 1, and
            // after three records numbered 1, 2 and 3 it stands at 4.
            record->SetValueInt(1, serie.RecordCount++);
            record->SetValueInt(2, id);
            record->SetValue(3, imported.DepthText);
            record->SetValue(4, imported.ValueText);
            record->SetRecordState(trst_update);
        }
    }
}

void FinishImport(TWClass_BorlexObject& object, bool deleteEmpty)
{
    // Empty tables are removed first, so the update and the calculation work on the tables that
    // remain.
    if (deleteEmpty)
        object.DATASEQ_DeleteEmptySndTables();
    ProgressAction_SetActionTxtInc(LocalizedString(2080));
    object.DATASEQ_UpdatedTempTables();
    object.TABLES_CalculateUpdated();
}

// The target names of the series and whether their mode refuses existing ones; nothing changes.
void CheckTargets(TWClass_BorlexObject& object, TWClass_DataSeqImportFilter& filter)
{
    TWClass_DataSeqImportSeries& series = *filter.ImportSeries();
    if (filter.ImportDataSeqMode == idsqm_UpdateCurrent) {
        // DATASEQ_PrepareImport takes Serie(0) without asking, so the filter gets a series here if
        // it has none.
        if (series.Count() == 0)
            series.AddSerie();
        if (!object.DATASEQ_GetTable(filter.ImportCurrentDesc))
            throw EBorlexError::CreateStr(u"internal Error: 5158/191109"_s);
        return;
    }
    // Collects the existing names before throwing, so that one message lists them all. Modes other
    // than idsqm_ErrorWhenExisting pass here and are settled in DATASEQ_PrepareImport.
    QStringList existing;
    for (qsizetype i = 0; i < series.Count(); ++i) {
        const QString name = filter.BuildSeriesName(*series.Serie(i));
        if (object.DATASEQ_IsRegistered(name))
            existing.append(name);
    }
    if (!existing.isEmpty() && filter.ImportDataSeqMode == idsqm_ErrorWhenExisting)
        throw EBorlexError::CreateResFmt(5601, {existing.join(u',')});
}

} // namespace TDataSeqImportDetail

using namespace TDataSeqImportDetail;

int TDataSeqImport::DepthDecimals(const TWClass_BorlexObject& object)
{
    const TWClass_TableStructure* data = object.TABLES_FindStructure(uint16_t(11));
    // Field 3 is the depth. It is asked for only if more than three fields are defined; with three
    // or fewer, or without the structure, 2 decimals are used.
    return data && data->FieldDefs()->Count() > 3 ? data->FieldDefs()->GetDisplayDecimals(3) : 2;
}

void TDataSeqImport::DATASEQ_Import(TWClass_BorlexObject& object, TWClass_DataSeqImportFilter& filter)
{
    if (filter.Descriptor().compare(QString::fromUtf16(TWClass_DataSeqImportFilter::RostDescriptor),
                                    Qt::CaseInsensitive) == 0)
        DATASEQ_ImportROST(object, filter);
    else
        DATASEQ_ImportASCII(object, filter);
}

void TDataSeqImport::DATASEQ_PrepareImport(TWClass_BorlexObject& object, TWClass_DataSeqImportFilter& filter)
{
    // Checked again although DATASEQ_ImportASCII has done so, because the method can be called
    // directly and the code below relies on the outcome.
    CheckTargets(object, filter);
    TWClass_DataSeqImportSeries& series = *filter.ImportSeries();
    if (filter.ImportDataSeqMode == idsqm_UpdateCurrent) {
        TWClass_DataSeqImportSerie& first = *series.Serie(0);
        // CheckTargets has thrown if this table is missing, so it can be dereferenced without a
        // test.
        first.DataTable = object.DATASEQ_GetTable(filter.ImportCurrentDesc);
        EmptyTable(*first.DataTable);
        first.RecordCount = 1;
        first.SkipImport = false;
        // One table can take only one series: the first is imported and the others are skipped.
        for (qsizetype i = 1; i < series.Count(); ++i)
            series.Serie(i)->SkipImport = true;
        return;
    }
    for (qsizetype i = 0; i < series.Count(); ++i) {
        TWClass_DataSeqImportSerie& serie = *series.Serie(i);
        const QString name = filter.BuildSeriesName(serie);
        serie.SkipImport = false;
        QString descriptor;
        // Also fills the descriptor, which the registry record and the UniPlot description need
        // further down.
        if (object.DATASEQ_IsRegistered(name, descriptor)) {
            serie.DataTable = object.DATASEQ_TableNeeded(name);
            if (filter.ImportDataSeqMode == idsqm_OverwriteExisting && serie.DataTable) {
                EmptyTable(*serie.DataTable);
                // Marks the registry record as changed too, since the sequence behind it gets new
                // contents.
                if (TWClass_Record* registry = object.DATASEQ_ReturnSndRegRecord(descriptor))
                    registry->SetRecordState(trst_update);
            } else {
                // Existing data stay untouched when the mode does not overwrite or no table could
                // be had.
                serie.SkipImport = true;
            }
        } else {
            serie.DataTable = object.DATASEQ_CreateNew(name);
            descriptor = serie.DataTable ? serie.DataTable->Descriptor() : QString();
        }
        // Numbering starts at 1 for WriteSeries, also in a table that was just emptied.
        serie.RecordCount = 1;
        // A skipped series keeps the description it has, because its data are not replaced either.
        if (filter.IsUniPlot() && !serie.SkipImport && !descriptor.isEmpty())
            object.DATASEQ_SetUniplotParamDescription(descriptor, serie.UniplotParamDescription);
    }
}

void TDataSeqImport::DATASEQ_ImportASCII(TWClass_BorlexObject& object, TWClass_DataSeqImportFilter& filter)
{
    try {
        if (filter.IsUniPlot()) {
            // UniPlot files are read with a filter of their own. The caller's filter supplies only
            // the file name, the name prefix, the mode and the current table.
            auto uniplot = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();
            uniplot->SetDescriptor(QString::fromUtf16(TWClass_DataSeqImportFilter::UniPlotDescriptor));
            uniplot->SetDisplayName(LocalizedString(9140));
            uniplot->PrepareBasicUniplot();
            uniplot->ImportFileName = filter.ImportFileName;
            uniplot->AlternatDecChar = u',';
            uniplot->UsedReduction = 1;
            try {
                const QStringList lines = ReadImportLines(filter.ImportFileName);
                TDataSeqImportReader reader(*uniplot, DepthDecimals(object));
                // Without a usable header the import ends before a table is touched, and no error
                // is raised.
                if (!reader.ReadUniplotHeader(lines, filter.ImportFileName))
                    return;
                uniplot->SeriesNamePrefix = filter.SeriesNamePrefix;
                uniplot->ImportDataSeqMode = filter.ImportDataSeqMode;
                uniplot->ImportCurrentDesc = filter.ImportCurrentDesc;
                // Mode and target must have been copied by now, because the check and the
                // preparation read them from this filter.
                CheckTargets(object, *uniplot);
                reader.ReadUniplotData(lines);
                DATASEQ_PrepareImport(object, *uniplot);
                WriteSeries(*uniplot, reader);
                FinishImport(object, true);
            } catch (const EBorlexError& error) {
                // This error is caught once more by the outer handler, so a UniPlot failure is
                // wrapped with 1686 first and then with 2082.
                throw EBorlexError::CreateEResFmt(error, {filter.ImportFileName}, 1686);
            }
            return;
        }
        const QStringList lines = ReadImportLines(filter.ImportFileName);
        TDataSeqImportReader reader(filter, DepthDecimals(object));
        // Runs before the test for an empty file, so a refused target is reported even if there is
        // nothing to import.
        CheckTargets(object, filter);
        // An empty file imports nothing and leaves the sequences as they were.
        if (lines.isEmpty())
            return;
        reader.ReadColumnLines(
            lines, QFileInfo(filter.ImportFileName).suffix().compare(u"csv"_s, Qt::CaseInsensitive) == 0);
        // Comes after the parsing on purpose of order: this step empties tables, and a file that
        // cannot be parsed has thrown by then.
        DATASEQ_PrepareImport(object, filter);
        WriteSeries(filter, reader);
        // With idsqm_ErrorWhenExisting the targets are new, and those left without records are
        // removed. In the other modes this clean-up is left out, so an existing sequence stays
        // even if it received no records.
        FinishImport(object, filter.ImportDataSeqMode == idsqm_ErrorWhenExisting);
    } catch (const EBorlexError& error) {
        throw EBorlexError::CreateEResFmt(error, {filter.ImportFileName}, 2082);
    }
}

void TDataSeqImport::DATASEQ_ImportROST(TWClass_BorlexObject& object, TWClass_DataSeqImportFilter& filter)
{
    // Follows the file being read, so that the handler below can name the companion that failed
    // and not just the main file.
    QString current = filter.ImportFileName;
    try {
        const QStringList mainLines = ReadImportLines(current);
        current = RostCompanion(filter.ImportFileName, u".PST"_s);
        const QStringList standard = ReadImportLines(current);
        current = RostCompanion(filter.ImportFileName, u".AVD"_s);
        const QStringList intensity = ReadImportLines(current);
        current = RostCompanion(filter.ImportFileName, u".FVD"_s);
        const QStringList spectrum = ReadImportLines(current);
        const TDataSeqRostResult result =
            TDataSeqImportReader::ReadRost(mainLines, standard, intensity, spectrum, filter.RostBaseLine);
        QStringList names{result.TotalName};
        names << result.BandNames << result.PlusName << result.MinusName;
        // All names are tested before the first table is created; otherwise a clash on a later
        // curve would leave part of the import behind.
        for (const QString& name : names)
            if (object.DATASEQ_IsRegistered(name))
                throw EBorlexError::CreateResFmt(2081, {name});
        if (TWClass_Table* total = object.DATASEQ_CreateNew(result.TotalName))
            AppendRecords(*total, result.Total);
        // Names and records of a band share the index, so their order in the result must agree.
        for (int b = 0; b < 4; ++b)
            if (TWClass_Table* band = object.DATASEQ_CreateNew(result.BandNames[b]))
                AppendRecords(*band, result.Bands[b]);
        if (TWClass_Table* plus = object.DATASEQ_CreateNew(result.PlusName))
            AppendRecords(*plus, result.Plus);
        if (TWClass_Table* minus = object.DATASEQ_CreateNew(result.MinusName))
            AppendRecords(*minus, result.Minus);
        FinishImport(object, true);
    } catch (const EBorlexError& error) {
        throw EBorlexError::CreateEResFmt(error, {current}, 1629);
    }
}

bool TDataSeqImport::DATASEQ_CanChangeRostBasis(const TWClass_BorlexObject& object)
{
    // Tests only the first band. DATASEQ_ChangeRostBasis looks for the other bands and the total
    // itself and throws 2648 if one is missing.
    return object.DATASEQ_IsRegistered(LocalizedString(9092));
}

void TDataSeqImport::DATASEQ_ChangeRostBasis(TWClass_BorlexObject& object, double newBaseLine)
{
    const TWClass_Table* bands[4] = {};
    // The order matters for the ratio below: the first two bands are subtracted and the last two
    // are added.
    const uint16_t bandTexts[4] = {9092, 9093, 9094, 9095};
    for (int b = 0; b < 4; ++b) {
        bands[b] = object.DATASEQ_FindTableByName(LocalizedString(bandTexts[b]));
        if (!bands[b])
            throw EBorlexError::CreateResFmt(2648, {LocalizedString(bandTexts[b])});
    }
    const TWClass_Table* total = object.DATASEQ_FindTableByName(LocalizedString(9097));
    if (!total)
        throw EBorlexError::CreateResFmt(2648, {LocalizedString(9097)});
    // The base line is part of the names, so each base line gets its own pair of curves, and
    // asking for an existing pair ends with 2081.
    const QString plusName = TDataSeqImportReader::RostRatioName(u'+', newBaseLine);
    const QString minusName = TDataSeqImportReader::RostRatioName(u'-', newBaseLine);
    for (const QString& name : {plusName, minusName})
        if (object.DATASEQ_IsRegistered(name))
            throw EBorlexError::CreateResFmt(2081, {name});
    std::vector<std::pair<QString, QString>> plus;
    std::vector<std::pair<QString, QString>> minus;
    for (int32_t i = 0; i < total->RecordCount(); ++i) {
        const TWClass_Record& record = *total->GetRecord(i);
        const double q = record.GetValueReal(4);
        double r = 0.0;
        // Totals below the base line give a ratio of 0. The second test prevents a division by
        // zero when the base line is 0 or negative.
        if (newBaseLine <= q && q != 0.0) {
            double value[4] = {};
            for (int b = 0; b < 4; ++b) {
                // Bands and total are matched by record index, not by depth, so they must have the
                // same record order. A band that is too short stops the calculation before a new
                // table is created.
                if (bands[b]->RecordCount() <= i)
                    throw EBorlexError::CreateRes(2649);
                value[b] = bands[b]->GetRecord(i)->GetValueReal(4);
            }
            // Bands of 10, 20, 30 and 40 with a total of 100 give (30 + 40 - 20 - 10) / 100 = 0.4,
            // so plus gets 0.4 and minus -0.4. With a base line of 150 both get 0.
            r = (value[2] + value[3] - value[1] - value[0]) / q;
        }
        // A zero ratio is replaced by a plain 0.0, because negating it would give a negative zero,
        // which can be printed with a minus sign.
        plus.emplace_back(record.GetValue(3), Ext_FloatToStrFixedDot(r == 0.0 ? 0.0 : r, 5));
        minus.emplace_back(record.GetValue(3), Ext_FloatToStrFixedDot(r == 0.0 ? 0.0 : -r, 5));
    }
    // Both lists are complete at this point, so an error in the loop above cannot leave a single
    // or half-filled curve.
    if (TWClass_Table* table = object.DATASEQ_CreateNew(plusName))
        AppendRecords(*table, plus);
    if (TWClass_Table* table = object.DATASEQ_CreateNew(minusName))
        AppendRecords(*table, minus);
}
