/*
 * Turns the result of a database query into a map layer and serves that layer to the map, the
 * portal and the web pages. DoBuildLayer checks parameters and columns, copies its settings into a
 * TEGISLoaderQuery and runs it in two stages: RunQueries fills a table on the calling thread, then
 * CreateFeatures makes shapes from it, there or on a worker. DoLayerLoaded takes the kernel layer
 * and the error text out of the loader. Flashing and selection later find a feature's id through
 * FObjIDFldName, which the build sets.
 */
#include "gis/query/TW_VEZO_LayerQuery.h"

#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Geometry.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_DigitizeObject.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/query/TW_VEZO_MapObjectLink.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"
#include "gis/query/TW_VEZO_SingleObjectMethods.h"
#include "gis/query/TW_WQGISQuery.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "objects/TObjectDatabaseAccess.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/objectqueries/sql/TW_WQQueryHelper.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTable.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQResultField.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_FavouredQueryLayouts.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQVisual.h"
#include "querymodel/TW_WQVisuals.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_LayerQuery, TWClass_VEZO_LayerElementarVector)

namespace TWVEZOLayerQueryDetail {

constexpr uint16_t TextDatabaseNotOpened = 2729;
constexpr uint16_t TextParamsMissing = 2511;
constexpr uint16_t TextUserJoinFieldsMissing = 3762;
constexpr uint16_t TextSystemFieldMissing = 4875;
constexpr uint16_t TextNoAttributeTable = 4860;
constexpr uint16_t TextLayerNotCreated = 4876;
constexpr uint16_t TextAttributeNotAssigned = 8425;

// The colour of inactive caption gradients, as blue-green-red text.
const QString LabelColorText = u"$F2E4D7"_s;

// The web pages' symbols are drawn at screen resolution.
constexpr double WebDpi = 96;

// "#RRGGBB" of a kernel colour text; grey when it is none.
QString WebColor(const QString& text, const QColor& fallback)
{
    // ParseColor receives this variable to write into, so the fallback is assigned again after a
    // failed parse and the result does not depend on what the parse left there.
    QColor color = fallback;
    if (!TW_GisLayerParams::ParseColor(text, color))
        color = fallback;
    return color.name();
}

// The message lines of an exception, oldest first.
QStringList LinesOf(const std::exception& e)
{
    QStringList lines;
    GetErrorMessages(e, lines);
    return lines;
}

} // namespace TWVEZOLayerQueryDetail

using namespace TWVEZOLayerQueryDetail;

// ---- Loader ------------------------------------------------------------------------------------

TEGISLoaderQuery::TEGISLoaderQuery() = default;
TEGISLoaderQuery::~TEGISLoaderQuery() = default;

// The loader works on a query object of its own. PrepareLayer can therefore set TemplateObjID on
// it without changing the layer's query.
void TEGISLoaderQuery::SetSourceQuery(const TWClass_WQQuery& query)
{
    FQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    FQuery->AssignClass(&query);
}

// Runs all stages one after the other on the calling thread. DoBuildLayer does not go through
// here: it calls the first two stages itself and leaves the hand-over to TakeLoaderResults.
void TEGISLoaderQuery::Execute()
{
    RunQueries();
    CreateFeatures();
    HandOverStructure();
}

// Gives true only when the load type asks for a thread, no link is set and a source database is
// present that reports UseMultiRequest. In each other case DoBuildLayer makes the features before
// it returns.
bool TEGISLoaderQuery::UseThread() const
{
    // A layer linked to a layout's portal evaluates the link's conditions while it makes its
    // features; the link belongs to the layout, which only the main thread touches.
    return LoadType == UseThreadLoading && !MapObjectLink && SourceDatabase && SourceDatabase->UseMultiRequest();
}

// Turns an exception into loader state: FFailed makes the later stages return early, and the text
// waits until TakeLoaderResults fetches it. A layer that was not loaded from a stream loses its
// kernel layer here, while a loaded one keeps it as far as it was built. The text is assigned, not
// appended, so it replaces attribute messages that AddFieldDataToShape has already collected.
void TEGISLoaderQuery::Fail(const std::exception& e)
{
    FFailed = true;
    if (!WasLoaded)
        FTatukLayer.reset();
    FErrorDescription = LocalizedStringFmt(TextLayerNotCreated, {TWVariant::FromString(DisplayName)}) +
                        u"\r\n\r\n"_s + LinesOf(e).join(u"\r\n"_s);
}

void TEGISLoaderQuery::RunQueries()
{
    // The flag is cleared first, so an earlier failure does not block the feature stage of a new
    // run.
    FFailed = false;
    try {
        // Has to come before the query: it creates the table the rows are read into and sets the
        // template id on the query copy.
        PrepareLayer();
        DoExecuteQuery();
    } catch (const std::exception& e) {
        Fail(e);
    }
}

// Needs the table that RunQueries filled. Exceptions are caught here because this may be the
// worker's whole job; a failure has to travel as loader state until DoLayerLoaded runs.
void TEGISLoaderQuery::CreateFeatures()
{
    if (FFailed)
        return;
    try {
        CreateShapesOnLayer();
    } catch (const std::exception& e) {
        Fail(e);
    }
}

// TakeLoaderResults calls this after the feature stage, so the link receives a table structure
// only from a load in which both stages succeeded.
void TEGISLoaderQuery::HandOverStructure()
{
    // The link belongs to the layout, which only the main thread touches.
    if (!FFailed && MapObjectLink && FTable)
        const_cast<TWClass_VEZO_MapObjectLink*>(MapObjectLink)->SetSourceLayerTabStruct(FTable->TableStructure());
}

void TEGISLoaderQuery::PrepareLayer()
{
    FErrorDescription.clear();
    // The layer stays in a local variable until the last statement, so an exception on the way
    // frees it and no half-prepared layer reaches FTatukLayer.
    auto layer = std::make_unique<TW_GisLayerVector>(DisplayName);
    // The default symbol is meant for a fresh layer without a stored configuration.
    // AssignLayerParams tests the same two conditions and then leaves these values alone, so the
    // two tests have to change together; otherwise the defaults are overwritten or a configuration
    // is not applied.
    if (!WasLoaded && LayerConfigString.isEmpty()) {
        TW_GisLayerParams& params = layer->Params();
        params.SetValue(u"Marker.Style"_s, u"CIRCLE"_s);
        params.SetValue(u"Marker.Size"_s, u"-8"_s);
        params.SetValue(u"Marker.SmartSize"_s, u"-8"_s);
        params.SetValue(u"Marker.OutlineColor"_s, u"BLACK"_s);
        params.SetValue(u"Marker.OutlineWidth"_s, u"2"_s);
        params.SetValue(u"Label.Value"_s, FQuery ? FQuery->GetQueryLabelMacro(false) : u"{SHORTNAME}"_s);
        params.SetValue(u"Label.OutlineWidth"_s, u"2"_s);
        params.SetValue(u"Label.Color"_s, LabelColorText);
    }
    // Both containers are created anew for each run, because ReadGroupObjects appends its rows and
    // would otherwise add them to those of an earlier run.
    FTable = TW_Borlex::CreateRoot<TWClass_Table>();
    FBlobs = TW_Borlex::CreateRoot<TW_Borlex>();
    if (FQuery)
        FQuery->TemplateObjID = TemplateObjID;
    FTatukLayer = std::move(layer);
}

// Chooses one source of rows in a fixed order: sequence, foreign table, select, group. A query
// marked as a sequence wins even when a foreign table is set, and a sequence without queries
// leaves the table empty. Without a query nothing is read, not even a foreign table.
void TEGISLoaderQuery::DoExecuteQuery()
{
    if (!FQuery)
        return;
    const TWClass_WQQueries* queries = FQuery->Queries();
    if (queries && queries->ExecuteSequence()) {
        if (queries->SequenceQueries() && queries->SequenceQueries()->Count() > 0)
            RunSequenceQueries();
        return;
    }
    if (ForeignTable) {
        // No single query runs for a foreign table, so there is no template to name its columns
        // and these fixed names apply.
        FXField = u"XCOORD"_s;
        FYField = u"YCOORD"_s;
        FEPSGField = u"EPSG"_s;
        FINVIDField = u"INVID"_s;
        FTable->AssignClass(ForeignTable);
        return;
    }
    if (FQuery->QueryExecuteType() == wqqet_sqlselect)
        RunSelectQuery();
    else if (FQuery->QueryExecuteType() == wqqet_group)
        ReadGroupObjects();
}

// Takes the names of the coordinate, id and EPSG columns from the query's template. Without a
// template or destination fields the names keep their values; ExecuteSingleQuery can still fill
// them for the join types.
void TEGISLoaderQuery::TakeColumnNames(const TWClass_WQSingleQuery& single)
{
    const TWClass_WQTemplateDestFields* dest =
        single.TemplateDef() ? single.TemplateDef()->TemplateDestFields() : nullptr;
    if (!dest)
        return;
    FXField = dest->DestXCOORDField();
    FYField = dest->DestYCOORDField();
    FINVIDField = dest->DestINVIDField();
    FEPSGField = dest->DestEPSGField();
}

void TEGISLoaderQuery::ReadGroupObjects()
{
    if (FQuery->ObjectCount() == 0 || !SourceDatabase)
        return;
    FXField = u"XCOORD"_s;
    FYField = u"YCOORD"_s;
    FEPSGField = u"EPSG"_s;
    FINVIDField = u"INVID"_s;
    TObjectDatabaseAccess access(*SourceDatabase);
    for (qsizetype i = 0; i < FQuery->ObjectCount(); ++i) {
        const TWClass_WQResultObject* object = FQuery->ObjectAt(i);
        // The structure is expanded and the rows are appended, so one table collects the locations
        // of all objects: after three objects it holds the rows of all three, even if their
        // columns differ.
        access.OBJECT_ReadREGTable(u"LOC_LOCREG"_s, *FTable, object->PRJID(), object->LocationID(),
                                   TReadTableContentOption::rtcoo_ExpandStructure |
                                       TReadTableContentOption::rtcoo_AppendData,
                                   QString());
    }
}

// The first query supplies the rows, the further ones only change marks. All rows start selected,
// and a row whose id appears in a further result loses RecordSelected. With ids 1, 2 and 3 from
// the first query and 2 from the second, rows 1 and 3 stay selected. No row is removed;
// AddFieldDataToShape writes the mark to the feature as 1 or 0.
void TEGISLoaderQuery::RunSequenceQueries()
{
    const TWClass_WQSingleQueries* sequence = FQuery->Queries()->SequenceQueries();
    TWClass_WQSingleQuery* first = sequence->Item(0);
    TakeColumnNames(*first);
    ExecuteSingleQuery(*first, *FTable, false);
    FTable->TableData()->SelectAll();
    // Looked up only after the first query has run, because ExecuteSingleQuery may fill in an
    // empty FINVIDField for a join. If the column is not found, the index is negative, the marking
    // loop below does not run and every row stays selected.
    const qsizetype idColumn = FTable->TableStructure()->FieldDefs()->FindFieldIndex(FINVIDField);
    FSequenceDisplay = true;
    for (qsizetype i = 1; i < sequence->Count(); ++i) {
        TWClass_WQSingleQuery* further = sequence->Item(i);
        if (!further)
            continue;
        auto found = TW_Borlex::CreateRoot<TWClass_Table>();
        ExecuteSingleQuery(*further, *found, true);
        // The id-only result has the one column of the ids.
        QSet<QString> ids;
        for (qsizetype r = 0; r < found->TableData()->Count(); ++r)
            ids.insert(found->TableData()->Record(r)->GetValue(0).trimmed());
        for (qsizetype r = 0; idColumn >= 0 && r < FTable->TableData()->Count(); ++r) {
            TWClass_Record* record = FTable->TableData()->Record(r);
            // Ids are trimmed on both sides of the comparison, so blanks around a value do not
            // hide a match. The case of the letters still counts.
            if (ids.contains(record->GetValue(idColumn).trimmed()))
                record->RecordSelected = false;
        }
    }
}

void TEGISLoaderQuery::RunSelectQuery()
{
    TWClass_WQSingleQuery* single = FQuery->FirstSingleQuery();
    if (!single)
        return;
    TakeColumnNames(*single);
    ExecuteSingleQuery(*single, *FTable, false);
}

// Runs one query into the given table and throws when no result comes back, which RunQueries turns
// into a failed load. For the two join types it then replaces the coordinate column names that
// TakeColumnNames found, while an id or EPSG column already named is kept.
void TEGISLoaderQuery::ExecuteSingleQuery(TWClass_WQSingleQuery& single, TWClass_Table& table, bool selectIDOnly)
{
    // Only a query that reads the stored geometry fills the collection (the plain read is faster).
    bool readsGeometry = false;
    for (qsizetype i = 0; single.ResultFields() && i < single.ResultFields()->Count(); ++i)
        readsGeometry = readsGeometry ||
                        single.ResultFields()->Item(i)->FieldName().endsWith(u".EGISCLSDAT"_s, Qt::CaseInsensitive);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    // A missing database counts as not done and leads to the exception below. The geometry
    // collection is passed only together with the main table: the id-only tables of a sequence
    // must not add geometries, since CreateShapesOnLayer matches the collection with the rows of
    // FTable by order.
    const bool done = SourceDatabase &&
                      runner->GetGISResultTable(*SourceDatabase, single, selectIDOnly,
                                                TemplateObjID.isEmpty() ? gqf_Database : gqf_Project,
                                                readsGeometry && &table == FTable.get() ? FBlobs.get() : nullptr,
                                                table,
                                                SourcePrjID);
    if (!done)
        throw EBorlexError::CreateResFmt(TextNoAttributeTable, {TWVariant::FromString(DisplayName)});
    // A default join names its coordinate and id columns itself.
    if (single.QueryType() == wqsqt_DefaultJoin || single.QueryType() == wqsqt_UserJoin) {
        FXField = u"LOCREG.XCOORD"_s;
        FYField = u"LOCREG.YCOORD"_s;
        if (FINVIDField.isEmpty())
            FINVIDField = u"LOCREG.INVID"_s;
        // The EPSG column is optional in a join's result, so its name is taken only when the
        // column is really there.
        if (FEPSGField.isEmpty() && table.TableStructure()->FieldDefs()->FindFieldIndex(u"LOCREG.EPSG"_s) >= 0)
            FEPSGField = u"LOCREG.EPSG"_s;
    }
}

// The order of the steps matters. The fields come first from the table structure, then the
// geometry field is deleted and the selection field added; only then does MapColumns record the
// field indices, which the callback uses while the shapes are being added. The coordinate system
// is set at the end.
void TEGISLoaderQuery::CreateShapesOnLayer()
{
    if (!FTatukLayer || !FTable)
        return;
    const TWClass_FieldDefs* fields = FTable->TableStructure()->FieldDefs();
    FHasClassBlob = false;
    for (qsizetype i = 0; i < fields->Count(); ++i)
        FHasClassBlob = FHasClassBlob || fields->GetFieldName(i).endsWith(u"EGISCLSDAT"_s, Qt::CaseInsensitive);
    // Both a name and a matching column are needed. This one flag governs the conversion of
    // coordinates, the EPSG column passed for points and the choice of the layer's coordinate
    // system.
    const bool epsgUsable = !FEPSGField.isEmpty() && fields->FindFieldIndex(FEPSGField) >= 0;
    TEGISFormatConverter converter;
    TEGISFormatConverter::CreateStructureFromTable(*FTable, *FTatukLayer);
    // The stored geometry is the feature's shape, never one of its attributes.
    for (qsizetype i = 0; i < FTatukLayer->FieldCount(); ++i)
        if (FTatukLayer->Field(i).Name.contains(u"EGISCLSDAT"_s, Qt::CaseInsensitive))
            FTatukLayer->DeleteField(i);
    // The callbacks have to be in place before the shapes are added. They capture this loader and
    // the local converter by reference, which holds because the converter itself ends with this
    // method.
    converter.OnShapeAdded = [this](const TWClass_Record& record, TW_GisShape& shape, qsizetype) {
        AddFieldDataToShape(record, shape);
    };
    // Rows may carry coordinates in different systems; converting each to the map's code brings
    // them together in one layer. On a map with code 3857, a row with code 25832 is passed through
    // the conversion from 25832 to 3857.
    if (UseEPSGRecordValues && MapEPSGCode > 0 && epsgUsable) {
        converter.OnShapeTransformCoordinate = [this, &converter](double& x, double& y, int32_t epsg) {
            // Input and output are separate variables, so x and y still hold the source values
            // while the conversion writes its result.
            double dx = x;
            double dy = y;
            converter.CoordConvert2D(epsg, MapEPSGCode, x, y, dx, dy);
            x = dx;
            y = dy;
        };
    }
    // Only a sequence gets this field. DoShapeSelectionChanged looks it up by the same name and
    // treats a missing field as no restriction, so the two names must stay equal.
    if (FSequenceDisplay)
        FSelectionField = FTatukLayer->AddField(u"%VEZO_SELECTION"_s, TGisFieldType::Number, 1, 0);
    MapColumns();
    // Without rows (a group without objects) the layer stays empty, whatever columns it has.
    if (FTable->TableData()->Count() > 0 && FHasClassBlob) {
        // The vector only borrows the geometries, which stay owned by FBlobs. Items of another
        // class are skipped, so a position in the vector counts geometries and not collection
        // items.
        std::vector<const TWClass_VEZO_Geometry*> geometries;
        // The collection's own items come first; the geometries follow in row order.
        for (qsizetype i = 0; FBlobs && i < FBlobs->Count(); ++i)
            if (const auto* geometry = dynamic_cast<const TWClass_VEZO_Geometry*>(FBlobs->At(i)))
                geometries.push_back(geometry);
        converter.AddObjectsToLayer(*FTable, *FTatukLayer, FINVIDField, geometries);
    } else if (FTable->TableData()->Count() > 0) {
        // The Y column is passed before the X column here; exchanging the two would mirror the
        // points. An unusable EPSG column is passed as an empty name.
        converter.AddPointsToLayer(*FTable, *FTatukLayer, MapObjectLink, FINVIDField,
                                   epsgUsable ? FEPSGField : QString(), FYField, FXField);
    }
    FTatukLayer->ShapesChanged();
    // The layer's own code comes first. Without one, the layer takes the map's code if the rows
    // could be converted to it: a layer code of 0, a map code of 25832 and a usable EPSG column
    // give 25832. In the remaining cases the default-constructed system is set.
    TW_GisCRS crs;
    if (LayerEPSGCode != 0)
        crs = TW_GisCRS::FromEPSG(LayerEPSGCode);
    else if (UseEPSGRecordValues && epsgUsable && MapEPSGCode != 0)
        crs = TW_GisCRS::FromEPSG(MapEPSGCode);
    FTatukLayer->SetCRS(crs);
}

void TEGISLoaderQuery::MapColumns()
{
    // Once per build: the layer field and kind of every table column that becomes an attribute.
    FColumns.clear();
    const TWClass_FieldDefs* fields = FTable->TableStructure()->FieldDefs();
    // Needed only for the error text in AddFieldDataToShape; with -1 that text carries an empty
    // id.
    FIdColumn = FINVIDField.isEmpty() ? -1 : fields->FindFieldIndex(FINVIDField);
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (field->Field_Name().contains(u"EGISCLSDAT"_s, Qt::CaseInsensitive))
            continue;
        const qsizetype target = FTatukLayer->FindField(field->Field_Name());
        if (target < 0)
            continue;
        // The date flag follows the type of the layer's field and the time stamp flag that of the
        // table's column: the first decides what is written to the shape, the second how the row's
        // value is read.
        FColumns.push_back({i, target, FTatukLayer->Field(target).Type == TGisFieldType::Date,
                            field->FieldTypeType() == brlxft_TimeStamp});
    }
}

// Copies one row's values to its shape with the columns that MapColumns recorded. The exception is
// caught inside the loop, so a bad value costs one attribute and not the feature. The messages of
// all rows add up in FErrorDescription without setting FFailed, so the layer is still delivered
// and the text goes to the error stack. An empty value leaves its attribute unset.
void TEGISLoaderQuery::AddFieldDataToShape(const TWClass_Record& record, TW_GisShape& shape)
{
    const TWClass_FieldDefs* fields = FTable->TableStructure()->FieldDefs();
    for (const TColumn& column : FColumns) {
        const QString value = record.GetValue(column.Column);
        if (value.isEmpty())
            continue;
        try {
            if (column.IsDate) {
                // The row's value read as a date (days since 30.12.1899); a text that is none is
                // refused.
                const double days =
                    column.IsTimeStamp ? record.GetValueTimeStamp(column.Column) : record.GetValueDate(column.Column);
                // Day 0 is the sign for a text that is no date. The thrown exception is caught a
                // few lines below and becomes a message about this attribute.
                if (days == 0)
                    throw EBorlexError::CreateStr(value);
                // The fraction of a day is the time and is dropped: 2.75 becomes 2 and gives
                // 1.1.1900.
                shape.SetAttribute(column.Target, QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(days))));
            } else {
                shape.SetAttribute(column.Target, value);
            }
        } catch (const std::exception&) {
            const QString id = FIdColumn >= 0 ? record.GetValue(FIdColumn) : QString();
            const QString name = fields->FieldDef(column.Column)->Field_Name();
            FErrorDescription += LocalizedStringFmt(
                TextAttributeNotAssigned, {TWVariant::FromString(id), TWVariant::FromString(name),
                                           TWVariant::FromString(name), TWVariant::FromString(value)});
        }
    }
    // The mark comes from the record's selection state and not from a table column, so it is
    // written outside the column loop.
    if (FSequenceDisplay && FSelectionField >= 0)
        shape.SetAttribute(FSelectionField, record.RecordSelected ? 1 : 0);
}

// ---- Layer -------------------------------------------------------------------------------------

void TWClass_VEZO_LayerQuery::InitProperties()
{
    TWClass_VEZO_LayerElementarVector::InitProperties();
    InitBorlexClass<TWClass_WQQuery>(PropWQQuery);
    InitProperty<TW_PropertyString>(PropTemplateObjID);
    InitProperty<TW_PropertyWord32>(PropLayerEPSGCode);
}

void TWClass_VEZO_LayerQuery::InitRuntimeFields()
{
    TWClass_VEZO_LayerElementarVector::InitRuntimeFields();
    FObjIDFldName.clear();
    FContainsClassBlob = false;
    PORTAL_MapObjectLink = nullptr;
    ForeignTable = nullptr;
    // Codes in the rows are honoured unless a caller switches this off after the initialisation.
    UseEPSGRecordValues = true;
}

// The new copy is filled before it replaces the old one, so an exception leaves the previous table
// in place. FForeignTableCopy owns the data and ForeignTable only points into it; the two must
// change together, or the pointer would outlive its table.
void TWClass_VEZO_LayerQuery::SetForeignTable(const TWClass_Table& table)
{
    std::shared_ptr<TWClass_Table> copy = TW_Borlex::CreateRoot<TWClass_Table>();
    copy->AssignClass(&table);
    FForeignTableCopy = std::move(copy);
    ForeignTable = FForeignTableCopy.get();
}

TWClass_WQQuery* TWClass_VEZO_LayerQuery::WQQuery() const
{
    return ChildAs<TWClass_WQQuery>(PropWQQuery);
}

bool TWClass_VEZO_LayerQuery::IsSequenceQuery() const
{
    const TWClass_WQQuery* query = WQQuery();
    return query && query->Queries() && query->Queries()->ExecuteSequence();
}

QString TWClass_VEZO_LayerQuery::GetFirstWQVisualField() const
{
    const TWClass_WQQuery* query = WQQuery();
    const TWClass_WQSingleQuery* single = query ? query->FirstSingleQuery() : nullptr;
    const TWClass_WQVisuals* visuals = single ? single->Visuals() : nullptr;
    // Each step passes a null on to the next, so a gap anywhere in the chain ends in an empty
    // string.
    const TWClass_WQVisual* first = visuals && visuals->Count() > 0 ? visuals->Item(0) : nullptr;
    return first ? first->FieldName() : QString();
}

// A configuration object of another class fails the cast and counts as none. The empty result
// matters to PrepareLayer and AssignLayerParams, which then use the default symbol for a fresh
// layer.
QString TWClass_VEZO_LayerQuery::QueryLayerConfigString() const
{
    const TWClass_WQQuery* query = WQQuery();
    const auto* config = query ? dynamic_cast<const TWClass_VEZO_LayerConfig*>(query->VEZO_LayerConfig()) : nullptr;
    return config ? config->LayerConfigString() : QString();
}

void TWClass_VEZO_LayerQuery::CheckPropertyValues()
{
    TWClass_VEZO_LayerElementarVector::CheckPropertyValues();
    const TWClass_WQQuery* query = WQQuery();
    const auto* config = query ? dynamic_cast<const TWClass_VEZO_LayerConfig*>(query->VEZO_LayerConfig()) : nullptr;
    const TWClass_VEZO_SingleObjectMethods* methods = config ? config->SingleObjectMethods() : nullptr;
    // The value -1 means that no method has been chosen yet. Only then are the id and the cursor
    // of the first method taken over, so an existing choice is not overwritten.
    if (methods && methods->Count() > 0 && CurrentHotlinkMethodID() == -1) {
        if (const TWClass_VEZO_ObjectMethod* first = methods->Method(0)) {
            SetCurrentHotlinkMethodID(first->MethodID());
            SetCurrentHotlinkCursorID(first->CursorID());
        }
    }
    // DoBuildLayer runs the query only for this layer type; with any other type it reports the
    // layer as loaded without reading anything.
    if (LayerBasic())
        LayerBasic()->SetLayerType(lt_BorlexQuery);
}

// Tells whether the query's parameters are complete. Without an open database or a query the
// answer is false, whereas a query object that contains no single query has nothing to ask for and
// gives true.
bool TWClass_VEZO_LayerQuery::CheckQueryParams()
{
    TWClass_VEZO_Map* map = ParentMap();
    TWClass_Database* database = map ? map->Database() : nullptr;
    TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    TWClass_WQQuery* query = WQQuery();
    if (!physical || !query)
        return false;
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    // The last values serve as a source of parameters. While the map loads its settings, the
    // option that disables the dialog is added.
    TWQ_ParamsSourceOptions sources = WQParamsSource(tsqps_LastValue);
    if (map->MapInLoadSettings())
        sources |= WQParamsSource(tsqps_DisableDialog);
    if (query->Queries() && query->Queries()->ExecuteSequence())
        return helper->CheckSequenceParams(physical, *query, sources);
    if (TWClass_WQSingleQuery* single = query->FirstSingleQuery())
        return helper->ParamsNeeded(physical, *single, sources);
    return true;
}

// Called ahead of a refresh; false means that the parameters are incomplete. GetNewParams is set
// for this one check and cleared afterwards, so the check DoBuildLayer makes later does not run
// with it. A query without parameters passes at once.
bool TWClass_VEZO_LayerQuery::BeforeRefresh()
{
    TWClass_WQQuery* query = WQQuery();
    if (!query || !query->HasParams())
        return true;
    query->GetNewParams = true;
    const bool complete = CheckQueryParams();
    query->GetNewParams = false;
    return complete;
}

// Builds the layer again when the visible extent changes, provided it requests visible data only.
// FInBuild keeps out a call that arrives while this method is still at work.
void TWClass_VEZO_LayerQuery::OnDoVisibleExtentChange(TW_GisViewer* /*sender*/)
{
    if (FInBuild)
        return;
    FInBuild = true;
    // The destructor clears the flag on every way out, including the early return below and an
    // exception from the build. A flag left set would stop all later rebuilds.
    struct TEndBuild
    {
        bool& Flag;
        ~TEndBuild() { Flag = false; }
    } endBuild{FInBuild};
    const TWClass_WQQuery* query = WQQuery();
    // Queries with parameters are left out: their build goes through CheckQueryParams, which would
    // then run at each movement of the map.
    if (!LayerBasic() || !LayerBasic()->RequestVisibleDataOnly() || !query || query->HasParams())
        return;
    // The kernel layer of the last build gives way to the new one.
    if (TatukLayer() && GISView())
        GISView()->Remove(TatukLayer());
    // With this load type UseThread gives false, so the features are made directly and not on a
    // worker that would still be busy after FInBuild is cleared.
    LoadType = UseCompleteLoading;
    BuildLayer(elm_Map);
}

// Rejects a query whose template lacks the column names the loader needs. A user join must name
// the id and both coordinates and gets one common message. A user template is told which field is
// missing and may do without coordinates when the geometry table is joined. Other query types
// pass, as does a query without destination fields.
void TWClass_VEZO_LayerQuery::CheckTemplateDestFields(const TWClass_WQSingleQuery& single,
                                                      bool coordinatesRequired) const
{
    const TWClass_WQTemplateDestFields* dest =
        single.TemplateDef() ? single.TemplateDef()->TemplateDestFields() : nullptr;
    if (!dest)
        return;
    switch (single.QueryType()) {
    case wqsqt_UserJoin:
        if (dest->DestOIDField().isEmpty() || dest->DestXCOORDField().isEmpty() || dest->DestYCOORDField().isEmpty())
            throw EBorlexError::CreateRes(TextUserJoinFieldsMissing);
        break;
    case wqsqt_UserTemplate: {
        const auto require = [](const QString& value, const QString& name) {
            if (value.isEmpty())
                throw EBorlexError::CreateResFmt(TextSystemFieldMissing, {TWVariant::FromString(name)});
        };
        require(dest->DestOIDField(), u"OID"_s);
        if (coordinatesRequired) {
            require(dest->DestXCOORDField(), u"XCOORD"_s);
            require(dest->DestYCOORDField(), u"YCOORD"_s);
        }
        break;
    }
    default:
        break;
    }
}

// Prepares, starts and finishes a build. Errors raised before the loader exists go to the error
// stack here; later ones are stored in the loader and fetched by TakeLoaderResults. Both the
// direct and the error path end in DoLayerLoaded, and a worker's build reaches it through the
// completion function.
void TWClass_VEZO_LayerQuery::DoBuildLayer(TVEZOLoadMode /*mode*/)
{
    ErrorStack().clear();
    if (LayerType() != lt_BorlexQuery) {
        DoLayerLoaded(this);
        return;
    }
    TWClass_VEZO_Map* map = ParentMap();
    TPJO_Database* physical = nullptr;
    QString projectID;
    try {
        TWClass_Database* database = map ? map->Database() : nullptr;
        physical = database ? database->WDODatabase() : nullptr;
        if (!physical)
            throw EBorlexError::CreateResFmt(TextDatabaseNotOpened, {TWVariant::FromString(QString())});
        // The first six characters of the template id are passed on as the project id: "ABC123XY"
        // gives "ABC123". With five characters or fewer it stays empty.
        if (TemplateObjID().size() > 5)
            projectID = TemplateObjID().left(6);
        TWClass_WQQuery* query = WQQuery();
        // A foreign table brings its rows along, so parameters and template columns matter only
        // when a select query will really run.
        if (!ForeignTable && query && query->QueryExecuteType() == wqqet_sqlselect) {
            if (!CheckQueryParams())
                throw EBorlexError::CreateRes(TextParamsMissing);
            if (TWClass_WQSingleQuery* single = query->FirstSingleQuery()) {
                // The && keeps PrepareClassDataJoin, which changes the query, away from other
                // query types. It must run before CheckTemplateDestFields, because joined geometry
                // makes the coordinate columns unnecessary, and before SetSourceQuery, because the
                // loader's copy has to contain the join.
                const bool joined = query->QueryType() == wqwqt_LocTypes && PrepareClassDataJoin(*single);
                CheckTemplateDestFields(*single, !joined);
                if (single->TemplateDef() && single->TemplateDef()->TemplateDestFields())
                    FObjIDFldName = single->TemplateDef()->TemplateDestFields()->DestINVIDField();
            }
        }
        // GetObjIDFieldname gives up on an empty name, so groups and foreign tables, which set
        // none above, need this fixed one for flashing and selection.
        if (FObjIDFldName.isEmpty())
            FObjIDFldName = u"INVID"_s;
    } catch (const std::exception& e) {
        QStringList lines = LinesOf(e);
        // The lines arrive oldest first and are turned round, so the latest one stands directly
        // below the general load message.
        std::reverse(lines.begin(), lines.end());
        ErrorStack().append(MsgLoadError());
        ErrorStack().append(lines);
        DoLayerLoaded(this);
        return;
    }
    int32_t layerEPSG = static_cast<int32_t>(LayerEPSGCode());
    // The map cannot be null here: the database was reached through it, and without a database the
    // block above has already thrown and returned. An own layer code wins; the map's code steps in
    // only for 0 and with UseMasterEPSG set. As the target for converting rows, the map's code is
    // passed on regardless of that switch.
    const TWClass_VEZO_MapSettings* settings = map->MapSettings();
    if (layerEPSG == 0 && settings && settings->UseMasterEPSG())
        layerEPSG = static_cast<int32_t>(settings->EPSGCode());
    FLoader = std::make_shared<TEGISLoaderQuery>();
    FLoader->SourceDatabase = physical;
    FLoader->SourcePrjID = projectID;
    if (WQQuery())
        FLoader->SetSourceQuery(*WQQuery());
    FLoader->ForeignTable = ForeignTable;
    FLoader->UseEPSGRecordValues = UseEPSGRecordValues;
    FLoader->LayerEPSGCode = layerEPSG;
    FLoader->MapEPSGCode = settings ? static_cast<int32_t>(settings->EPSGCode()) : 0;
    FLoader->WasLoaded = LoadedFromStream();
    FLoader->TemplateObjID = TemplateObjID();
    FLoader->MapObjectLink = PORTAL_MapObjectLink;
    FLoader->DisplayName = DisplayName();
    FLoader->LayerConfigString = QueryLayerConfigString();
    FLoader->LoadType = LoadType;
    // The database connection belongs to the main thread: the rows are read here, in both load
    // modes; the features are made on a worker where the connection allows it.
    FLoader->RunQueries();
    if (!FLoader->UseThread()) {
        FLoader->CreateFeatures();
        DoLayerLoaded(this);
        return;
    }
    // The worker's functions hold their own shared pointer, so the loader stays alive until they
    // are done, even if a later build has replaced FLoader in the meantime.
    const std::shared_ptr<TEGISLoaderQuery> loader = FLoader;
    map->StartLayerWork(
        *this, [loader] { loader->CreateFeatures(); },
        [this, loader] {
            // A later build of this layer has its own loader; this one's result is dropped.
            if (FLoader != loader)
                return;
            DoLayerLoaded(this);
        });
}

// Empties FLoader by moving it out, so a further DoLayerLoaded call without a new build finds
// nothing to take and does not report the same errors twice.
void TWClass_VEZO_LayerQuery::TakeLoaderResults()
{
    if (!FLoader)
        return;
    const std::shared_ptr<TEGISLoaderQuery> loader = std::move(FLoader);
    loader->HandOverStructure();
    FContainsClassBlob = loader->HasClassBlob();
    // A fresh load that failed has given up its kernel layer, so nothing is taken over here. The
    // error text is added in either case, since attribute messages can accompany a layer that was
    // delivered.
    if (std::unique_ptr<TW_GisLayerVector> layer = loader->TakeTatukLayer())
        TakeKernelLayer(std::move(layer));
    if (!loader->ErrorDescription().isEmpty())
        ErrorStack().append(loader->ErrorDescription());
}

void TWClass_VEZO_LayerQuery::DoLayerLoaded(TWClass_VEZO_LayerElementar* sender)
{
    // The results must be taken first, so that the base class finds the new kernel layer when it
    // finishes the load.
    TakeLoaderResults();
    TWClass_VEZO_LayerElementarVector::DoLayerLoaded(sender);
}

// Extends a query on one table so that it also reads the stored geometry of the object type: the
// geometry table, its join and an EGISCLSDAT result field are added to the layer's own query. That
// field's name is what later makes ExecuteSingleQuery fill the geometry collection and
// CreateShapesOnLayer build objects instead of points. The result is true when the geometry is
// part of the query, newly added or already there.
bool TWClass_VEZO_LayerQuery::PrepareClassDataJoin(TWClass_WQSingleQuery& single) const
{
    const TWClass_VEZO_Map* map = ParentMap();
    const TWClass_Database* database = map ? map->Database() : nullptr;
    TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    const TWClass_WQQuery* query = WQQuery();
    // The join of an earlier build stays in the layer's own query, also in a stored map, whose
    // query no longer knows its object type.
    if (!GetBlobTableName().isEmpty())
        return true;
    if (!physical || !query || query->ObjectDescriptor.isEmpty() || !physical->DatabaseOTD())
        return false;
    const TWClass_TableStructure* structure =
        physical->DatabaseOTD()->TableStructureByType(34, false, -1, query->ObjectDescriptor);
    if (!structure)
        return false;
    const QString full = physical->WDO_GetOwnerPrefixTabName(u"LOC_"_s + structure->Description()->Tab_Desc()).trimmed();
    // The builder puts the owner in front of the tables itself.
    const QString geometry = full.mid(full.indexOf(u'.') + 1);
    // SetFrom below replaces the whole join text and knows only one table besides the geometry, so
    // a query with several tables would lose its existing joins.
    if (single.Tables()->Count() != 1)
        return false;
    const QString table = single.Tables()->Item(0)->TableName();
    // A query that already reads the geometry table would otherwise be joined with itself.
    if (table.compare(geometry, Qt::CaseInsensitive) == 0)
        return false;
    single.Tables()->AddTable(geometry);
    // The inner join leaves out locations without a geometry row. For the tables A and B the text
    // reads: A INNER JOIN B ON (A.LOCID = B.LOCID) AND (A.PRJ_ID = B.PRJ_ID).
    single.TemplateDef()->TemplateJoin()->SetFrom(
        table + u" INNER JOIN "_s + geometry + u" ON ("_s + table + u".LOCID = "_s + geometry + u".LOCID) AND ("_s +
        table + u".PRJ_ID = "_s + geometry + u".PRJ_ID)"_s);
    single.ResultFields()->AddResultField(geometry + u".EGISCLSDAT"_s);
    return true;
}

// Searches all table structures of type 34 for one whose table the first single query already uses
// and returns its name with the owner prefix. An empty string means none, or no open database or
// query; PrepareClassDataJoin reads a filled one as a join that is already in place.
QString TWClass_VEZO_LayerQuery::GetBlobTableName() const
{
    const TWClass_VEZO_Map* map = ParentMap();
    const TWClass_Database* database = map ? map->Database() : nullptr;
    const TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    const TWClass_WQQuery* query = WQQuery();
    const TWClass_WQSingleQuery* single = query ? query->FirstSingleQuery() : nullptr;
    if (!physical || !single || !physical->DatabaseOTD())
        return QString();
    for (const TWClass_TableStructure* structure : physical->DatabaseOTD()->AllStructures()) {
        if (!structure->Description() || structure->Description()->Tab_Type() != 34)
            continue;
        const QString full =
            physical->WDO_GetOwnerPrefixTabName(u"LOC_"_s + structure->Description()->Tab_Desc()).trimmed();
        // The query lists its tables without the owner, so OWNER.LOC_X is looked up as LOC_X. A
        // name without a dot is kept whole, because indexOf gives -1 and mid then starts at 0.
        if (single->Tables()->HasTable(full.mid(full.indexOf(u'.') + 1)))
            return full;
    }
    return QString();
}

// Flashes the feature with the given id. The result tells whether the feature exists on the layer,
// so it is true even when there is no viewer to show it.
bool TWClass_VEZO_LayerQuery::FlashObject(const QString& objectID)
{
    TW_GisLayerVector* vector = TatukVectorLayer();
    const QString field = GetObjIDFieldname();
    if (!vector || field.isEmpty())
        return false;
    const qsizetype index = vector->FindField(field);
    TW_GisShape* found = nullptr;
    // The id compared as the kernel's condition field = 'id' would: as text.
    vector->ForEachShape(nullptr, TGisExtent(), [&](TW_GisShape& shape) {
        // True continues the walk and false ends it, so of several features with the same id the
        // first one is flashed.
        if (vector->ValueText(shape, index) != objectID)
            return true;
        found = &shape;
        return false;
    });
    if (!found || !GISView())
        return found != nullptr;
    GISView()->FlashShape(*vector, *found);
    return true;
}

// Adds one link per feature, placed at its centroid. The layer needs at least one of the action
// and address fields, while the HREF field is optional and gives an empty text when missing. The
// list is appended to and not cleared, so one list can gather the links of several layers.
void TWClass_VEZO_LayerQuery::PORTAL_GetLinkMap(std::vector<TSimpleLink>& links, const TGisExtent& extent) const
{
    const TW_GisLayerVector* vector = TatukVectorLayer();
    if (!vector)
        return;
    const qsizetype action = vector->FindField(u"%VEZO_WebAction"_s);
    const qsizetype url = vector->FindField(u"%VEZO_URL"_s);
    const qsizetype href = vector->FindField(u"%VEZO_HREF"_s);
    if (action < 0 && url < 0)
        return;
    vector->ForEachShape(nullptr, extent, [&](TW_GisShape& shape) {
        const QString webAction = action >= 0 ? vector->ValueText(shape, action) : QString();
        const QString address = url >= 0 ? vector->ValueText(shape, url) : QString();
        // A link to an outside address has no service action of its own: its address links it.
        if (webAction.isEmpty() && address.isEmpty())
            return true;
        // With an empty extent the test below is skipped. Otherwise a long shape that reaches into
        // the extent but has its centroid outside gives no link.
        const TGisPoint3D centre = shape.Centroid();
        // The extent walk admits shapes whose extent meets it; a link needs its point inside.
        if (!extent.Empty && (centre.X < extent.XMin || centre.X > extent.XMax || centre.Y < extent.YMin ||
                              centre.Y > extent.YMax))
            return true;
        links.push_back(TSimpleLink{centre.X, centre.Y, address, webAction,
                                    href >= 0 ? vector->ValueText(shape, href) : QString()});
        return true;
    });
}

void TWClass_VEZO_LayerQuery::TreeViewUI_CreateChildNodes()
{
    TWClass_VEZO_LayerElementarVector::TreeViewUI_CreateChildNodes();
    const TWClass_WQQuery* query = WQQuery();
    if (query && query->VEZO_LayerConfig())
        TreeViewUI_AddChildClass(query->VEZO_LayerConfig());
    if (query && query->FavouredQueryLayouts())
        TreeViewUI_AddChildClass(query->FavouredQueryLayouts());
    TWClass_VEZO_LayerBasic* basic = LayerBasic();
    if (basic && basic->DigitizePossible() && basic->UseForDigitize() && basic->DigitizeObject())
        TreeViewUI_AddChildClass(basic->DigitizeObject());
}

void TWClass_VEZO_LayerQuery::AssignLayerParams()
{
    if (!TatukLayer())
        return;
    // The query's configuration has to reach the basic settings before the base class below passes
    // them to the kernel layer. A layer loaded from a stream keeps the settings it was stored
    // with.
    if (!LoadedFromStream()) {
        const QString text = QueryLayerConfigString();
        if (!text.isEmpty() && LayerBasic())
            LayerBasic()->SetLayerConfigString(text);
    }
    if (!LoadedFromStream() && QueryLayerConfigString().isEmpty()) {
        // The default symbol the loader set stays; the other settings go to the kernel layer.
        TatukLayer()->Active = LayerBasic() ? LayerBasic()->Active() : true;
    } else {
        TWClass_VEZO_LayerElementarVector::AssignLayerParams();
    }
    // Throws for a map whose internal version is below 2, so the caption is set only for later
    // versions or for a layer without a map.
    if (const TWClass_VEZO_Map* map = ParentMap(); map && map->InternalVersion() < 2)
        throw EBorlexError::CreateStr(u"internal Error: 5253/050814"_s);
    TatukLayer()->SetCaption(DisplayName());
}

// The way back from AssignLayerParams: after the base class has run, the configuration text of the
// basic settings is copied to the query's own configuration, where QueryLayerConfigString finds it
// for the next fresh layer.
void TWClass_VEZO_LayerQuery::GetLayerParamsFromGIS()
{
    TWClass_VEZO_LayerElementarVector::GetLayerParamsFromGIS();
    const TWClass_WQQuery* query = WQQuery();
    if (auto* config = query ? dynamic_cast<TWClass_VEZO_LayerConfig*>(query->VEZO_LayerConfig()) : nullptr;
        config && LayerBasic())
        config->SetLayerConfigString(LayerBasic()->LayerConfigString());
    // A negative code is raised to 0, which the build reads as no own code. Without the limit, -1
    // would become 4294967295 in the unsigned property.
    if (TatukLayer())
        SetLayerEPSGCode(static_cast<uint32_t>(std::max(0, TatukLayer()->CRS().EPSG())));
}

// Finds the name under which the id column really exists on the layer. An exact name wins;
// otherwise the first field that is not deleted and contains the wanted text in any case is taken,
// so INVID finds LOCREG.INVID. The result is empty without a layer, a wanted name or a match, and
// callers test for that.
QString TWClass_VEZO_LayerQuery::GetObjIDFieldname() const
{
    const TW_GisLayerVector* vector = TatukVectorLayer();
    if (!vector || FObjIDFldName.isEmpty())
        return QString();
    // The name is compared once more, so a field that FindField accepts in a different spelling
    // does not count as exact and the search below returns the spelling the layer uses.
    if (vector->FindField(FObjIDFldName) >= 0 &&
        vector->Field(vector->FindField(FObjIDFldName)).Name == FObjIDFldName)
        return FObjIDFldName;
    const QString wanted = FObjIDFldName.toUpper();
    for (qsizetype i = 0; i < vector->FieldCount(); ++i) {
        const TGisField& field = vector->Field(i);
        if (!field.Deleted && field.Name.toUpper().contains(wanted))
            return field.Name;
    }
    return QString();
}

// Keeps the list of selected ids in step with a shape whose selection has changed. Before the
// first build there is no id field name, and the change is ignored.
void TWClass_VEZO_LayerQuery::DoShapeSelectionChanged(TW_GisShape* shape)
{
    TW_GisLayerVector* vector = TatukVectorLayer();
    if (!shape || !vector || FObjIDFldName.isEmpty())
        return;
    const qsizetype mark = vector->FindField(u"%VEZO_SELECTION"_s);
    // A row that a further query of the sequence has unmarked cannot be selected: the selection is
    // taken back and the id list stays as it is. A mark of 1 or a layer without the field lets the
    // change through.
    if (mark >= 0 && vector->ValueText(*shape, mark) == u"0"_s) {
        shape->Selected = false;
        return;
    }
    const QString field = GetObjIDFieldname();
    const qsizetype index = field.isEmpty() ? -1 : vector->FindField(field);
    const QString id = index >= 0 ? vector->ValueText(*shape, index) : QString();
    // A deselection is passed on even with an empty id, whereas an addition needs one, so features
    // without an id do not enter the list.
    if (!shape->Selected)
        RemoveSelectedObjectID(id);
    else if (!id.isEmpty())
        AddSelectedObjectIDOnce(id);
}

// ---- Web map -----------------------------------------------------------------------------------

void TWClass_VEZO_LayerQuery::WEBMAP_LayerToJSON()
{
    // Exports a reduced copy, so the layer on the map stays unchanged. Fields for coordinates and
    // EPSG codes are left out of the copy, and features whose EPSG value is empty are not
    // exported. Without a layer or a file name nothing is written.
    const TW_GisLayerVector* vector = TatukVectorLayer();
    if (!vector || WEBMAP_JSONFile().isEmpty())
        return;
    qsizetype epsgField = -1;
    std::vector<qsizetype> kept;
    for (qsizetype i = 0; i < vector->FieldCount(); ++i) {
        const TGisField& field = vector->Field(i);
        if (field.Deleted)
            continue;
        const QString upper = field.Name.toUpper();
        // The first EPSG field is remembered before it is dropped: it does not appear in the
        // export but decides below which features do.
        if (epsgField < 0 && upper.contains(u"EPSG"_s))
            epsgField = i;
        if (upper.contains(u"XCOORD"_s) || upper.contains(u"YCOORD"_s) || upper.contains(u"EPSG"_s))
            continue;
        kept.push_back(i);
    }
    TW_GisLayerVector copy(vector->Name());
    copy.SetCRS(vector->CRS());
    // The fields are created in the order of the kept indices, so field f of the copy belongs to
    // kept[f] of the source; the attribute loop below relies on that. Table prefixes are cut off:
    // LOCREG.SHORTNAME becomes SHORTNAME, and a name without a dot stays whole.
    for (const qsizetype i : kept) {
        const TGisField& field = vector->Field(i);
        copy.AddField(field.Name.mid(field.Name.lastIndexOf(u'.') + 1), field.Type, field.Width, field.Decimals);
    }
    for (qsizetype s = 0; s < vector->ShapeCount(); ++s) {
        const TW_GisShape& shape = *vector->Shape(s);
        // Without a system field no feature is left out.
        if (epsgField >= 0 && vector->ValueText(shape, epsgField).trimmed().isEmpty())
            continue;
        TW_GisShape* target = copy.CreateShape(shape.ShapeType());
        target->SetParts(shape.Parts());
        for (qsizetype f = 0; f < static_cast<qsizetype>(kept.size()); ++f)
            target->SetAttribute(f, shape.Attribute(kept[static_cast<size_t>(f)]));
    }
    copy.ShapesChanged();
    QString fileName = WEBMAP_JSONFile();
    ConvertGISLayer(copy, 1156, fileName, vector->CRS().EPSG());
}

// Translates the marker style into the symbol name used by both the point style and the legend,
// without regard to case or surrounding blanks. A missing layer, an empty style and any style not
// listed give a circle.
QString TWClass_VEZO_LayerQuery::WEBMAP_LayerSymbol_GetCSSClassName() const
{
    const TW_GisLayer* layer = TatukLayer();
    const QString style = layer ? layer->Params().Value(u"Marker.Style"_s).trimmed().toUpper() : QString();
    if (style == u"BOX"_s)
        return u"square"_s;
    if (style == u"CROSS"_s)
        return u"cross"_s;
    if (style == u"DIAGCROSS"_s)
        return u"diagCross"_s;
    if (style == u"TRIANGLEUP"_s)
        return u"triangleUp"_s;
    if (style == u"TRIANGLEDOWN"_s)
        return u"triangleDown"_s;
    if (style == u"TRIANGLELEFT"_s)
        return u"triangleLeft"_s;
    if (style == u"TRIANGLERIGHT"_s)
        return u"triangleRight"_s;
    return u"circle"_s;
}

// Gives one line of script for the page, ending in a carriage return, or an empty string without a
// kernel layer.
QString TWClass_VEZO_LayerQuery::WEBMAP_GetLayerStyle() const
{
    const TW_GisLayer* layer = TatukLayer();
    if (!layer)
        return QString();
    const TW_GisLayerParams& params = layer->Params();
    // A size text that is no whole number counts as 0, because toInt gives 0 when it fails.
    const int size = TW_GisLayerParams::SizeToPixels(params.Value(u"Marker.Size"_s).trimmed().toInt(), WebDpi);
    const QString fill = WebColor(params.Value(u"Marker.Color"_s), QColor(128, 128, 128));
    const QString line = WebColor(params.Value(u"Marker.OutlineColor"_s), Qt::black);
    // The script gets the size less 5, so 16 pixels are written as 11; the legend below uses the
    // full size.
    return u"    style: createPointStyleFunction(%1, '%2', '%3', '%4')\r"_s.arg(QString::number(size - 5), fill, line,
                                                                             WEBMAP_LayerSymbol_GetCSSClassName());
}

// Appends the CSS properties that draw the layer's symbol in the legend. False means no layer or a
// legend switched off, and the list is then untouched. The two cross symbols add no properties and
// still give true, so a caller must expect an empty list.
bool TWClass_VEZO_LayerQuery::WEBMAP_internalGetLayerLegendStyle(std::vector<std::pair<QString, QString>>& values) const
{
    const TW_GisLayer* layer = TatukLayer();
    if (!layer)
        return false;
    const TW_GisLayerParams& params = layer->Params();
    // Only FALSE, NO and 0 hide the legend; an empty or unknown value shows it.
    const QString shown = params.Value(u"Marker.ShowLegend"_s).trimmed().toUpper();
    if (shown == u"FALSE"_s || shown == u"NO"_s || shown == u"0"_s)
        return false;
    const int s = TW_GisLayerParams::SizeToPixels(params.Value(u"Marker.Size"_s).trimmed().toInt(), WebDpi);
    const int w = TW_GisLayerParams::SizeToPixels(params.Value(u"Marker.OutlineWidth"_s).trimmed().toInt(), WebDpi);
    // Integer division: a size of 16 gives 8 and a size of 11 gives 5.
    const int h = s / 2;
    const QString fill = WebColor(params.Value(u"Marker.Color"_s), QColor(128, 128, 128));
    const QString line = WebColor(params.Value(u"Marker.OutlineColor"_s), Qt::black);
    const auto px = [](int value) -> QString { return QString::number(value) + u"px"_s; };
    const QString transparent = u"px solid transparent"_s;
    const QString css = WEBMAP_LayerSymbol_GetCSSClassName();
    const auto add = [&values](const QString& name, const QString& value) { values.emplace_back(name, value); };
    if (css == u"square"_s || css == u"circle"_s) {
        add(u"width"_s, px(s));
        add(u"height"_s, px(s));
        add(u"background"_s, fill);
        add(u"border"_s, QString::number(w) + u"px solid "_s + line);
        // The circle is the square box with its corners rounded by half the size, written under
        // three property names so that older browsers understand it too.
        if (css == u"circle"_s)
            for (const QString& name : {u"-moz-border-radius"_s, u"-webkit-border-radius"_s, u"border-radius"_s})
                add(name, px(h));
    } else if (css == u"triangleUp"_s) {
        // An element without width and height consists of its borders alone, and these meet at
        // slanted edges. Colouring one border and leaving its neighbours transparent therefore
        // shows a triangle. With a size of 16, transparent sides of 8 pixels and a filled bottom
        // border of 16 pixels give a triangle 16 wide and 16 high.
        add(u"width"_s, u"0"_s);
        add(u"height"_s, u"0"_s);
        for (const QString& name : {u"border-left"_s, u"border-right"_s, u"border-top"_s})
            add(name, QString::number(h) + transparent);
        add(u"border-bottom"_s, QString::number(s) + u"px solid "_s + fill);
    } else if (css == u"triangleDown"_s) {
        add(u"width"_s, u"0"_s);
        add(u"height"_s, u"0"_s);
        for (const QString& name : {u"border-left"_s, u"border-right"_s})
            add(name, QString::number(h) + transparent);
        // The coloured border lies opposite the tip: the top border points down, and in the
        // branches below the right border points left and the left border points right.
        add(u"border-top"_s, QString::number(s) + u"px solid "_s + fill);
        add(u"border-bottom"_s, QString::number(h) + transparent);
    } else if (css == u"triangleLeft"_s) {
        add(u"position"_s, u"relative"_s);
        add(u"left"_s, QString::number(-s));
        add(u"width"_s, u"0"_s);
        add(u"height"_s, u"0"_s);
        add(u"border-left"_s, QString::number(h) + transparent);
        add(u"border-right"_s, QString::number(s) + u"px solid "_s + fill);
        for (const QString& name : {u"border-top"_s, u"border-bottom"_s})
            add(name, QString::number(h) + transparent);
    } else if (css == u"triangleRight"_s) {
        add(u"left"_s, QString::number(s));
        add(u"width"_s, u"0"_s);
        add(u"height"_s, u"0"_s);
        add(u"border-left"_s, QString::number(s) + u"px solid "_s + fill);
        for (const QString& name : {u"border-right"_s, u"border-top"_s, u"border-bottom"_s})
            add(name, QString::number(h) + transparent);
    }
    return true;
}
