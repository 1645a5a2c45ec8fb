/*
 * Moves data between tables, map layers and GIS files, and converts coordinates between EPSG
 * systems. From table to layer there are two steps: CreateStructureFromTable makes the fields,
 * then the adding methods create a shape for each record and call OnShapeAdded, where the table's
 * values are to be set as attributes. Without a handler the shapes carry no table values. Opened
 * files and the extents of coordinate systems are cached in the converter, so repeated queries
 * should use the same instance. The free functions at the end export layers, shorten field names
 * and pass shapes on as geometries.
 */
#include "gis/formats/TEGISFormatConverter.h"

#include "gis/formats/TW_GisFormatHooks.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayerPixel.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/map/TW_VEZO_Geometry.h"
#include "gis/query/TW_VEZO_MapObjectLink.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLLinkParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/portal/TW_WorldPoint3D.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>
#include <QFileInfo>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TEGISFormatConverterDetail {

// "The Layer %s does not contain the field %s"
constexpr uint16_t TextFieldMissing = 8133;
// "The layer %s could not be correctly created. The data set with the INVID %s ..."
constexpr uint16_t TextInvalidGeometry = 3764;
// "The file %s does not exist."
constexpr uint16_t TextFileMissing = 3692;

// Ties an export id to the text of the save dialog's filter and to the way of writing: GeoTIFF
// when Raster is set, otherwise Format, which a known file extension still overrides.
struct TExportFormat
{
    int32_t Id;
    uint16_t FilterText;
    bool Raster;
    TGisVectorFormat Format;
};

// Ids must stay unique, as ExportFormat takes the first match. Format is not read in the raster
// row, because the export leaves through its raster branch before it gets there.
constexpr TExportFormat ExportFormats[] = {
    {1152, 5756, false, TGisVectorFormat::Shapefile}, {1153, 8520, false, TGisVectorFormat::GML},
    {1154, 8523, false, TGisVectorFormat::MIF},       {1105, 8526, false, TGisVectorFormat::KML},
    {1145, 8527, true, TGisVectorFormat::Shapefile},  {1156, 5003, false, TGisVectorFormat::GeoJSON},
};

// Null for an id that is not in the table; the export then answers false.
const TExportFormat* ExportFormat(int32_t id)
{
    for (const TExportFormat& format : ExportFormats) {
        if (format.Id == id)
            return &format;
    }
    return nullptr;
}

// The vector format a file's extension names; the format of the id for any other extension.
TGisVectorFormat FormatByExtension(const QString& fileName, TGisVectorFormat fallback)
{
    // Only the last extension counts, in any case: "Sites.old.SHP" is a shapefile.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"shp")
        return TGisVectorFormat::Shapefile;
    if (suffix == u"gml")
        return TGisVectorFormat::GML;
    if (suffix == u"mif")
        return TGisVectorFormat::MIF;
    if (suffix == u"kml")
        return TGisVectorFormat::KML;
    if (suffix == u"json" || suffix == u"geojson")
        return TGisVectorFormat::GeoJSON;
    return fallback;
}

// Null when the table has no structure, which callers treat as a table without fields.
const TWClass_FieldDefs* FieldsOf(const TWClass_Table& table)
{
    const TWClass_TableStructure* structure = table.ReadTableStructure();
    return structure ? structure->FieldDefs() : nullptr;
}

// Turns a record's text into a value of the layer field's type. Empty text gives an invalid
// QVariant, so a missing number stays missing and does not turn into 0.
QVariant TypedValue(const QString& text, TGisFieldType type)
{
    if (text.isEmpty())
        return QVariant();
    switch (type) {
    case TGisFieldType::Number: {
        bool ok = false;
        // Read as an integer first, since a detour through double would lose digits above 2^53.
        // Other text is read as a floating-point number and rounded, halves away from zero: "12.5"
        // fails toLongLong and becomes 13.
        const qlonglong value = text.trimmed().toLongLong(&ok);
        return ok ? QVariant(value) : QVariant(static_cast<qlonglong>(std::llround(Ext_StrToFloatOrZero(text))));
    }
    case TGisFieldType::Float:
        return QVariant(Ext_StrToFloatOrZero(text));
    case TGisFieldType::Boolean:
        return QVariant(text == u"1" || text.compare(u"true"_s, Qt::CaseInsensitive) == 0);
    case TGisFieldType::Date: {
        // Ten characters hold the date alone, so a time behind it is dropped: "31.12.2020 08:15"
        // is read as "31.12.2020". The day-first form is tried before the year-first form, and
        // text that fits neither gives an invalid value.
        QDate date = QDate::fromString(text.left(10), u"dd.MM.yyyy"_s);
        if (!date.isValid())
            date = QDate::fromString(text.left(10), u"yyyy-MM-dd"_s);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case TGisFieldType::String:
        break;
    }
    return QVariant(text);
}

} // namespace TEGISFormatConverterDetail

TEGISFormatConverter::TEGISFormatConverter() = default;
TEGISFormatConverter::~TEGISFormatConverter() = default;

// Columns of a type without a case get no layer field, so a column's index in the table and its
// field's index in the layer can differ. Whoever fills attributes must find the field by name, as
// DoConvertion does.
void TEGISFormatConverter::CreateStructureFromTable(const TWClass_Table& table, TW_GisLayerVector& layer)
{
    const TWClass_FieldDefs* fields = TEGISFormatConverterDetail::FieldsOf(table);
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        switch (field->FieldTypeType()) {
        case brlxft_Text:
            layer.AddField(field->Field_Name(), TGisFieldType::String, field->Field_Len());
            break;
        case brlxft_Small:
        case brlxft_Long:
            layer.AddField(field->Field_Name(), TGisFieldType::Number, field->Field_Len());
            break;
        case brlxft_Double:
            layer.AddField(field->Field_Name(), TGisFieldType::Float, field->Field_Len(), field->Field_Dec());
            break;
        case brlxft_Date:
        case brlxft_TimeStamp:
            layer.AddField(field->Field_Name(), TGisFieldType::Date);
            break;
        default:
            break;
        }
    }
}

// The coordinate fields are required and looked up before the layer is touched, so a missing one
// raises with the layer unchanged. The object id and EPSG fields are optional: an unknown object
// id reaches OnShapeAdded as index -1, and without an EPSG column the coordinates are taken as
// they stand.
void TEGISFormatConverter::AddPointsToLayer(const TWClass_Table& table, TW_GisLayerVector& layer,
                                            const TWClass_VEZO_MapObjectLink* link, const QString& objectIdField,
                                            const QString& epsgField, const QString& yField, const QString& xField)
{
    using namespace TEGISFormatConverterDetail;
    const TWClass_FieldDefs* fields = FieldsOf(table);
    // An empty name counts as not found, which lets the short overload pass empty strings for the
    // optional fields.
    const auto index = [fields](const QString& name) { return name.isEmpty() || !fields ? -1 : fields->FindFieldIndex(name); };
    const qsizetype x = index(xField);
    if (x < 0)
        throw EBorlexError::CreateResFmt(TextFieldMissing,
                                         {TWVariant::FromString(layer.Name()), TWVariant::FromString(xField)});
    const qsizetype y = index(yField);
    if (y < 0)
        throw EBorlexError::CreateResFmt(TextFieldMissing,
                                         {TWVariant::FromString(layer.Name()), TWVariant::FromString(yField)});
    const qsizetype objectId = index(objectIdField);
    const qsizetype epsg = index(epsgField);
    qsizetype url = -1;
    qsizetype href = -1;
    qsizetype action = -1;
    // The link fields are added only when there is a link; without one their indexes stay -1 and
    // the loop leaves before it uses them.
    if (link) {
        url = layer.AddField(u"%VEZO_URL"_s, TGisFieldType::String, 255);
        href = layer.AddField(u"%VEZO_HREF"_s, TGisFieldType::String, 255);
        action = layer.AddField(u"%VEZO_WebAction"_s, TGisFieldType::String, 50);
    }
    const TWClass_TableData* data = table.TableData();
    for (qsizetype r = 0; data && r < data->Count(); ++r) {
        const TWClass_Record* record = data->Record(r);
        if (!record)
            continue;
        double px = Ext_StrToFloatOrZero(record->GetValue(x));
        double py = Ext_StrToFloatOrZero(record->GetValue(y));
        if (epsg >= 0) {
            const int32_t code = static_cast<int32_t>(Ext_StrToFloatOrZero(record->GetValue(epsg)));
            // Codes 0 and 1 leave the coordinates alone, and so does an empty cell, which reads as
            // 0. The handler is given px and py before the point is created, so the shape holds
            // the position after the transformation.
            if (code > 1 && OnShapeTransformCoordinate)
                OnShapeTransformCoordinate(px, py, code);
        }
        TW_GisShape* shape = layer.CreateShape(TGisShapeType::Point);
        shape->AddPoint(px, py);
        layer.ShapesChanged();
        if (OnShapeAdded)
            OnShapeAdded(*record, *shape, objectId);
        // From here on only the link attributes are filled; a record without a matching condition
        // keeps its point and leaves them unset. This runs after OnShapeAdded, so the link's
        // values replace what a handler wrote to the same fields.
        if (!link || !link->WLConditionLinks())
            continue;
        const TWClass_WLConditionLink* condition = link->WLConditionLinks()->FindTrueCondition(
            QString(), record, 0, table.ReadTableStructure(), nullptr);
        if (!condition || !condition->WLLink())
            continue;
        std::unique_ptr<TWClass_WLLinkParams> params = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
        if (condition->WLLink()->GetLinkParams(*params, nullptr)) {
            shape->SetAttribute(action, params->BorlexServiceAction());
            shape->SetAttribute(url, params->URLParams());
            shape->SetAttribute(href, params->HREFMacro());
        }
    }
}

void TEGISFormatConverter::AddPointsToLayer(const TWClass_Table& table, TW_GisLayerVector& layer,
                                            const QString& yField, const QString& xField)
{
    AddPointsToLayer(table, layer, nullptr, QString(), QString(), yField, xField);
}

// Geometries are matched to records by position: geometries[r] belongs to record r. One that is
// missing, null or without points raises and ends the run, while polygons added before it stay in
// the layer. With three records and two good geometries, two polygons are created and the third
// record raises.
void TEGISFormatConverter::AddObjectsToLayer(const TWClass_Table& table, TW_GisLayerVector& layer,
                                             const QString& objectIdField,
                                             const std::vector<const TWClass_VEZO_Geometry*>& geometries)
{
    using namespace TEGISFormatConverterDetail;
    const TWClass_FieldDefs* fields = FieldsOf(table);
    const qsizetype objectId = fields && !objectIdField.isEmpty() ? fields->FindFieldIndex(objectIdField) : -1;
    const TWClass_TableData* data = table.TableData();
    for (qsizetype r = 0; data && r < data->Count(); ++r) {
        const TWClass_Record* record = data->Record(r);
        const TWClass_VEZO_Geometry* geometry = r < static_cast<qsizetype>(geometries.size())
                                                    ? geometries[static_cast<size_t>(r)]
                                                    : nullptr;
        const TWClass_WorldPoints3D* points = geometry ? geometry->WorldPoints3D() : nullptr;
        if (!points || points->Count() == 0)
            throw EBorlexError::CreateResFmt(
                TextInvalidGeometry,
                {TWVariant::FromString(layer.Name()),
                 TWVariant::FromString(record && objectId >= 0 ? record->GetValue(objectId) : QString())});
        // All points go into a single polygon in their given order, with null points left out.
        TW_GisShape* shape = layer.CreateShape(TGisShapeType::Polygon);
        for (qsizetype i = 0; i < points->Count(); ++i) {
            const TWClass_WorldPoint3D* p = points->Point(i);
            if (p)
                shape->AddPoint(p->X(), p->Y(), p->Z());
        }
        layer.ShapesChanged();
        // A null record still gets its polygon, but there is nothing to hand to the handler.
        if (OnShapeAdded && record)
            OnShapeAdded(*record, *shape, objectId);
    }
}

// Names the layer after the file, without its directory and last extension. For fd_MemoryVector
// the layer comes back with its fields only, with no shapes and no file; any other destination
// adds the points, writes a shapefile and returns the filled layer as well.
std::unique_ptr<TW_GisLayerVector> TEGISFormatConverter::DoConvertion(const TWClass_Table& table,
                                                                      TFormatDestination destination,
                                                                      const QString& fileName, const QString& yField,
                                                                      const QString& xField)
{
    using namespace TEGISFormatConverterDetail;
    auto layer = std::make_unique<TW_GisLayerVector>(QFileInfo(fileName).completeBaseName());
    CreateStructureFromTable(table, *layer);
    if (destination == fd_MemoryVector)
        return layer;
    const TWClass_FieldDefs* fields = FieldsOf(table);
    TW_GisLayerVector& target = *layer;
    // The adding method reports through OnShapeAdded, so a handler that copies the values is put
    // in its place for this one call. The caller's own handler is not called meanwhile. It has to
    // be put back on success and on an exception alike, because the temporary one refers to this
    // layer and to the table's fields and must not outlive them.
    const auto previous = OnShapeAdded;
    OnShapeAdded = [&target, fields](const TWClass_Record& record, TW_GisShape& shape, qsizetype) {
        for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
            const qsizetype field = target.FindField(fields->GetFieldName(i));
            // Columns that got no layer field are not found and are skipped. The text is converted
            // by the layer field's type, not by the column's.
            if (field >= 0)
                shape.SetAttribute(field, TypedValue(record.GetValue(i), target.Field(field).Type));
        }
    };
    try {
        AddPointsToLayer(table, target, yField, xField);
    } catch (...) {
        OnShapeAdded = previous;
        throw;
    }
    OnShapeAdded = previous;
    TW_GisFiles::WriteVector(target, fileName, TGisVectorFormat::Shapefile, 0, TGisShapeType::Point);
    return layer;
}

// Appends a record for each shape, with the centroid in columns 0 and 1 and the attributes from
// column 2 on. As the values are written at these fixed positions, the table has to come in
// without fields of its own. A missing file raises.
void TEGISFormatConverter::GISFileToTable(const QString& fileName, TWClass_Table& table)
{
    using namespace TEGISFormatConverterDetail;
    if (!QFileInfo(fileName).isFile())
        throw EBorlexError::CreateResFmt(TextFileMissing, {TWVariant::FromString(fileName)});
    std::unique_ptr<TW_GisLayer> opened = TW_GisFiles::Open(fileName);
    // The layer belongs to opened, which must therefore live until the last shape is read.
    const TW_GisLayerVector* layer = opened->AsVector();
    TWClass_TableStructure* structure = table.TableStructure();
    TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    TWClass_TableData* data = table.TableData();
    // Tested before the first field is defined, so a raster file leaves the table as it was.
    if (!layer || !fields || !data)
        return;
    fields->AddDoubleFieldDef(u"XCOORD"_s, u"XCOORD"_s);
    fields->AddDoubleFieldDef(u"YCOORD"_s, u"YCOORD"_s);
    // Holds the layer index of each field taken over, since deleted ones are skipped. With fields
    // A, deleted B and C it becomes {0, 2}, and the value of C goes to record column 1 + 2 = 3.
    std::vector<qsizetype> columns;
    for (qsizetype i = 0; i < layer->FieldCount(); ++i) {
        const TGisField& field = layer->Field(i);
        if (field.Deleted)
            continue;
        switch (field.Type) {
        case TGisFieldType::String:
            // A text field without a width is given a length of 254.
            fields->AddTextFieldDef(field.Name, field.Width > 0 ? field.Width : 254, field.Name);
            break;
        case TGisFieldType::Number:
            fields->AddLongFieldDef(field.Name, field.Name);
            break;
        case TGisFieldType::Float:
            fields->AddDoubleFieldDef(field.Name, field.Name);
            break;
        case TGisFieldType::Boolean:
            fields->AddSmallFieldDef(field.Name, field.Name);
            break;
        case TGisFieldType::Date:
            fields->AddDateFieldDef(field.Name, field.Name);
            break;
        }
        columns.push_back(i);
    }
    for (qsizetype s = 0; s < layer->ShapeCount(); ++s) {
        const TW_GisShape& shape = *layer->Shape(s);
        TWClass_Record* record = data->AppendRecord();
        // Lines and polygons are reduced to this one point; their outline does not reach the
        // table.
        const TGisPoint3D centroid = shape.Centroid();
        record->SetValue(0, Ext_FloatToStrGeneralDot(centroid.X));
        record->SetValue(1, Ext_FloatToStrGeneralDot(centroid.Y));
        for (size_t c = 0; c < columns.size(); ++c) {
            const QVariant& value = shape.Attribute(columns[c]);
            QString text;
            if (value.isValid() && !value.isNull()) {
                switch (layer->Field(columns[c]).Type) {
                case TGisFieldType::Boolean:
                    // Booleans were defined as small number fields above, so they are written as 1
                    // or 0. Missing values of any type stay empty text.
                    text = value.toBool() ? u"1"_s : u"0"_s;
                    break;
                default:
                    text = layer->ValueText(shape, columns[c]);
                    break;
                }
            }
            record->SetValue(static_cast<qsizetype>(c) + 2, text);
        }
    }
}

// Copies the shapes of one type into a new layer and writes that as a shapefile, which holds a
// single shape type; other shapes are dropped. A file that opens as a raster writes nothing.
void TEGISFormatConverter::DXF2SHP(const QString& dxfFile, const QString& shapeFile, bool convertPolygons,
                                   TGisShapeType shapeType)
{
    std::unique_ptr<TW_GisLayer> opened = TW_GisFiles::Open(dxfFile);
    TW_GisLayerVector* layer = opened->AsVector();
    if (!layer)
        return;
    // Only the shapes the shapefile's type takes: lines (and the polygons as lines when converting).
    auto target = std::make_unique<TW_GisLayerVector>(layer->Name());
    target->SetCRS(layer->CRS());
    // Every field is added in the source's order, because the attribute copy below uses the same
    // index in both layers.
    for (qsizetype i = 0; i < layer->FieldCount(); ++i) {
        const TGisField& field = layer->Field(i);
        target->AddField(field.Name, field.Type, field.Width, field.Decimals);
    }
    for (qsizetype s = 0; s < layer->ShapeCount(); ++s) {
        const TW_GisShape& shape = *layer->Shape(s);
        TGisShapeType type = shape.ShapeType();
        // Polygons pass as lines only when conversion is on and lines are wanted; in other cases
        // they count as polygons and are kept only for a polygon target.
        if (type == TGisShapeType::Polygon && convertPolygons && shapeType == TGisShapeType::Arc)
            type = TGisShapeType::Arc;
        if (type != shapeType)
            continue;
        TW_GisShape* copy = target->CreateShape(type);
        std::vector<std::vector<TGisPoint3D>> parts = shape.Parts();
        if (shape.ShapeType() == TGisShapeType::Polygon) {
            for (auto& part : parts) {
                // A line has no implied last edge, so an open ring gets its first point again:
                // (0,0), (4,0), (4,4) becomes four points ending in (0,0). Only X and Y are
                // compared. The parts are a copy, so the opened layer keeps its rings.
                if (!part.empty() && (part.front().X != part.back().X || part.front().Y != part.back().Y))
                    part.push_back(part.front());
            }
        }
        copy->SetParts(std::move(parts));
        for (qsizetype i = 0; i < layer->FieldCount(); ++i)
            copy->SetAttribute(i, shape.Attribute(i));
    }
    target->ShapesChanged();
    TW_GisFiles::WriteVector(*target, shapeFile, TGisVectorFormat::Shapefile, 0, shapeType);
}

// For callers without a height: it starts as 0, and the converted one is dropped.
void TEGISFormatConverter::Coord2SystemCoord(TDestSC target, int32_t epsg, double& x, double& y)
{
    double z = 0;
    Coord2SystemCoord(target, epsg, x, y, z);
}

// Converts the coordinates in place to a geographic system. DCS_GeoCS asks for the one the source
// system is based on and falls back to EPSG 4326 when none is known; any other target goes to 4326
// directly. A code of 0 names no system, so the values are left as they are.
void TEGISFormatConverter::Coord2SystemCoord(TDestSC target, int32_t epsg, double& x, double& y, double& z)
{
    if (epsg == 0)
        return;
    int32_t destination = 4326;
    if (target == DCS_GeoCS) {
        const TVEZOCoordinateSystem system = VEZOCoordinateSystemByEPSG(epsg);
        destination = system.GeographicEPSG > 0 ? system.GeographicEPSG : 4326;
    }
    // The same variables serve as input and output. This works because CoordConvert takes its
    // inputs by value.
    CoordConvert(true, epsg, destination, x, y, z, x, y, z);
}

void TEGISFormatConverter::CoordConvert2D(int32_t sourceEPSG, int32_t targetEPSG, double x, double y, double& destX,
                                          double& destY)
{
    double z = 0;
    CoordConvert(false, sourceEPSG, targetEPSG, x, y, 0, destX, destY, z);
}

void TEGISFormatConverter::CoordConvert3D(int32_t sourceEPSG, int32_t targetEPSG, double x, double y, double z,
                                          double& destX, double& destY, double& destZ)
{
    CoordConvert(true, sourceEPSG, targetEPSG, x, y, z, destX, destY, destZ);
}

void TEGISFormatConverter::CoordConvert(bool threeD, int32_t sourceEPSG, int32_t targetEPSG, double x, double y,
                                        double z, double& destX, double& destY, double& destZ)
{
    // Equal codes are answered by copying, without asking the coordinate services, so even a code
    // they do not know passes here.
    if (sourceEPSG == targetEPSG) {
        destX = x;
        destY = y;
        destZ = z;
        return;
    }
    if (threeD) {
        VEZOCoordConvert3D(sourceEPSG, targetEPSG, x, y, z, destX, destY, destZ);
    } else {
        VEZOCoordConvert2D(sourceEPSG, targetEPSG, x, y, destX, destY);
        destZ = 0;
    }
}

// Keyed by absolute path, so different relative spellings of a path share one layer. The converter
// keeps ownership and the caller must not delete the result. A file that changes on disk after its
// first use is not read again. If opening raises, nothing is cached and the next call tries again.
TW_GisLayer* TEGISFormatConverter::OpenCached(const QString& fileName)
{
    const QString key = QFileInfo(fileName).absoluteFilePath();
    auto found = FFiles.find(key);
    if (found == FFiles.end())
        found = FFiles.emplace(key, TW_GisFiles::Open(fileName)).first;
    return found->second.get();
}

// Looks up what a file holds at a position: an attribute of the shape found there, or the value of
// a raster band. The answer is 0 when there is no shape, field, band or value, so it cannot be
// told from a real 0.
QVariant TEGISFormatConverter::GetFieldValueFromGISFile(const QString& fileName, const QString& field, int32_t epsg,
                                                        double x, double y)
{
    using namespace TEGISFormatConverterDetail;
    QVariant result(0);
    if (!QFileInfo(fileName).isFile())
        throw EBorlexError::CreateResFmt(TextFileMissing, {TWVariant::FromString(fileName)});
    TW_GisLayer* layer = OpenCached(fileName);
    const int32_t layerEPSG = layer->CRS().EPSG();
    // Converted only when both systems are known and differ; with a code of 0 on either side the
    // position is taken to be in the layer's system.
    if (Ext_DifferentNonZero(epsg, layerEPSG))
        VEZOCoordConvert2D(epsg, layerEPSG, x, y, x, y);
    if (const TW_GisLayerVector* vector = layer->AsVector()) {
        const qsizetype index = vector->FindField(field);
        const TW_GisShape* shape = vector->Locate(x, y, 0);
        if (shape && index >= 0 && !shape->Attribute(index).isNull())
            result = shape->Attribute(index);
    } else if (const TW_GisLayerPixel* pixel = layer->AsPixel()) {
        bool ok = false;
        // For a raster, field holds the band number as text, such as "2"; other text leaves the
        // result at 0.
        const int band = field.trimmed().toInt(&ok);
        double value = 0;
        if (ok && pixel->ValueAt(x, y, band, value))
            result = value;
    }
    return result;
}

// Returns false for an unknown id, a cancelled dialog or a layer that does not fit the chosen kind
// of file. An empty fileName brings up the save dialog, and the name picked there is handed back
// through it.
bool TEGISFormatConverter::ExportGISLayerToFile(const TW_GisLayer& layer, int32_t formatId, int32_t epsg,
                                                QString& fileName)
{
    using namespace TEGISFormatConverterDetail;
    const TExportFormat* format = ExportFormat(formatId);
    if (!format)
        return false;
    if (fileName.isEmpty() &&
        !IGISSaveFileDialog::Current().Execute(LocalizedString(format->FilterText), u"ExportMapLayer"_s, fileName))
        return false;
    // The extension "tif" leads here whatever the id says, so a vector layer exported under such a
    // name gives false.
    if (format->Raster || QFileInfo(fileName).suffix().compare(u"tif"_s, Qt::CaseInsensitive) == 0) {
        const TW_GisLayerPixel* pixel = layer.AsPixel();
        if (!pixel)
            return false;
        TW_GisFiles::WriteGeoTIFF(*pixel, fileName, epsg);
        return true;
    }
    const TW_GisLayerVector* vector = layer.AsVector();
    if (!vector)
        return false;
    // The file name decides over the id: id 1153 with "sites.kml" writes KML, while with
    // "sites.dat" it stays GML.
    TW_GisFiles::WriteVector(*vector, fileName, FormatByExtension(fileName, format->Format), epsg);
    return true;
}

// Looked up once per code and then answered from FBoundings. Systems without an area of use are
// cached too, as the box with -1 on all sides, which callers have to take as "no extent known".
TGisExtent TEGISFormatConverter::EPSGBoundings_GetExtent(int32_t epsg)
{
    auto found = FBoundings.find(epsg);
    if (found == FBoundings.end()) {
        const TVEZOCoordinateSystem system = VEZOCoordinateSystemByEPSG(epsg);
        TGisExtent extent = TGisExtent::Of(-1, -1, -1, -1);
        if (system.HasAreaOfUse)
            extent = TGisExtent::Of(system.AreaWest, system.AreaSouth, system.AreaEast, system.AreaNorth);
        found = FBoundings.emplace(epsg, extent).first;
    }
    return found->second;
}

// Cuts each name down to what follows its last dot, so "Db.Sites.Depth" becomes "Depth". Names
// without a dot and deleted fields stay as they are.
void TruncateGISFieldNames(TW_GisLayerVector& layer)
{
    for (qsizetype i = 0; i < layer.FieldCount(); ++i) {
        const TGisField& field = layer.Field(i);
        if (field.Deleted)
            continue;
        const qsizetype dot = field.Name.lastIndexOf(u'.');
        if (dot >= 0)
            layer.RenameField(i, field.Name.mid(dot + 1));
    }
}

// Uses a converter of its own for the one export; fileName is filled from the dialog if it comes
// in empty.
bool ConvertGISLayer(const TW_GisLayer& layer, int32_t formatId, QString& fileName, int32_t epsg)
{
    TEGISFormatConverter converter;
    return converter.ExportGISLayerToFile(layer, formatId, epsg, fileName);
}

// The empty name is what makes the export ask for a file. The chosen name is not reported back,
// only whether the export took place.
bool ExportGISLayerWithDialog(const TW_GisLayer& layer, int32_t formatId)
{
    QString fileName;
    return ConvertGISLayer(layer, formatId, fileName, 0);
}

// Tells whether a conversion is needed, with 0 standing for an unknown system: 4326 and 25832 give
// true, 0 and 25832 give false.
bool Ext_DifferentNonZero(int32_t a, int32_t b)
{
    return a != 0 && b != 0 && a != b;
}

// Replaces the geometry's points with those of the shape, converted to the viewer's system where
// needed. The points of all parts go into one list, so the borders between parts are lost. A null
// shape or geometry changes nothing, whereas a shape without points empties the geometry.
void ShapeToWorldPoints3D(const TW_GisShape* shape, TWClass_VEZO_Geometry* geometry, int32_t layerEPSG,
                          int32_t viewerEPSG)
{
    if (!shape || !geometry)
        return;
    std::vector<std::array<double, 3>> points;
    for (const auto& part : shape->Parts()) {
        for (const TGisPoint3D& p : part) {
            // Starts as the unconverted point, which stands when no conversion is needed. The
            // results go into this copy, never into the shape.
            std::array<double, 3> point{p.X, p.Y, p.Z};
            if (Ext_DifferentNonZero(layerEPSG, viewerEPSG))
                VEZOCoordConvert3D(layerEPSG, viewerEPSG, p.X, p.Y, p.Z, point[0], point[1], point[2]);
            points.push_back(point);
        }
    }
    geometry->SetPoints(points);
}
