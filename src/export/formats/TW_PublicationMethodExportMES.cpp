/*
 * Exports the measurements of one measuring point, or of the points in a query or selection,
 * through a writer chosen for the output format. Execute finds the data type, creates the writer
 * and hands both to a TMesExportRun, which collects the points, builds one table per point and
 * passes it on. Each table joins the loaded measurements with registry data of the object and,
 * where needed, of the filter or sample. The options of the method and of the data type decide
 * which columns appear. Part of the settings is kept in the registry: read when the object is
 * complete and written back after a run.
 */
#include "export/formats/TW_PublicationMethodExportMES.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_MesExportWriters.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <memory>
#include <set>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PublicationMethodExportMES, TWClass_PublicationMethod)

namespace TWPublicationMethodExportMESDetail {

constexpr uint16_t TextExportMeasurementData = 7206;
constexpr uint16_t TextMakeQuery = 2370;
constexpr uint16_t TextDisplayName = 5519;

const QString RegistryKey = u"ChildWindows\\"_s;
const QString RegistrySection = u"MesExport"_s;
const QString RegistrySectionExcel = u"MesExport\\Excel"_s;

using TKind = IBorlexPublicationNode::TKind;

// The registration type of the point's measuring-point type (characters 11 to 13 of its id).
TMesPointRegType RegType(const TWClass_MeasurementDescription& description, const QString& invid)
{
    // A missing type list or an unlisted type ends in mprt_Unknown, which IsFilPrb treats as
    // neither filter nor sample.
    const TWClass_MeasurementInvTypes* invTypes = description.InvTypes();
    const TWClass_MeasurementInvType* invType = invTypes ? invTypes->FindInvType(invid.mid(10, 3)) : nullptr;
    return invType ? invType->GetRegTyp() : mprt_Unknown;
}

bool IsFilPrb(TMesPointRegType regType)
{
    return regType == mprt_FilReg || regType == mprt_PrbReg;
}

// The object columns of the system registry structures, in their order; "LOCREG_INVID" is the
// registry's own INVID.
struct TObjectColumn
{
    const char16_t* Structure;
    const char16_t* Field;
    const char16_t* Name;
    // Marks columns holding a depth or elevation; AddObjectColumns gives them the units of the
    // depth register.
    bool DepthUnit;
};
// The registry's INVID needs another name because the loaded measurements bring an INVID of their
// own. These columns are added first and AddField passes over a taken name, so without the
// renaming the point's INVID column would be dropped.
constexpr TObjectColumn LocationColumns[] = {
    {u"LOCREG", u"PRJ_ID", u"PRJ_ID", false},        {u"LOCREG", u"LOCID", u"LOCID", false},
    {u"LOCREG", u"INVID", u"LOCREG_INVID", false},   {u"LOCREG", u"SHORTNAME", u"SHORTNAME", false},
    {u"LOCREG", u"LONGNAME", u"LONGNAME", false},    {u"LOCREG", u"XCOORD", u"XCOORD", false},
    {u"LOCREG", u"YCOORD", u"YCOORD", false},        {u"LOCREG", u"ZCOORDB", u"ZCOORDB", true},
    {u"LOCREG", u"ZCOORDE", u"ZCOORDE", true},
};
// These columns are added when at least one point of the run is a filter or a sample. Their field
// definitions come from FILREG for both kinds; the values are read from the registry that fits the
// point.
constexpr TObjectColumn FilPrbColumns[] = {
    {u"FILREG", u"INVNAME", u"INVNAME", false},
    {u"FILREG", u"INVZBEG", u"INVZBEG", true},
    {u"FILREG", u"INVZEND", u"INVZEND", true},
};

} // namespace TWPublicationMethodExportMESDetail

using namespace TWPublicationMethodExportMESDetail;

// One run of the export: the point list, the loading of each point and the writer.
class TMesExportRun
{
public:
    // The run keeps references, so method, database and data type must outlive it. The measurement
    // description is dereferenced without a check: the caller must have made sure it exists, as
    // Execute does by finding the data type through it.
    TMesExportRun(TWClass_PublicationMethodExportMES& method, TPJO_Database& database,
                  const TWClass_MeasurementDataType& dataType)
        : FMethod(method), FDatabase(database), FDataType(dataType),
          FDescription(*database.MEASUREMENTS_Description())
    {
    }

    void Run(TMesExportWriter& writer)
    {
        // The points are collected before the writer begins, because Begin is given their number
        // and LoadPoint needs the finished FFilPrb.
        CollectPoints();
        // A writer that declines here ends the run at once; Finish is then not called.
        if (!writer.Begin(int32_t(FPoints.size())))
            return;
        TProgressActionScope progress(TextExportMeasurementData, 100, true);
        ProgressAction_SetActionTxtInc(LocalizedString(TextMakeQuery));
        // The extra step stands for the query text shown just before: 20 points give a maximum of
        // 21. For a single measuring point the maximum stays as the scope set it.
        if (FMethod.WOMClass && FMethod.WOMClass->Kind() != TKind::MesPoint)
            ProgressAction_SetMax(int32_t(FPoints.size()) + 1);
        bool cancelled = false;
        for (const TPoint& point : FPoints) {
            ProgressAction_SetActionTxtInc(point.VisName);
            std::unique_ptr<TWClass_Table> table = LoadPoint(point, writer.WithVisName());
            // A point without measurements gives no table. It is passed over without reaching the
            // writer or the count.
            if (table) {
                writer.WritePoint(point.VisName, *table);
                // Counts records, not points: two points with 5 and 7 records add 12.
                FMethod.FExportCount += table->RecordCount();
            }
            // Asked after the point has been handed over, so a cancelled run stops between two
            // points and not within one.
            if (UserAbortRequested() || FMethod.Cancel) {
                // The flag tells the page after the run, when the progress window has gone.
                cancelled = true;
                FMethod.Cancel = true;
                break;
            }
        }
        // Also reached after a cancellation, so the writer can end its output and learns from the
        // flag how the run ended.
        writer.Finish(cancelled);
    }

private:
    struct TPoint
    {
        QString INVID;
        QString VisName;
    };

    void CollectPoints()
    {
        // Without a node, or with a node of another kind, the list stays empty and the writer
        // begins with a count of 0.
        IBorlexPublicationNode* node = FMethod.WOMClass;
        if (!node)
            return;
        switch (node->Kind()) {
        case TKind::MesPoint:
            // A single point takes its display name from the node's caption, since there is no
            // query result to ask.
            FPoints.push_back({node->INV_ID(), node->Caption()});
            FFilPrb = IsFilPrb(RegType(FDescription, node->INV_ID()));
            break;
        case TKind::MesQuery:
        case TKind::MesSelection: {
            TWClass_WQQuery* query = node->ExecutedQuery();
            const TWClass_WQResult* result = query ? query->QueryResult() : nullptr;
            const TWClass_WQResultObjects* objects = result ? result->Objects() : nullptr;
            // The loop condition also covers a query that has no result: objects is then null and
            // the body is not entered.
            for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
                const TWClass_WQResultObject* object = objects->Item(i);
                if (!object)
                    continue;
                FPoints.push_back({object->INVID(), object->VisName()});
                // One filter or sample is enough to set the flag for the whole run. The extra
                // columns then appear in every point's table, which keeps the tables of a mixed
                // selection alike in their object columns.
                FFilPrb = FFilPrb || IsFilPrb(RegType(FDescription, object->INVID()));
            }
            break;
        }
        default:
            break;
        }
    }

    // The field names the options leave out of every point's table.
    std::set<QString> ExcludedFields() const
    {
        // These two are left out whatever the options say; the rest depends on the data type and
        // the method.
        std::set<QString> excluded = {u"INVTYPE"_s, u"PARSMPID"_s};
        if (FDataType.Option_WithoutName())
            excluded.insert(u"SMPNAME"_s);
        // Leaving out date and time takes precedence. Otherwise SMPDATE stays, and SMPTIME goes
        // both when the time is unwanted and when the time stamp option is set.
        if (FDataType.Option_WithoutDateTime()) {
            excluded.insert(u"SMPDATE"_s);
            excluded.insert(u"SMPTIME"_s);
        } else if (FDataType.Option_WithoutTime() || FDataType.Option_UseTimpStamp()) {
            excluded.insert(u"SMPTIME"_s);
        }
        // Leaving out the id columns does not disturb the registry lookups, because LoadPoint
        // takes the ids from the point and not from the table.
        if (!FMethod.ExportIdFields())
            for (const QString& name : {u"INVID"_s, u"SMPID"_s, u"BORLEXGUID"_s, u"LOCREG_INVID"_s, u"PRJ_ID"_s,
                                        u"LOCID"_s})
                excluded.insert(name);
        if (!FMethod.ExportObjectFields())
            for (const QString& name : {u"INVZBEG"_s, u"INVZEND"_s, u"SHORTNAME"_s, u"XCOORD"_s, u"YCOORD"_s,
                                        u"ZCOORDB"_s, u"ZCOORDE"_s})
                excluded.insert(name);
        return excluded;
    }

    // Appends a copy of the field under the name unless the name is left out or taken.
    static void AddField(TWClass_FieldDefs& fields, const TWClass_FieldDef* source, const QString& name,
                         const std::set<QString>& excluded)
    {
        // Callers may pass the result of a search directly, as a null source is ignored. With
        // equal names the first field added wins, so the order of the calls decides which
        // definition is kept.
        if (!source || excluded.count(name) || fields.HasField(name))
            return;
        auto* field = static_cast<TWClass_FieldDef*>(fields.AddClassCopyToCollection(source));
        field->SetField_Name(name);
        // An index unique in the source cannot hold here: registry values such as LOCID are
        // repeated in every record of the point.
        field->SetHasUniqueIndex(false);
    }

    void AddObjectColumns(TWClass_FieldDefs& fields, const TObjectColumn* columns, size_t count,
                          const std::set<QString>& excluded) const
    {
        for (size_t i = 0; i < count; ++i) {
            const TObjectColumn& column = columns[i];
            const TWClass_TableStructure* structure =
                SystemStructures().GetSystemStructure(QString::fromUtf16(column.Structure));
            const TWClass_FieldDef* source =
                structure ? structure->FieldDefs()->FindFieldDef(QString::fromUtf16(column.Field)) : nullptr;
            const QString name = QString::fromUtf16(column.Name);
            AddField(fields, source, name, excluded);
            // The field is looked up again because AddField may have left it out; then there is
            // nothing to give units to.
            TWClass_FieldDef* added = fields.FindFieldDef(name);
            if (added && column.DepthUnit && FDatabase.DatabaseOTD())
                FDatabase.DatabaseOTD()->ApplyDepthRegisterFieldUnits(added);
        }
    }

    // The first row of the select into the named fields of every record.
    static void FillColumns(TWClass_Table& table, const QStringList& targetNames, const QList<QStringList>& rows)
    {
        // When the registry has no matching row, the columns remain in the table and keep the
        // values they had.
        if (rows.isEmpty())
            return;
        const QStringList& row = rows.first();
        // Names and values are paired by position, so the names must be listed in the order of the
        // SELECT. Surplus entries on either side are ignored.
        for (qsizetype c = 0; c < targetNames.size() && c < row.size(); ++c) {
            const qsizetype field = table.TableStructure()->FieldDefs()->FindFieldIndex(targetNames[c]);
            // A column left out by the options is not in the table; its value is skipped and the
            // following pairs still match.
            if (field < 0)
                continue;
            // The select describes the object or point, not a single sample, so the same value
            // goes into each record.
            for (int32_t r = 0; r < table.RecordCount(); ++r)
                table.GetRecord(r)->SetValue(field, row[c]);
        }
    }

    // Builds the export table of one point in fixed steps: load the measurements, define the
    // columns, copy the records, add the registry data, convert the units. Returns null when the
    // point has no measurements. The caller owns the table.
    std::unique_ptr<TWClass_Table> LoadPoint(const TPoint& point, bool withVisName) const
    {
        auto holder = TW_Borlex::CreateRoot<TWClass_MesdataDataType>();
        holder->InitializeDataType(FDataType, true);
        TWClass_Database* database = FMethod.Database;
        holder->LoadDataType(*database, FDataType, point.INVID, mlopt_SortByDepth);
        // The loaded table belongs to the holder, which therefore has to live until the records
        // are copied.
        const TWClass_Table* loaded = holder->LoadedDataTypeTable.get();
        if (!loaded || loaded->RecordCount() == 0)
            return nullptr;

        const std::set<QString> excluded = ExcludedFields();
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
        // The display name must be the first field added: the copy loop below writes it to index
        // 0.
        if (withVisName)
            fields.AddTextFieldDef(u"VISNAME"_s, 254, LocalizedString(TextDisplayName));
        AddObjectColumns(fields, LocationColumns, std::size(LocationColumns), excluded);
        if (FFilPrb)
            AddObjectColumns(fields, FilPrbColumns, std::size(FilPrbColumns), excluded);
        const TWClass_FieldDefs& loadedFields = *loaded->TableStructure()->FieldDefs();
        const TWClass_MeasurementDataType* selection = FMethod.ParameterSelection();
        // Without a parameter selection the columns follow the loaded table. With one, the four
        // identifying sample fields come first and the chosen parameters follow in the order of
        // the selection.
        if (!selection || selection->Descriptor().isEmpty()) {
            for (qsizetype f = 0; f < loadedFields.Count(); ++f)
                AddField(fields, loadedFields.FieldDef(f), loadedFields.GetFieldName(f), excluded);
        } else {
            for (const QString& name : {u"INVID"_s, u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s})
                AddField(fields, loadedFields.FindFieldDef(name), name, excluded);
            auto parameters = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
            selection->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*parameters, dtfltp_ParametersOnly);
            // The definition is taken from the loaded table and not from the selection. A chosen
            // parameter that was not loaded gives no source, so AddField adds no column for it.
            for (qsizetype f = 0; f < parameters->Count(); ++f)
                AddField(fields, loadedFields.FindFieldDef(parameters->GetFieldName(f)), parameters->GetFieldName(f),
                         excluded);
        }

        // The records mapped onto the fields by name.
        QList<qsizetype> sourceIndex;
        // A negative index marks a column the loaded table lacks, such as VISNAME. If the fields
        // are VISNAME, LOCID and INVID and INVID alone was loaded, as its first field, the list is
        // -1, -1, 0.
        for (qsizetype f = 0; f < fields.Count(); ++f)
            sourceIndex.append(loadedFields.FindFieldIndex(fields.GetFieldName(f)));
        for (int32_t r = 0; r < loaded->RecordCount(); ++r) {
            const TWClass_Record* source = loaded->GetRecord(r);
            TWClass_Record* record = table->AppendRecord();
            for (qsizetype f = 0; f < sourceIndex.size(); ++f)
                if (sourceIndex[f] >= 0)
                    record->SetValue(f, source->GetValue(sourceIndex[f]));
            if (withVisName)
                record->SetValue(0, point.VisName);
        }

        // The registry data of the point's object, and of its filter or sample.
        const QString projectID = point.INVID.left(6);
        // The point id starts with six characters of project id and four digits of object number:
        // PRJ0010042ABC gives project PRJ001 and object 42, and ABC is the type that RegType looks
        // up.
        const int32_t objectID = point.INVID.mid(6, 4).toInt();
        // The third name is LOCREG_INVID although the select reads INVID; writing it to INVID
        // would replace the point's id with that of the object.
        FillColumns(*table,
                    {u"PRJ_ID"_s, u"LOCID"_s, u"LOCREG_INVID"_s, u"SHORTNAME"_s, u"LONGNAME"_s, u"XCOORD"_s,
                     u"YCOORD"_s, u"ZCOORDB"_s, u"ZCOORDE"_s},
                    FDatabase.WDO_ReadBoundRows(
                        u"SELECT PRJ_ID, LOCID, INVID, SHORTNAME, LONGNAME, XCOORD, YCOORD, ZCOORDB, ZCOORDE FROM "_s +
                            FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
                            u" WHERE PRJ_ID = ? AND LOCID = ?"_s,
                        {projectID, objectID}));
        // FFilPrb speaks for the run, the registration type for this point. In a mixed selection a
        // point that is neither filter nor sample has the three columns but gets no registry
        // values for them.
        const TMesPointRegType regType = RegType(FDescription, point.INVID);
        if (FFilPrb && IsFilPrb(regType)) {
            const QString registry = regType == mprt_FilReg ? u"LOC_FILREG"_s : u"LOC_PRBREG"_s;
            FillColumns(*table, {u"INVNAME"_s, u"INVZBEG"_s, u"INVZEND"_s},
                        FDatabase.WDO_ReadBoundRows(u"SELECT INVNAME, INVZBEG, INVZEND FROM "_s +
                                                        FDatabase.WDO_SQLTableName(
                                                            FDatabase.WDO_GetPrefixTabName(registry)) +
                                                        u" WHERE INVID = ?"_s,
                                                    {point.INVID}));
        }
        // The conversion comes last so that it also covers the depths filled in from the
        // registries; values added after it would stay in their stored units. An empty unit system
        // leaves the table as it is.
        if (!FMethod.UnitSystem().isEmpty())
            table->UNITSYSTEM_ConvertValues(FMethod.UnitSystem(), {});
        return table;
    }

    TWClass_PublicationMethodExportMES& FMethod;
    TPJO_Database& FDatabase;
    const TWClass_MeasurementDataType& FDataType;
    const TWClass_MeasurementDescription& FDescription;
    std::vector<TPoint> FPoints;
    // Set by CollectPoints and read by LoadPoint; true once a filter or sample is among the
    // points.
    bool FFilPrb = false;
};

void TWClass_PublicationMethodExportMES::InitProperties()
{
    TWClass_PublicationMethod::InitProperties();
    InitProperty<TW_PropertyString>(PropDataTypeDescriptor);
    InitProperty<TW_PropertyByte>(PropOutputFormat);
    InitProperty<TW_PropertyByte>(PropExportIdFields);
    // The option objects of all four formats are set up regardless of the chosen one, because
    // GetExecuteEnabled and the registry methods use them without a null check.
    InitBorlexClass<TWClass_ExportOptions_Excel>(PropExportOptionsExcel);
    InitBorlexClass<TWClass_ExportOptions_Access>(PropExportOptionsAccess);
    InitBorlexClass<TWClass_ExportOptions_CSV>(PropExportOptionsCSV);
    InitBorlexClass<TWClass_ExportOptions_GMS>(PropExportOptionsGMS);
    InitBorlexClass<TWClass_MeasurementDataType>(PropParameterSelection);
    InitProperty<TW_PropertyString>(PropUnitSystem);
    // The default is applied only when InitProperty returns true; otherwise the existing value is
    // left alone.
    if (InitProperty<TW_PropertyByte>(PropExportObjectFields))
        SetExportObjectFields(true);
    InitProperty<TW_PropertyByte>(PropExportVisName);
}

void TWClass_PublicationMethodExportMES::AfterComplete()
{
    TWClass_PublicationMethod::AfterComplete();
    // Runs after the base class has finished, so the stored settings replace the values the
    // properties held until then.
    ReadFromRegistry();
}

TWClass_ExportOptions_Excel* TWClass_PublicationMethodExportMES::ExportOptions_Excel() const
{
    // The cast gives null when the child is absent or of another class; the same goes for the four
    // getters that follow.
    return dynamic_cast<TWClass_ExportOptions_Excel*>(GetChildObject(PropExportOptionsExcel));
}

TWClass_ExportOptions_Access* TWClass_PublicationMethodExportMES::ExportOptions_Access() const
{
    return dynamic_cast<TWClass_ExportOptions_Access*>(GetChildObject(PropExportOptionsAccess));
}

TWClass_ExportOptions_CSV* TWClass_PublicationMethodExportMES::ExportOptions_CSV() const
{
    return dynamic_cast<TWClass_ExportOptions_CSV*>(GetChildObject(PropExportOptionsCSV));
}

TWClass_ExportOptions_GMS* TWClass_PublicationMethodExportMES::ExportOptions_GMS() const
{
    return dynamic_cast<TWClass_ExportOptions_GMS*>(GetChildObject(PropExportOptionsGMS));
}

TWClass_MeasurementDataType* TWClass_PublicationMethodExportMES::ParameterSelection() const
{
    return dynamic_cast<TWClass_MeasurementDataType*>(GetChildObject(PropParameterSelection));
}

bool TWClass_PublicationMethodExportMES::GetExecuteEnabled() const
{
    // A data type is needed for every format. Beyond that each format asks for its own file name,
    // and Access for a table name too; an unknown format value keeps the export disabled.
    if (DataTypeDescriptor().isEmpty())
        return false;
    switch (OutputFormat()) {
    case meff_Excel:
        return !ExportOptions_Excel()->OutFileName().isEmpty();
    case meff_Access:
        return !ExportOptions_Access()->OutFileName().isEmpty() && !ExportOptions_Access()->Tablename().isEmpty();
    case meff_CSV:
        return !ExportOptions_CSV()->OutFileName().isEmpty();
    case meff_GMS:
        return !ExportOptions_GMS()->OutFileName().isEmpty();
    }
    return false;
}

void TWClass_PublicationMethodExportMES::Execute()
{
    // Reset before the early return, so a run that finds no data type leaves 0 and not the count
    // of the previous run.
    FExportCount = 0;
    TPJO_Database* physical = Database ? Database->WDODatabase() : nullptr;
    const TWClass_MeasurementDescription* description = physical ? physical->MEASUREMENTS_Description() : nullptr;
    // A missing database, description or data type all end up as a null data type, so the one
    // check below covers them.
    const TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_ROOT_FindDataType(DataTypeDescriptor()) : nullptr;
    if (!dataType)
        return;
    std::unique_ptr<TMesExportWriter> writer = TMesExportWriter::Create(*this, *dataType);
    TMesExportRun(*this, *physical, *dataType).Run(*writer);
    // Reached after a cancelled run as well, so the chosen settings are remembered then too; an
    // exception from the run skips it.
    WriteToRegistry();
}

void TWClass_PublicationMethodExportMES::ReadFromRegistry()
{
    // The settings are a convenience: a registry that cannot be read keeps the current values.
    try {
        // The current value is passed as the default, so an absent entry changes nothing. If a
        // later read throws, the settings already taken over stay in force.
        SetDataTypeDescriptor(ExtReg_ReadString(RegistryKey, RegistrySection, u"DATATYPE"_s, DataTypeDescriptor()));
        SetExportIdFields(ExtReg_ReadInteger(RegistryKey, RegistrySection, u"ExportIDFields"_s, ExportIdFields()) != 0);
        SetExportObjectFields(
            ExtReg_ReadInteger(RegistryKey, RegistrySection, u"ExportObjectFields"_s, ExportObjectFields()) != 0);
        TWClass_ExportOptions_Excel* excel = ExportOptions_Excel();
        excel->SetHeaderType(static_cast<TWClass_Table::TMESExportHeaderType>(
            ExtReg_ReadInteger(RegistryKey, RegistrySectionExcel, u"HeaderType"_s, TWClass_Table::meh_None)));
        excel->SetMesPointWorkSheets(ExtReg_ReadInteger(RegistryKey, RegistrySectionExcel, u"MesPointWorkSheets"_s,
                                                        excel->MesPointWorkSheets()) != 0);
        excel->SetStartExcel(
            ExtReg_ReadInteger(RegistryKey, RegistrySectionExcel, u"StartExcel"_s, excel->StartExcel()) != 0);
    } catch (const std::exception&) {
    }
}

void TWClass_PublicationMethodExportMES::WriteToRegistry() const
{
    // The names must match those in ReadFromRegistry, and switches are stored as 1 or 0 to fit its
    // comparison with 0. Output format, file names and unit system are not stored.
    ExtReg_WriteString(RegistryKey, RegistrySection, u"DATATYPE"_s, DataTypeDescriptor());
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"ExportIDFields"_s, ExportIdFields() ? 1 : 0);
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"ExportObjectFields"_s, ExportObjectFields() ? 1 : 0);
    const TWClass_ExportOptions_Excel* excel = ExportOptions_Excel();
    ExtReg_WriteInteger(RegistryKey, RegistrySectionExcel, u"HeaderType"_s, excel->HeaderType());
    ExtReg_WriteInteger(RegistryKey, RegistrySectionExcel, u"MesPointWorkSheets"_s, excel->MesPointWorkSheets() ? 1 : 0);
    ExtReg_WriteInteger(RegistryKey, RegistrySectionExcel, u"StartExcel"_s, excel->StartExcel() ? 1 : 0);
}
