// Building the import table of a measurement import: one record per source row in the layout of
// the target data type, the values converted and multiplied, the measuring point resolved, an
// existing record found or not, and the states of every record and value.
#include "measurementdata/import/TW_GMesImport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TBorlexSortedIDIndexCollection.h"
#include "foundation/util/TW_Math.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportOptionsValidation.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/import/TW_StringSearchIDs.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMesValueExtensionType.h"
#include "schema/tables/TRecordMatchItems.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace TWGMesImportBuildDetail {

// The parameters follow eight leading columns. With five parameters they take positions 8 to 12,
// and BuildRecords tests a position against exactly that range to tell a parameter from a column
// such as the date or the name.
constexpr qsizetype ParameterStart = 8;
// Text length of a time stamp shown as text ("dd.mm.yyyy hh:nn:ss.zzz").
constexpr uint8_t TimeStampTextLength = 23;
// Bounds the list of measuring points handed over in one register read: 250 points are read as
// 100, 100 and 50.
constexpr qsizetype MesPointsPerRegisterRead = 100;
// From this many keys on, a measuring point's records are read whole rather than searched.
constexpr qsizetype KeysOfAWholeMesPoint = 20;

// "yyyymmdd" of a "dd.mm.yyyy" date.
QString YearMonthDay(const QString& dmy)
{
    // Cuts by fixed positions, so day and month need their leading zeros: "05.11.2023" gives
    // "20231105". In this form the text order is also the order in time.
    return dmy.mid(6, 4) + dmy.mid(3, 2) + dmy.left(2);
}

// A time stamp written in one form, whatever form it was read in; empty when it is none.
QString CanonicalTimeStamp(const QString& text)
{
    // Source texts and stored texts both pass through here before they are compared as plain text.
    // Without one common form the same moment written in two ways would not be found.
    double value = 0.0;
    if (!Ext_TryStrToDateTimeDMY(text, value))
        return QString();
    return Ext_DateTimeToStrMs(value);
}

// Leading blanks stay, as they may belong to a text value. A cell holding nothing but blanks
// becomes empty, and BuildRecords then skips it.
QString RightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// A row without any value gets neither a search key nor an import record. The import table can
// therefore be shorter than the source, and record numbers of the two must not be equated.
bool RowHasValue(const TWClass_Record& row, qsizetype columns)
{
    for (qsizetype c = 0; c < columns; ++c) {
        if (!row.GetValueEmpty(c))
            return true;
    }
    return false;
}

// Numbers are the same when they are equal as numbers ("1.50" and "1.5"); a text that is no
// number only when it is the same text.
bool SameFieldValue(const TWClass_FieldDef& field, const QString& a, const QString& b)
{
    // The number comparison applies only if the field is numeric and both texts can be read as
    // numbers. The second parse just makes sure of that for b; in every other case the texts
    // decide.
    double x = 0.0;
    double y = 0.0;
    if (field.FieldTypeNumeric() && Ext_TryStrToFloat(a, x) && Ext_TryStrToFloat(b, y))
        return Ext_FloatTextEquals(b, x);
    return a == b;
}

// Plausibility rules, read-only conditions and formulas are taken from the system's description of
// the data type, not from the one passed in. The result is null if there is no system description
// or it does not know the descriptor, so callers have to test it.
const TWClass_MeasurementDataType* SystemDataTypeOf(const TWClass_MeasurementDataType& dataType)
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    return system ? system->DATATYPE_COMPLEX_FindDataType(dataType.Descriptor()) : nullptr;
}

bool IsEmptySampleDataType(const TWClass_MeasurementDataType& dataType)
{
    return dataType.Descriptor().compare(u"$SI"_s, Qt::CaseInsensitive) == 0;
}

} // namespace TWGMesImportBuildDetail

using namespace TWGMesImportBuildDetail;

// Brings the members back to the state before a build. A position of -1 means "not there"
// throughout the build, so every position has to be reset, or a column of an earlier layout would
// be used on the new table.
void TWClass_GMesImport::ResetBuild()
{
    FNewCount = 0;
    FUpdatedCount = 0;
    FKeptCount = 0;
    FNotImportedCount = 0;
    FBuildReady = false;
    FImportData = TW_Borlex::CreateRoot<TWClass_Table>();
    FSearchIndex->Clear();
    // The measuring points remembered per source value belong to the links of one build; kept
    // longer, they would hide a changed link from RowINVID.
    FINVIDOfValue.clear();
    FDatabaseRecords.clear();
    FDatabaseRecordsIndexed = -1;
    FExtensionColumns.clear();
    FFieldINVID = FFieldINVIDMI = FFieldINVTYPE = FFieldSMPID = FFieldPARSMPID = -1;
    FFieldSMPNAME = FFieldSMPDATE = FFieldSMPTIME = -1;
    FFieldINVZBEG = FFieldINVZEND = FFieldINVNAME = -1;
    FSearchDateColumn = FSearchTimeColumn = FSearchNameColumn = FSearchIDColumn = FMesPointColumn = -1;
    FSearchPossible = false;
}

// Runs the steps of a build in a fixed order: layout, search of existing records, records,
// samples, checks, formulas, change protocol, state columns, counts. Later steps rely on field
// positions and record states set by earlier ones. FBuildReady turns true only at the very end, so
// after an early return it stays false and the import table is empty.
void TWClass_GMesImport::BuildImportData(TWClass_Database& database, const TWClass_Table* sourceTable,
                                         const TWClass_TableStructure* sampleStructure)
{
    FDatabase = &database;
    FSampleImport = sampleStructure != nullptr;
    ResetBuild();
    FSampleStructure.reset();
    if (sampleStructure) {
        // The import holds its own structure object, filled from the one passed in, and does not
        // store the caller's pointer.
        FSampleStructure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
        FSampleStructure->AssignClass(sampleStructure);
    }
    const TWClass_MeasurementDataType* dataType = TargetDataType();
    if (!sourceTable || !dataType)
        return;
    // Without a fixed destination the measuring point comes from a column of the source, so that
    // column must exist. RowINVID reads it later without testing the position again.
    if (DestinationMesPoint().isEmpty()) {
        FMesPointColumn =
            sourceTable->TableStructure()->FieldDefs()->FindFieldIndex(MesPointLink()->LinkField());
        if (FMesPointColumn < 0)
            return;
    }
    if (!IsEmptySampleDataType(*dataType))
        Physical().MEASUREMENTS_CheckDataTypeStructures(*dataType);
    // Has to come first among the steps on the import table, because it sets the field positions
    // that the others use.
    LayoutImportTable(*dataType, sampleStructure);
    // The two texts are fetched once per build; ConvertValue compares cells with them.
    FNotTestedText = LocalizedString(6771);
    FNotDetectedText = LocalizedString(6773);
    // Existing records are searched for measurements only. In a sample import FSearchPossible
    // stays false and MatchExistingSamples looks for known samples instead.
    FSearchPossible = !FSampleImport && CheckSearchPossible(*dataType, *sourceTable);
    if (!FSampleImport)
        LoadExistingRecords(*dataType, *sourceTable);
    BuildRecords(*dataType, *sourceTable, sampleStructure);
    // The index holds record numbers of the loaded table and is needed only while BuildRecords
    // looks up its rows.
    FSearchIndex->Clear();
    if (sampleStructure)
        MatchExistingSamples(*sampleStructure);
    if (!Options()->Validation()->IgnorePlausibilityErrors())
        CheckPlausibility(*dataType);
    CheckFields(*dataType);
    CalculateFormulas(*dataType);
    WriteChangeProtocol(*dataType);
    // Must follow the steps that look at field types and at the name SMPTIME, since it renames
    // that field and turns date fields into text. CountAndMark in turn needs the columns added
    // here.
    AddStateColumns();
    CountAndMark();
    FBuildReady = true;
}

// Adds the editable grid fields of the sample structure, with a leading '#', to
// SupportedSmpFields. LayoutImportTable gives #INVZBEG, #INVZEND and #INVNAME a position only if
// they are in that list, so this has to run before the build. The test for names already present
// lets it be called repeatedly without doubling them.
void TWClass_GMesImport::PrepareSampleDataStructure(TWClass_Database& database, const QString& objectType,
                                                    const TWClass_TableStructure& sampleStructure)
{
    const TPJO_Database* physical = database.WDODatabase();
    const TWClass_ObjectTypeDefinitions* definitions = physical ? physical->DatabaseOTD() : nullptr;
    if (!definitions)
        return;
    QList<int32_t> indexes;
    definitions->PrepareGridFldIndexes(objectType, sampleStructure, indexes);
    const TWClass_FieldDefs* fields = sampleStructure.FieldDefs();
    for (const int32_t index : indexes) {
        const TWClass_FieldDef* field = fields->FieldDef(index);
        if (field && !field->IsReadOnly() && !SupportedSmpFields.contains(u'#' + field->Field_Name()))
            SupportedSmpFields.append(u'#' + field->Field_Name());
    }
}

// ---- Layout ------------------------------------------------------------------------------------

void TWClass_GMesImport::LayoutImportTable(const TWClass_MeasurementDataType& dataType,
                                           const TWClass_TableStructure* sampleStructure)
{
    // Starts with the complete field list of the data type and, for a sample import, appends the
    // sample fields behind it. The parameters thus keep their positions from ParameterStart on.
    TWClass_TableStructure* structure = FImportData->TableStructure();
    TWClass_FieldDefs* fields = structure->FieldDefs();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    if (sampleStructure) {
        // The data type's own INVID gives up its name before the sample fields are added, so that
        // a search for INVID no longer ends at this column.
        if (TWClass_FieldDef* invid = fields->FindFieldDef(u"INVID"_s))
            invid->SetField_Name(u"INVIDMI"_s);
        const TWClass_FieldDefs* sampleFields = sampleStructure->FieldDefs();
        if (sampleFields->Count() > 2) {
            for (qsizetype i = 2; i < sampleFields->Count(); ++i) {
                // The first two sample fields are left out. The third keeps its name, and those
                // after it get a '#', which keeps them apart from data type fields of the same
                // name and marks them as sample fields for BuildRecords.
                auto* copy = static_cast<TWClass_FieldDef*>(
                    fields->AddClassCopyToCollection(sampleFields->FieldDef(i)));
                if (i > 2)
                    copy->SetField_Name(u'#' + copy->Field_Name());
            }
        }
    }
    // Marks the fields a parameter link exists for with 1 and the others with 0. INVID is set to 1
    // further down in any case, because the measuring point is filled without a parameter link.
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        TWClass_FieldDef* field = fields->FieldDef(i);
        field->ValueCount = ParameterLink()->HasDataTypeParameter(field->Field_Name()) ? 1 : 0;
    }
    dataType.EDIT_PrepareINVIDField(*structure, TWClass_GMesImportMesPointLink::MesPointDictionary(), false);
    if (TWClass_FieldDef* invid = fields->FindFieldDef(u"INVID"_s)) {
        invid->SetField_Long(LocalizedString(sampleStructure ? 2385 : 6681));
        invid->ValueCount = 1;
    }
    if (TWClass_FieldDef* name = fields->FindFieldDef(u"SMPNAME"_s))
        name->SetField_Fmt(u"20"_s);
    fields->RemoveFixedColFlags();
    // The positions are looked up after the last field has been added and renamed. A field the
    // data type lacks yields -1, which later steps test before they use it.
    FFieldINVID = fields->FindFieldIndex(u"INVID"_s);
    FFieldINVIDMI = fields->FindFieldIndex(u"INVIDMI"_s);
    FFieldINVTYPE = fields->FindFieldIndex(u"INVTYPE"_s);
    FFieldSMPID = fields->FindFieldIndex(u"SMPID"_s);
    FFieldPARSMPID = fields->FindFieldIndex(u"PARSMPID"_s);
    FFieldSMPNAME = fields->FindFieldIndex(u"SMPNAME"_s);
    FFieldSMPDATE = fields->FindFieldIndex(u"SMPDATE"_s);
    FFieldSMPTIME = fields->FindFieldIndex(u"SMPTIME"_s);
    // A sample field outside SupportedSmpFields counts as missing even if the table has such a
    // column. It is then neither required by BuildRecords nor compared by SampleMatchItems.
    const auto supported = [&](const QString& name) {
        return SupportedSmpFields.contains(name, Qt::CaseInsensitive) ? fields->FindFieldIndex(name)
                                                                      : qsizetype(-1);
    };
    FFieldINVZBEG = supported(u"#INVZBEG"_s);
    FFieldINVZEND = supported(u"#INVZEND"_s);
    FFieldINVNAME = supported(u"#INVNAME"_s);
}

// ---- Searching existing records ----------------------------------------------------------------

QString TWClass_GMesImport::SourceDateFormat(const TWClass_FieldDef& sourceField) const
{
    // The date format reads typed texts only: a workbook's date column already holds dd.mm.yyyy.
    const QString format = DataSource()->DateFormat();
    // An empty format is passed on as it is, whatever the kind of column.
    return format.isEmpty() || sourceField.TakesDateFormat() ? format : u"DD.MM.YYYY"_s;
}

// Also sets the source columns and the date format that SourceSearchValue reads. That method does
// not test the columns for name, ID or date, so it may be called only after this one has returned
// true.
bool TWClass_GMesImport::CheckSearchPossible(const TWClass_MeasurementDataType& dataType,
                                             const TWClass_Table& source)
{
    const TWClass_GMesImportOptionsRecords* records = Options()->Records();
    if (!records->UpdateRecords())
        return false;
    const TWClass_FieldDefs* sourceFields = source.TableStructure()->FieldDefs();
    const auto column = [&](const QString& field) -> qsizetype {
        const QString name = ParameterLink()->GetDataSourceFieldName(field);
        return name.isEmpty() ? -1 : sourceFields->FindFieldIndex(name);
    };
    switch (records->SearchBy()) {
    case gmirsb_SmpDate:
        // A data type without a date has nothing to compare in a search by date, so its rows are
        // not matched to existing records.
        if (dataType.Option_WithoutDateTime())
            return false;
        FSearchDateColumn = column(u"SMPDATE"_s);
        if (FSearchDateColumn < 0)
            return false;
        FSearchDateFormat = SourceDateFormat(*sourceFields->FieldDef(FSearchDateColumn));
        // A missing time column does not prevent the search; SourceSearchValue then takes 00:00 as
        // the row's time.
        FSearchTimeColumn = dataType.Option_WithoutTime() ? -1 : column(u"SMPTIME"_s);
        return true;
    case gmirsb_SmpName:
        if (dataType.Option_WithoutName())
            return false;
        FSearchNameColumn = column(u"SMPNAME"_s);
        return FSearchNameColumn >= 0;
    case gmirsb_SmpID:
        FSearchIDColumn = column(u"SMPID"_s);
        return FSearchIDColumn >= 0;
    }
    return false;
}

// Gives a row's search value in one of two forms. The search in the database takes the date alone,
// "05.11.2023", while the lookup among the loaded records takes date and time, "20231105 14:30".
// Names, IDs and time stamps look the same in both.
QString TWClass_GMesImport::SourceSearchValue(const TWClass_Record& row,
                                              const TWClass_MeasurementDataType& dataType,
                                              bool forLookup) const
{
    const TWClass_GMesImportOptionsValidation* validation = Options()->Validation();
    switch (Options()->Records()->SearchBy()) {
    case gmirsb_SmpName: {
        const QString name = row.GetValue(FSearchNameColumn).trimmed();
        // An empty name is replaced by the automatic one here too, because BuildRecords will store
        // that name. The search must look for what the record is going to be called.
        return name.isEmpty() && validation->UseAutoName() ? validation->AutoName() : name;
    }
    case gmirsb_SmpID:
        return row.GetValue(FSearchIDColumn).trimmed();
    case gmirsb_SmpDate:
        break;
    }
    const QString raw = row.GetValue(FSearchDateColumn).trimmed();
    const QString& format = FSearchDateFormat;
    // A time stamp already holds date and time in one text, so forLookup makes no difference. A
    // text that is no time stamp gives an empty value, and the row is then not looked up.
    if (dataType.INFO_UseTimeStamp()) {
        if (raw.isEmpty())
            return validation->UseAutoDate() ? Ext_DateTimeToStrMs(validation->AutoDate()) : QString();
        return CanonicalTimeStamp(Ext_NormalizeDateTimeText(raw, format, true));
    }
    QString date;
    if (raw.isEmpty())
        date = validation->UseAutoDate() ? Ext_DateToStrDMY(validation->AutoDate()) : QString();
    else
        date = Ext_ReformatDateText(raw, format);
    // Without a date there is no time to append either: the empty text tells the caller that the
    // row cannot be looked up.
    if (!forLookup || date.isEmpty())
        return date;
    // Seconds are cut off, "14:30:15" becoming "14:30", as LoadedLookupValue does for stored
    // times. Where no time column is linked, only a record stored at 00:00 can match.
    const QString time =
        FSearchTimeColumn < 0 ? u"00:00"_s : row.GetValue(FSearchTimeColumn).trimmed().left(5);
    return YearMonthDay(date) + u' ' + time;
}

// Counterpart of SourceSearchValue with forLookup set: both must build exactly the same text, or
// BuildRecords finds nothing. The fixed positions 2 to 5 are ID, name, date and time in the
// complete table layout of the data type.
QString TWClass_GMesImport::LoadedLookupValue(const TWClass_Record& record,
                                              const TWClass_MeasurementDataType& dataType) const
{
    switch (Options()->Records()->SearchBy()) {
    case gmirsb_SmpName:
        return record.GetValue(3);
    case gmirsb_SmpID:
        return record.GetValue(2);
    case gmirsb_SmpDate:
        break;
    }
    if (dataType.INFO_UseTimeStamp())
        return CanonicalTimeStamp(record.GetValue(4));
    // The stored text is cut to its ten date characters before it is turned round, so a time
    // behind the date does not matter.
    const QString date = record.GetValue(4).left(10);
    if (date.isEmpty())
        return QString();
    const QString time = dataType.Option_WithoutTime() ? u"00:00"_s : record.GetValue(5).left(5);
    return YearMonthDay(date) + u' ' + time;
}

// Resolves the measuring point once per distinct source value. The key ignores case, so "MP-1" and
// "mp-1" share the result of whichever came first. An empty result is remembered too, which saves
// repeating a search that found nothing.
QString TWClass_GMesImport::RowINVID(const TWClass_Record& row)
{
    if (!DestinationMesPoint().isEmpty())
        return DestinationMesPoint();
    const QString value = row.GetValue(FMesPointColumn).trimmed();
    const QString key = value.toCaseFolded();
    const auto known = FINVIDOfValue.constFind(key);
    if (known != FINVIDOfValue.constEnd())
        return *known;
    const QString invid = MesPointLink()->GetINVID(value);
    FINVIDOfValue.insert(key, invid);
    return invid;
}

// Brings the records the source may refer to into FLoadedData before the rows are built. The
// distinct keys of the source are collected, those searched earlier are dropped, and the rest is
// read in groups. BuildRecords then works on the loaded table and needs no statement per row.
void TWClass_GMesImport::LoadExistingRecords(const TWClass_MeasurementDataType& dataType,
                                             const TWClass_Table& source)
{
    if (!FSearchPossible)
        return;
    TWClass_MesdataDataType* loaded = FLoadedData->MesdataDataTypes()->NeedMesdataDataType(dataType, true);
    const std::unique_ptr<TWClass_Table> registerTable = Physical().CreateTableFromDatabaseStr(u"MESREG"_s);
    const TGMesImportRecordSearchBy searchBy = Options()->Records()->SearchBy();
    const QString searchField =
        searchBy == gmirsb_SmpName ? u"SMPNAME"_s : (searchBy == gmirsb_SmpID ? u"SMPID"_s : u"SMPDATE"_s);
    const TWClass_FieldDefs* registerFields =
        registerTable ? registerTable->TableStructure()->FieldDefs() : nullptr;
    // The register has to offer the search field, the measuring point and the record ID. Otherwise
    // nothing is read, and BuildRecords can find only what was loaded before.
    if (!registerFields || registerFields->FindFieldIndex(searchField) < 0 ||
        registerFields->FindFieldIndex(u"INVID"_s) < 0 || registerFields->FindFieldIndex(u"SMPID"_s) < 0)
        return;

    // The set drops duplicates: a thousand rows with the same point and the same day make one key.
    std::set<TPrefetchKey> keys;
    const qsizetype columns = source.TableStructure()->FieldDefs()->Count();
    for (int32_t r = 0; r < source.RecordCount(); ++r) {
        const TWClass_Record& row = *source.GetRecord(r);
        if (!RowHasValue(row, columns))
            continue;
        const QString invid = RowINVID(row);
        // The value is built without the time, so one key covers all records of a point on that
        // day. Which time belongs to which row is settled later by the lookup in BuildRecords.
        if (!invid.isEmpty())
            keys.insert(
                TPrefetchKey{static_cast<uint8_t>(searchBy), invid, SourceSearchValue(row, dataType, false)});
    }
    if (keys.empty())
        return;

    // The keys not searched in this job yet, by measuring point.
    QHash<QString, QSet<QString>> wanted;
    QStringList mesPoints;
    {
        const TProgressActionScope progress(1041, static_cast<int32_t>(keys.size()), false);
        const bool shown = ProgressAction_Shown();
        // The conditions are kept with the loaded data type, not in this object. A further build
        // on the same loaded data thus skips what was already searched, including keys that found
        // nothing.
        QSet<QString> searched(loaded->SearchConditions.begin(), loaded->SearchConditions.end());
        int32_t done = 0;
        for (const TPrefetchKey& key : keys) {
            ++done;
            if (shown)
                ProgressAction_SetActionTxtInc(LocalizedStringFmt(3293, {done, int32_t(keys.size())}));
            const QString text = key.Text();
            if (searched.contains(text))
                continue;
            searched.insert(text);
            // Entered before the test for an empty value, so that such a key counts as dealt with
            // although no search is made for it.
            loaded->SearchConditions.append(text);
            if (key.Value.isEmpty())
                continue;
            // A point is listed when its first key turns up, which keeps it from appearing twice
            // in mesPoints.
            if (!wanted.contains(key.INVID))
                mesPoints.append(key.INVID);
            wanted[key.INVID].insert(key.Value);
        }
    }
    if (mesPoints.isEmpty())
        return;

    // The search value of a stored record, in the form of the keys.
    const auto storedValue = [&](const TWClass_Record& record) -> QString {
        switch (searchBy) {
        case gmirsb_SmpName:
            return record.GetValue(3);
        case gmirsb_SmpID:
            return record.GetValue(2);
        case gmirsb_SmpDate:
            break;
        }
        return dataType.INFO_UseTimeStamp() ? CanonicalTimeStamp(record.GetValue(4))
                                            : record.GetValue(4).left(10);
    };
    // Position 0 is the measuring point. Both have to fit, as a date wanted for one point says
    // nothing about another.
    const auto isWanted = [&](const TWClass_Record& record) {
        const auto found = wanted.constFind(record.GetValue(0));
        return found != wanted.constEnd() && found->contains(storedValue(record));
    };

    // A measuring point with many keys is read whole and its records matched here; the register
    // rows of the others are read a batch of points at a time and matched, and only the records
    // found are read. Either way one statement serves many keys.
    QStringList wholePoints;
    QStringList searchedPoints;
    // A point with 20 wanted keys is read whole, one with 19 goes through the register.
    for (const QString& point : mesPoints)
        (wanted.value(point).size() >= KeysOfAWholeMesPoint ? wholePoints : searchedPoints).append(point);
    // Starts with the records already loaded and grows with each one picked, so no record gets
    // into the loaded table twice, neither within this call nor across calls.
    QSet<QString> loadedIDs(loaded->LoadedIDs.begin(), loaded->LoadedIDs.end());
    QStringList smpIDs;
    for (qsizetype first = 0; first < searchedPoints.size(); first += MesPointsPerRegisterRead) {
        const QStringList batch = searchedPoints.mid(first, MesPointsPerRegisterRead);
        // These rows serve only to find the IDs. The records themselves, with their value
        // extensions, are read afterwards by ID.
        auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*rows->TableStructure()->FieldDefs(),
                                                        dtfltp_CompleteTable);
        TBorlexSortedIDIndexCollection index(false);
        Physical().MEASUREMENTS_LoadMESREG(batch, dataType, nullptr, {}, index, *rows);
        for (int32_t r = 0; r < rows->RecordCount(); ++r) {
            const TWClass_Record& row = *rows->GetRecord(r);
            const QString smpID = row.GetValue(2);
            if (isWanted(row) && !loadedIDs.contains(smpID)) {
                loadedIDs.insert(smpID);
                smpIDs.append(smpID);
            }
        }
    }

    const TWClass_MeasurementDataType* system = SystemDataTypeOf(dataType);
    const bool readOnlyRules = system && system->Plausibilities()->HasReadOnlyConditions();
    bool anyLoaded = false;
    // Reads into a separate table and passes on only the records that qualify. With matchHere the
    // IDs given are measuring points, so each record is still compared with the wanted keys.
    // Without it they are record IDs that were matched through the register, and matching again
    // would drop them all, since loadedIDs contains them already.
    const auto take = [&](const QStringList& ids, TMESLoadOptions options, bool matchHere) {
        if (ids.isEmpty())
            return;
        auto fresh = TW_Borlex::CreateRoot<TWClass_MesdataDataType>();
        fresh->InitializeDataType(dataType, true);
        fresh->LoadDataType(*FDatabase, dataType, ids, options);
        TWClass_TableData* records = fresh->LoadedDataTypeTable->TableData();
        for (qsizetype r = 0; r < records->RecordCount(); ++r) {
            TWClass_Record* record = records->Record(r);
            if (matchHere) {
                const QString smpID = record->GetValue(2);
                if (!isWanted(*record) || loadedIDs.contains(smpID))
                    continue;
                loadedIDs.insert(smpID);
                // Entered before the read-only test below, so a record held back there still
                // counts as loaded and is not read again by a later build.
                loaded->LoadedIDs.append(smpID);
            }
            if (readOnlyRules && FLoadedData->RecordHasReadOnlyCondition(Physical(), &dataType, *record))
                continue;
            loaded->LoadedDataTypeTable->AddRecord(record);
            anyLoaded = true;
        }
    };
    take(wholePoints, TMESLoadOptions(mlopt_LoadExtMesVal), true);
    // The extra option goes with the list of record IDs, while the call above passes measuring
    // points without it.
    take(smpIDs, TMESLoadOptions(mlopt_LoadExtMesVal) | mlopt_LoadSMPIds, false);
    // The IDs matched through the register are entered here in one go, because the call without
    // matchHere does not enter them.
    loaded->LoadedIDs.append(smpIDs);
    if (anyLoaded)
        loaded->StateLoaded = true;
}

// ---- Records -----------------------------------------------------------------------------------

void TWClass_GMesImport::BuildRecords(const TWClass_MeasurementDataType& dataType,
                                      const TWClass_Table& source,
                                      const TWClass_TableStructure* sampleStructure)
{
    const TWClass_GMesImportOptionsRecords* options = Options()->Records();
    const TWClass_GMesImportOptionsValidation* validation = Options()->Validation();
    TWClass_FieldDefs* fields = FImportData->TableStructure()->FieldDefs();
    const TWClass_FieldDefs* sourceFields = source.TableStructure()->FieldDefs();
    const qsizetype columns = sourceFields->Count();

    // The search index of the loaded records: their lookup keys, sorted.
    TWClass_MesdataDataType* loaded =
        FSearchPossible ? FLoadedData->MesdataDataTypes()->FindMesdataDataType(dataType.Descriptor())
                        : nullptr;
    const TWClass_TableData* loadedRecords = loaded ? loaded->LoadedDataTypeTable->TableData() : nullptr;
    if (loadedRecords) {
        // The key joins measuring point and lookup value with a blank, for instance a point
        // followed by "20231105 14:30". The number stored with it is the record's position in the
        // loaded table, so that table must not change while the index is in use.
        for (qsizetype r = 0; r < loadedRecords->RecordCount(); ++r) {
            const TWClass_Record& record = *loadedRecords->Record(r);
            FSearchIndex->AddStringID(record.GetValue(0) + u' ' + LoadedLookupValue(record, dataType),
                                      static_cast<int32_t>(r));
        }
        // Sorted once, after the last key has been added and before the first row is looked up.
        FSearchIndex->Sort();
    }

    // The field (and factor) every source column feeds.
    std::vector<qsizetype> columnField(static_cast<size_t>(columns), -1);
    std::vector<double> columnFactor(static_cast<size_t>(columns), 1.0);
    std::vector<QString> columnDateFormat(static_cast<size_t>(columns));
    // Kept per column, since a typed text column and a workbook's date column of the same source
    // need different formats.
    for (qsizetype c = 0; c < columns; ++c)
        columnDateFormat[static_cast<size_t>(c)] = SourceDateFormat(*sourceFields->FieldDef(c));
    bool parameterLinked = false;
    const qsizetype parameterEnd = ParameterStart + dataType.INFO_FieldCount();
    for (qsizetype c = 0; c < columns; ++c) {
        double factor = 1.0;
        const QString fieldName =
            ParameterLink()->GetDataTypeFieldName(sourceFields->GetFieldName(c), factor);
        if (fieldName.isEmpty())
            continue;
        const qsizetype position = fields->FindFieldIndex(fieldName);
        // Stays -1 if the linked field is not in the import table; the cells of such a column are
        // skipped later.
        columnField[static_cast<size_t>(c)] = position;
        columnFactor[static_cast<size_t>(c)] = factor;
        // A link to the date or the name alone is not enough, as such a record would carry no
        // measured value. In a sample import a linked '#' field counts as well.
        if (position >= ParameterStart && position < parameterEnd)
            parameterLinked = true;
        else if (FSampleImport && position >= 0 && fieldName.startsWith(u'#'))
            parameterLinked = true;
    }

    // The lines of the value extensions' comments that carry extension keys.
    if (const auto* extensionList = dynamic_cast<const TWClass_FieldDefs*>(source.TableClassData())) {
        // The position in this list is at the same time the line number in a cell's comment: the
        // entry at index 2 describes the third line. Entries not linked to a known extension type
        // are left out but still count as lines.
        for (qsizetype i = 0; i < extensionList->Count(); ++i) {
            double unused = 1.0;
            const QString linked =
                ParameterLink()->GetDataTypeFieldName(extensionList->GetFieldName(i), unused);
            if (const TMesValueExtensionType* type = MesValueExtensionTypeByName(linked))
                FExtensionColumns.push_back(TExtensionColumn{type->MVExt_Value, type->MVExt_Read, i});
        }
    }

    const QString sampleInvType =
        sampleStructure ? sampleStructure->Description()->Tab_InvestigationType() : QString();
    for (int32_t r = 0; r < source.RecordCount(); ++r) {
        const TWClass_Record& row = *source.GetRecord(r);
        if (!RowHasValue(row, columns))
            continue;
        const QString invid = RowINVID(row);
        const TWClass_Record* existing = nullptr;
        if (FSearchPossible && loadedRecords && !invid.isEmpty()) {
            const QString value = SourceSearchValue(row, dataType, true);
            // An empty search value is not looked up, because the key would then consist of the
            // measuring point alone.
            const int32_t index = value.isEmpty() ? -1 : FSearchIndex->FindStringID(invid + u' ' + value);
            if (index >= 0)
                existing = loadedRecords->Record(index);
        }
        TWClass_Record* record = FImportData->AppendRecord();
        if (existing) {
            // The stored values are copied into the import record, so the loaded record stays
            // unchanged and the imported values can be compared with the present ones field by
            // field.
            record->AssignValues(*existing);
        } else {
            record->SetValue(FFieldINVID, invid);
            // For measurements the type is cut from characters 11 to 13 of the measuring point's
            // ID; a shorter ID gives a shorter or empty text. Samples take it from their table
            // description.
            record->SetValue(FFieldINVTYPE, sampleStructure ? sampleInvType : invid.mid(10, 3));
        }
        // A record starts as merely read. ConvertValue raises it to new or updated, and
        // CountAndMark counts a record that stays as read as kept.
        record->SetRecordState(trst_read);
        record->SetRecordClassData(TW_Borlex::CreateRoot<TWClass_GMesImportRecordInfo>());
        // The tag only points at the source row and does not own it, so the source table has to
        // live as long as the tag is followed.
        record->BorlexTag = const_cast<TWClass_Record*>(&row);
        TWClass_GMesImportRecordInfo& info = *RecordInfo(*record);

        // The order sets the priority: a missing parameter link hides a missing measuring point,
        // and both come before the question whether the record exists. A row without a point
        // therefore never counts as new.
        TGMesImportRecordState state;
        if (!parameterLinked)
            state = gmirs_WithoutMesParamLink;
        else if (invid.isEmpty())
            state = gmirs_WithoutMesPointLink;
        else if (existing && options->UpdateType() == gmirup_Ignore)
            state = gmirs_UpdateIgnore;
        else if (existing)
            state = gmirs_UpdateImport;
        else
            state = options->AddRecords() ? gmirs_NewImport : gmirs_NewIgnore;
        info.SetRecordState(state);
        // Every field of a found record keeps its value unless the import changes it.
        if (state == gmirs_UpdateImport)
            info.ValueInfos()->KeepFieldsFrom = static_cast<int32_t>(FFieldINVID);

        // A found record that is not to be updated keeps its stored values untouched. Rows in
        // other states that are not imported are still filled, so the table shows what they
        // contained.
        if (state != gmirs_UpdateIgnore) {
            if (parameterLinked) {
                for (qsizetype c = 0; c < columns; ++c) {
                    const qsizetype position = columnField[static_cast<size_t>(c)];
                    const QString value = RightTrimmed(row.GetValue(c));
                    // An empty cell is skipped and so cannot erase the value of a found record.
                    if (position < 0 || value.isEmpty())
                        continue;
                    ConvertValue(value, columnFactor[static_cast<size_t>(c)], *fields->FieldDef(position),
                                 position, *record, info, columnDateFormat[static_cast<size_t>(c)]);
                    TakeValueExtension(row, c, position, *record, info);
                }
            }
            if (PARSMPID != 0 && FFieldPARSMPID >= 0)
                record->SetValueInt(FFieldPARSMPID, PARSMPID);
            const bool timeStamp = dataType.INFO_UseTimeStamp();
            if (FFieldSMPDATE >= 0) {
                // A data type without a date still gets one: today's, with the time cut off by the
                // floor. It replaces whatever is in the field, while the automatic date below
                // fills only an empty one.
                if (dataType.Option_WithoutDateTime())
                    record->SetValue(FFieldSMPDATE, Ext_DateToStrDMY(std::floor(Ext_NowDateTime())));
                else if (validation->UseAutoDate() && record->GetValueEmpty(FFieldSMPDATE))
                    record->SetValue(FFieldSMPDATE, timeStamp ? Ext_DateTimeToStrMs(validation->AutoDate())
                                                              : Ext_DateToStrDMY(validation->AutoDate()));
            }
            if (FFieldSMPNAME >= 0 && dataType.Option_WithName() && validation->UseAutoName() &&
                record->GetValueEmpty(FFieldSMPNAME))
                record->SetValue(FFieldSMPNAME, validation->AutoName());
        }

        if (info.IsImportState()) {
            if (FSampleImport) {
                info.SetNeedINVZBEG(FFieldINVZBEG >= 0);
                info.SetNeedINVZEND(FFieldINVZEND >= 0);
                info.SetNeedINVZNAME(FFieldINVNAME >= 0);
                // Each supported sample field must have a value. The first empty one rules the row
                // out, and the record goes back to read so that it is not taken for a new one.
                for (const qsizetype needed : {FFieldINVZBEG, FFieldINVZEND, FFieldINVNAME}) {
                    if (needed >= 0 && record->GetValueEmpty(needed)) {
                        info.SetRecordState(gmirs_WithoutSampleData);
                        record->SetRecordState(trst_read);
                        break;
                    }
                }
            } else {
                // At least one parameter must have a value. In a found record the values already
                // stored count too, so a row without new values does not fall under this rule
                // there.
                bool hasValue = false;
                for (qsizetype f = ParameterStart; f < parameterEnd && !hasValue; ++f)
                    hasValue = !record->GetValueEmpty(f);
                if (!hasValue) {
                    info.SetRecordState(gmirs_WithoutData);
                    record->SetRecordState(trst_read);
                }
            }
        }
    }
}

// Converts one cell to the text form of its field and writes it by the record's state. Records
// other than found ones simply take the result. For a found record the present value, the imported
// value and the update type decide, and the outcome is noted per field in the value infos.
void TWClass_GMesImport::ConvertValue(const QString& sourceValue, double factor,
                                      const TWClass_FieldDef& field, qsizetype position,
                                      TWClass_Record& record, TWClass_GMesImportRecordInfo& info,
                                      const QString& dateFormat) const
{
    const TWClass_GMesImportOptionsValidation* validation = Options()->Validation();
    QString result;
    const TBorlexFieldType type = field.FieldTypeType();
    switch (type) {
    case brlxft_Small:
    case brlxft_Long:
    case brlxft_Double: {
        // The two fixed texts become code numbers at once. Leaving the switch here keeps the
        // factor and the rounding away from them, which would turn -88 or -99 into another number.
        if (sourceValue == FNotTestedText) {
            result = u"-88"_s;
            break;
        }
        if (sourceValue == FNotDetectedText) {
            result = u"-99"_s;
            break;
        }
        qsizetype start = 0;
        // A value below a limit is stored as a negative number: "< 0.5" with a factor of 1000
        // becomes -500. Blanks before and after the sign are skipped in the same loop.
        bool belowLimit = false;
        while (start < sourceValue.size() &&
               (sourceValue.at(start) == u'<' || sourceValue.at(start) == u' ')) {
            belowLimit = belowLimit || sourceValue.at(start) == u'<';
            ++start;
        }
        const QString number = sourceValue.mid(start);
        double value = 0.0;
        // A text that is no number is still written, without the leading signs, so that
        // CheckFields can judge it instead of the cell vanishing unnoticed.
        if (!Ext_TryStrToFloat(number, value)) {
            result = number;
            break;
        }
        if (belowLimit)
            value = -value;
        // The factor comes before the rounding, as the decimals belong to the unit of the target
        // field. With two display decimals 0.0012364 and a factor of 1000 give 1.2364 and then
        // 1.24; rounding first would leave 0.
        value *= factor;
        if (validation->RoundNumbers())
            value = Ext_RoundHalfUpTo(value, -field.GetDisplayDecimals());
        result = Ext_FloatToStrGeneralDot(value);
        break;
    }
    case brlxft_Date:
    case brlxft_TimeStamp: {
        // A text that is no date stays as it came, so that the field check shows it.
        result = Ext_ImportDateTimeText(sourceValue, dateFormat, type == brlxft_TimeStamp);
        break;
    }
    case brlxft_Text:
    case brlxft_Memo:
        result = sourceValue;
        // The time is cut to hours and minutes whether or not texts are to be cut, in line with
        // the five characters used in the search. The length limit concerns plain text fields
        // only, and a field length of 0 means there is none.
        if (field.Field_Name().compare(u"SMPTIME"_s, Qt::CaseInsensitive) == 0)
            result = result.left(5);
        else if (type == brlxft_Text && validation->CutText() && field.Field_Len() > 0 &&
                 result.size() > field.Field_Len())
            result = result.left(field.Field_Len());
        break;
    default:
        break;
    }

    if (info.RecordState() != gmirs_UpdateImport) {
        record.SetValue(position, result);
        // Only a row that is to be imported as new changes the record state. A row that is merely
        // shown gets its values but stays as read.
        if (info.RecordState() == gmirs_NewImport)
            record.SetRecordState(trst_new);
        return;
    }
    const QString present = record.GetValue(position);
    // An equal value leaves no trace, so a found record whose values are all the same stays as
    // read and is counted as kept. A stored "1.5" is not replaced by "1.50".
    if (result.isEmpty() || SameFieldValue(field, result, present))
        return;
    const auto index = static_cast<int32_t>(position);
    // An empty field is filled whatever the update type is, since nothing stored gets lost.
    if (present.isEmpty()) {
        record.SetValue(position, result);
        record.SetRecordState(trst_update);
        info.ValueInfos()->AddUpdateInfo(index, gmius_New);
    } else if (Options()->Records()->UpdateType() == gmirup_Replace) {
        record.SetValue(position, result);
        record.SetRecordState(trst_update);
        TWClass_GMesImportRecordValueInfo* valueInfo = info.ValueInfos()->AddUpdateInfo(index, gmius_Update);
        // The replaced value is kept for display, so a number gets the decimal separator of the
        // user's settings instead of the dot used in the records.
        valueInfo->SetOldValue(field.FieldTypeNumeric() ? Ext_DotToDecimalSeparator(present) : present);
    } else {
        // The stored value wins and the record state is left alone. Here the old value slot
        // carries the imported value that was not taken, the reverse of the case above.
        TWClass_GMesImportRecordValueInfo* valueInfo =
            info.ValueInfos()->AddUpdateInfo(index, gmius_NoUpdate);
        valueInfo->SetOldValue(result);
    }
}

// Carries over what a source cell holds besides its value. If extension lines are linked and the
// cell has a comment, the single lines of the comment are read; otherwise the extension is copied
// as a whole.
void TWClass_GMesImport::TakeValueExtension(const TWClass_Record& row, qsizetype column, qsizetype position,
                                            TWClass_Record& record,
                                            const TWClass_GMesImportRecordInfo& info) const
{
    const TMEMClass_MesValueExtension* source = row.GetValueExtRead(column);
    if (!source)
        return;
    const QString comment = row.GetValueExtComment(column);
    if (FExtensionColumns.empty() || comment.isEmpty()) {
        if (source->HasData()) {
            if (TMEMClass_MesValueExtension* target = record.GetValueExtWrite(position))
                target->Assign(*source);
        }
        return;
    }
    TMEMClass_MesValueExtension* target = record.GetValueExtWrite(position);
    if (!target)
        return;
    // The pair \r\n stands first in the pattern so that it counts as one break. Split in two, it
    // would add empty lines and shift the line numbers the extension columns refer to.
    const QStringList lines = comment.split(QRegularExpression(u"\\r\\n|\\n|\\r"_s));
    // When a found record is not to be replaced, extension values it already has are kept and only
    // empty ones are filled, the same rule as for the values themselves.
    const bool keepExisting =
        info.RecordState() == gmirs_UpdateImport && Options()->Records()->UpdateType() != gmirup_Replace;
    for (const TExtensionColumn& item : FExtensionColumns) {
        // A line the comment does not have gives an empty text and is skipped. The value is what
        // follows the first colon, so "Time: 12:30" yields "12:30", and a line without a colon
        // yields nothing.
        const QString line = lines.value(item.Line);
        const qsizetype colon = line.indexOf(u':');
        const QString text = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
        if (text.isEmpty() || (keepExisting && !target->GetExtensionValue(item.Key).isEmpty()))
            continue;
        switch (static_cast<TMesValueExtensionReadType>(item.ReadType)) {
        case mvert_float: {
            double value = 0.0;
            if (Ext_TryStrToFloat(text, value))
                target->SetExtensionValue(item.Key, Ext_FloatToStrGeneralDot(value));
            break;
        }
        case mvert_integer: {
            qint64 value = 0;
            // Read as 64 bits and checked before the cast, so a number too large for 32 bits is
            // left out rather than stored as a different one.
            if (Ext_TryStrToInt64(text, value) && value >= INT32_MIN && value <= INT32_MAX)
                target->SetExtensionValueInt(item.Key, static_cast<int32_t>(value));
            break;
        }
        case mvert_string:
            target->SetExtensionValue(item.Key, text);
            break;
        case mvert_date:
        case mvert_datetime: {
            // A comment is typed text, so the data source's date format applies directly, without
            // the exception SourceDateFormat makes for date columns. A text that gives no valid
            // date leaves the extension value as it was.
            const QString date = Ext_ReformatDateText(text, DataSource()->DateFormat());
            if (!date.isEmpty() && Ext_IsValidDateText(date))
                target->SetExtensionValueDate(item.Key, Ext_StrToDateDMY(date));
            break;
        }
        }
    }
    // If no line yielded a usable value and there was none before, the extension opened for
    // writing is removed again, so the field does not keep an empty one.
    if (!target->HasData())
        record.ValueExtClear(position);
}

// ---- Samples -----------------------------------------------------------------------------------

void TWClass_GMesImport::SampleMatchItems(TRecordMatchItems& items) const
{
    if (FFieldINVZBEG >= 0)
        items.Add(static_cast<int32_t>(FFieldINVZBEG), 3, brlxft_Double, false);
    if (FFieldINVZEND >= 0)
        items.Add(static_cast<int32_t>(FFieldINVZEND), 4, brlxft_Double, false);
    if (FFieldINVNAME >= 0)
        items.Add(static_cast<int32_t>(FFieldINVNAME), 5, brlxft_Text, false);
}

// Returns the first sample that agrees in the supported fields. With no field to compare the
// answer is null, since no sample could be told from another.
TWClass_Record* TWClass_GMesImport::MatchingSample(const TWClass_Table& samples,
                                                   const TWClass_Record& record) const
{
    TRecordMatchItems items;
    SampleMatchItems(items);
    if (items.Count() == 0)
        return nullptr;
    for (int32_t s = 0; s < samples.RecordCount(); ++s) {
        TWClass_Record* sample = samples.GetRecord(s);
        if (sample->RecordMatch(record, items))
            return sample;
    }
    return nullptr;
}

// Finds rows whose sample the object already has and fills them with the stored sample data. It
// runs after BuildRecords and looks only at rows still to be imported.
void TWClass_GMesImport::MatchExistingSamples(const TWClass_TableStructure& sampleStructure)
{
    const QString descriptor = sampleStructure.Description()->Tab_Desc();
    const TWClass_FieldDefs* fields = FImportData->TableStructure()->FieldDefs();
    TRecordMatchItems items;
    SampleMatchItems(items);
    for (int32_t r = 0; r < FImportData->RecordCount(); ++r) {
        TWClass_Record& record = *FImportData->GetRecord(r);
        TWClass_GMesImportRecordInfo& info = *RecordInfo(record);
        if (!info.IsImportState())
            continue;
        // An unknown object and a missing sample table end in the same error state, for in both
        // cases there is nothing to compare the row with.
        TWClass_BorlexObject* object = ObjectOf(record.GetValue(FFieldINVID));
        TWClass_Table* samples = object ? object->TABLES_TableNeeded(descriptor) : nullptr;
        if (!samples) {
            info.SetRecordState(gmirs_ErrorInSampleData);
            record.SetRecordState(trst_read);
            continue;
        }
        if (items.Count() == 0)
            continue;
        const TWClass_FieldDefs* sampleFields = samples->TableStructure()->FieldDefs();
        bool matched = false;
        // The loop does not stop at a match, so if several samples agree, the values of the last
        // one remain in the record.
        for (int32_t s = 0; s < samples->RecordCount(); ++s) {
            const TWClass_Record& sample = *samples->GetRecord(s);
            if (!sample.RecordMatch(record, items))
                continue;
            matched = true;
            for (qsizetype f = 0; f < sampleFields->Count(); ++f) {
                // Only fields present with a '#' in the import table take the stored value. The
                // measuring point and the data type's own columns have other names and are not
                // touched.
                const qsizetype position = fields->FindFieldIndex(u'#' + sampleFields->GetFieldName(f));
                if (position >= 0)
                    record.SetValue(position, sample.GetValue(f));
            }
        }
        if (matched) {
            info.SetRecordState(gmirs_ExistingSampleData);
            // Set back to read, so that CountAndMark counts the row neither as new nor as updated.
            record.SetRecordState(trst_read);
        }
    }
}

// ---- Checks and formulas -------------------------------------------------------------------------

void TWClass_GMesImport::CheckPlausibility(const TWClass_MeasurementDataType& dataType)
{
    const TWClass_MeasurementDataType* system = SystemDataTypeOf(dataType);
    if (!system || !system->Plausibilities()->HasValidationConditions())
        return;
    for (int32_t r = 0; r < FImportData->RecordCount(); ++r) {
        TWClass_Record& record = *FImportData->GetRecord(r);
        TWClass_GMesImportRecordInfo& info = *RecordInfo(record);
        if (!info.IsImportState())
            continue;
        // Created anew for each record, so no result or message is carried over from the one
        // before.
        TTW_ValidInfo validInfo;
        FLoadedData->ValidateRecordContent(Physical(), dataType, validInfo, record);
        if (validInfo.IsValid)
            continue;
        info.SetRecordState(gmirs_NotPlausible);
        info.SetPlausiMessage(QString(validInfo.ErrorMessage).replace(u"\r\n\r\n"_s, u"\r\n"_s));
    }
}

// Lets the table check its fields, except those the import fills itself and those the data type
// does not use. A name or time that does not exist for this data type would otherwise be reported
// as a missing value.
void TWClass_GMesImport::CheckFields(const TWClass_MeasurementDataType& dataType)
{
    auto ignored = TW_Borlex::CreateRoot<TWClass_IDList>();
    const auto ignore = [&](qsizetype position) {
        // Missing fields are -1, and the cast would turn that into a huge position instead of
        // none.
        if (position >= 0)
            ignored->AddID(static_cast<uint32_t>(position));
    };
    ignore(FFieldINVID);
    ignore(FFieldINVIDMI);
    ignore(FFieldINVTYPE);
    ignore(FFieldSMPID);
    if (dataType.Option_WithoutName())
        ignore(FFieldSMPNAME);
    if (dataType.Option_WithoutDateTime()) {
        ignore(FFieldSMPDATE);
        ignore(FFieldSMPTIME);
    }
    if (dataType.Option_WithoutTime())
        ignore(FFieldSMPTIME);
    FImportData->EDIT_ValidateImportData(*ignored);
}

// Calculates the formulas record by record, for those still to be imported. It follows
// BuildRecords because the formulas need the converted values.
void TWClass_GMesImport::CalculateFormulas(const TWClass_MeasurementDataType& dataType)
{
    const TWClass_MeasurementDataType* system = SystemDataTypeOf(dataType);
    if (!system || system->CalcFormulas()->Count() == 0)
        return;
    for (int32_t r = 0; r < FImportData->RecordCount(); ++r) {
        TWClass_Record& record = *FImportData->GetRecord(r);
        if (!RecordInfo(record)->IsImportState())
            continue;
        // Tells which measuring point the running calculation belongs to; it is set before each
        // call and cleared after the last.
        FCurrentFormulaINVID = record.GetValue(FFieldINVID);
        // The state is put back after the calculation, so a calculated result alone does not make
        // a kept record count as updated.
        const TRecordState state = record.RecordState();
        FLoadedData->COMPLEX_CalculateSingleRecord(Physical(), dataType, false, false, tuc_original, -1,
                                                   record);
        record.SetRecordState(state);
    }
    FCurrentFormulaINVID.clear();
}

// Runs only if both the import option and the data type ask for a protocol. It comes after the
// formulas, so calculated values are already in the record when it is set against the one in the
// database.
void TWClass_GMesImport::WriteChangeProtocol(const TWClass_MeasurementDataType& dataType)
{
    if (!Options()->Validation()->CalcRecordChanges() || !dataType.Option_RecordChangeProtocol())
        return;
    // The user name of the Windows session steps in if the database names no owner.
    QString owner = Physical().WDO_GetObjOwner();
    if (owner.isEmpty())
        owner = GetWindowsUserName();
    for (int32_t r = 0; r < FImportData->RecordCount(); ++r) {
        TWClass_Record& record = *FImportData->GetRecord(r);
        if (RecordInfo(record)->IsImportState())
            record.MES_ChangeProtocol(DatabaseRecordOf(record), owner);
    }
}

// Prepares the finished table for display. The positions found by LayoutImportTable stay valid,
// because fields are only renamed, retyped or added at the end.
void TWClass_GMesImport::AddStateColumns()
{
    TWClass_FieldDefs* fields = FImportData->TableStructure()->FieldDefs();
    // From here on a search for SMPTIME finds nothing, while FFieldSMPTIME still points at the
    // column.
    if (FFieldSMPTIME >= 0)
        fields->FieldDef(FFieldSMPTIME)->SetField_Name(u"_SMPTIME"_s);
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        TWClass_FieldDef* field = fields->FieldDef(i);
        const TBorlexFieldType type = field->FieldTypeType();
        if (type != brlxft_Date && type != brlxft_TimeStamp)
            continue;
        // The values are texts already, and as a text field the column can also show an entry that
        // is no date. Time stamps are widened to 23 characters, the length of "05.11.2023
        // 14:30:15.250".
        field->SetField_Type(u"C"_s);
        if (type == brlxft_TimeStamp && field->Field_Len() < TimeStampTextLength)
            field->SetField_Len(TimeStampTextLength);
    }
    for (const QString& name : {u"MIMPRECVALSTATE"_s, u"MIMPRECUPDSTATE"_s, u"MIMPRECWRISTATE"_s})
        fields->AddTextFieldDef(name, 5, LocalizedString(5990));
}

// Gives each record its write code (1 new, 2 updated, 3 kept, 4 not imported) and raises the
// matching counter. A record passes exactly one of these branches, so the four counters add up to
// the number of records.
void TWClass_GMesImport::CountAndMark()
{
    const TWClass_FieldDefs* fields = FImportData->TableStructure()->FieldDefs();
    const qsizetype valueState = fields->FindFieldIndex(u"MIMPRECVALSTATE"_s);
    const qsizetype updateState = fields->FindFieldIndex(u"MIMPRECUPDSTATE"_s);
    const qsizetype writeState = fields->FindFieldIndex(u"MIMPRECWRISTATE"_s);
    for (int32_t r = 0; r < FImportData->RecordCount(); ++r) {
        TWClass_Record& record = *FImportData->GetRecord(r);
        const TWClass_GMesImportRecordInfo& info = *RecordInfo(record);
        if (!info.IsImportState()) {
            record.SetValue(writeState, u"4"_s);
            ++FNotImportedCount;
            // An implausible record is marked as invalid although it is not imported, so the
            // reason shows in the table.
            if (info.RecordState() == gmirs_NotPlausible)
                record.SetValue(valueState, u"1"_s);
            continue;
        }
        switch (record.RecordState()) {
        case trst_new:
            record.SetValue(writeState, u"1"_s);
            ++FNewCount;
            break;
        case trst_update:
            record.SetValue(writeState, u"2"_s);
            ++FUpdatedCount;
            break;
        default:
            record.SetValue(writeState, u"3"_s);
            ++FKeptCount;
            // Goes on to the next record: nothing will be written for a kept one, so its value and
            // update states stay empty.
            continue;
        }
        const TWClass_GMesImportRecordValueInfos* values = info.ValueInfos();
        // An invalid value outranks a missing one: a record with both gets 1, one with only
        // missing values 2, and one without complaints 0.
        if (values->HasValidState(gmivs_IsInValid))
            record.SetValue(valueState, u"1"_s);
        else if (values->HasValidState(gmivs_IsInValidEmpty))
            record.SetValue(valueState, u"2"_s);
        else
            record.SetValue(valueState, u"0"_s);
        // Code 1 tells that a stored value was replaced, 2 that a differing import value was not
        // taken. Fields that were merely filled leave the column empty.
        if (values->HasUpdateState(gmius_Update))
            record.SetValue(updateState, u"1"_s);
        else if (values->HasUpdateState(gmius_NoUpdate))
            record.SetValue(updateState, u"2"_s);
    }
}
