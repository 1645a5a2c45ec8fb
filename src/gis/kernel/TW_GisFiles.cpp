/*
 * Reads a GIS file into a kernel layer through GDAL and writes kernel layers back as vector files
 * or GeoTIFF. Opening copies a vector layer into memory and closes the data set, whereas a raster
 * layer is given the open GDAL handle. Writing converts the shapes to the target system, turns
 * them into OGR geometries and stores them in a temporary folder beside the target; the finished
 * files then take the place of the old ones. Failures found here are raised as the
 * layer-not-created error with the reason ahead of it, except for a missing file, which has its
 * own error.
 */
#include "gis/kernel/TW_GisFiles.h"

#include "gis/kernel/TW_GisLayerPixel.h"
#include "gis/kernel/TW_GisLayerVector.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/GdalHandles.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/util/TW_OpenDatabaseFiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWGisFilesDetail {

// "The layer %s could not be created."
constexpr uint16_t TextLayerNotCreated = 4876;
// "The file %s does not exist."
constexpr uint16_t TextFileMissing = 3692;
// "The format of the file is not supported: %s"
constexpr uint16_t TextFormatNotSupported = 10976;
// "Names of virtual files and service descriptions are not accepted: %s"
constexpr uint16_t TextNameRefused = 10977;
// "Access databases are not available as map layers: %s"
constexpr uint16_t TextAccessNotAvailable = 10978;

// Debian has no provider that reads or writes the layers of Access databases.
bool IsAccessDatabase(const QString& fileName)
{
    // Only the suffix is looked at, so the answer does not depend on whether the file exists or
    // can be read.
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(u"mdb"_s, Qt::CaseInsensitive) == 0 || suffix.compare(u"accdb"_s, Qt::CaseInsensitive) == 0;
}

// The drivers GIS files may be opened with; GDAL tries no other.
const char* const AllowedDrivers[] = {"ESRI Shapefile", "DXF",   "GML",     "MapInfo File", "KML",
                                      "LIBKML",         "GeoJSON", "CSV",   "GTiff",        "PNG",
                                      "JPEG",           "AAIGrid", "GSAG",  "GSBG",         "GS7BG",
                                      "HFA",            nullptr};

// 4876 with the file name is the error a caller sees; the reason goes before it in the lines.
[[noreturn]] void RaiseNotCreatedBecause(const QString& fileName, const QStringList& reason)
{
    EBorlexError e = EBorlexError::CreateResFmt(TextLayerNotCreated, {TWVariant::FromString(fileName)});
    // The message of 4876 goes last in the lines, after whatever reasons the caller gives.
    e.SetErrors(QStringList(reason) << e.Message());
    throw e;
}

[[noreturn]] void RaiseNotCreated(const QString& fileName, const QString& reason)
{
    // GDAL may fail without leaving a message; the file name then stands in, so the reason line is
    // not blank.
    RaiseNotCreatedBecause(fileName, {reason.isEmpty() ? fileName : reason});
}

[[noreturn]] void RaiseNotCreated(const QString& fileName, uint16_t reasonText)
{
    RaiseNotCreatedBecause(fileName, EBorlexError::CreateResFmt(reasonText, {TWVariant::FromString(fileName)}).Errors());
}

QString LastGdalError()
{
    return QString::fromUtf8(GdalLibrary().GetLastErrorMsg()).trimmed();
}

TGisFieldType FieldTypeOf(OGRFieldDefnH field)
{
    const TGdalLibrary& gdal = GdalLibrary();
    switch (gdal.FieldGetType(field)) {
    // GDAL has no separate Boolean type: it is an integer with a subtype, so the subtype must be
    // asked before settling on Number.
    case OFTInteger:
        return gdal.FieldGetSubType(field) == OFSTBoolean ? TGisFieldType::Boolean : TGisFieldType::Number;
    case OFTInteger64:
        return TGisFieldType::Number;
    case OFTReal:
        return TGisFieldType::Float;
    case OFTDate:
    // The kernel field keeps the day only; AttributeOf drops the time of a date with time.
    case OFTDateTime:
        return TGisFieldType::Date;
    default:
        return TGisFieldType::String;
    }
}

// Twice the signed area of a ring (positive counter-clockwise).
double SignedArea2(const std::vector<TGisPoint3D>& ring)
{
    double sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const TGisPoint3D& a = ring[i];
        // The modulo joins the last point to the first, so open and closed rings give the same
        // sum. The unit square (0,0), (0,1), (1,1), (1,0) runs clockwise and gives -2.
        const TGisPoint3D& b = ring[(i + 1) % ring.size()];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum;
}

std::vector<TGisPoint3D> PointsOf(OGRGeometryH geometry)
{
    const TGdalLibrary& gdal = GdalLibrary();
    const int count = gdal.GeometryGetPointCount(geometry);
    // A negative count is cut to 0, since the cast to size_t would turn it into a huge size.
    std::vector<TGisPoint3D> points(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        TGisPoint3D& p = points[static_cast<size_t>(i)];
        gdal.GeometryGetPoint(geometry, i, &p.X, &p.Y, &p.Z);
    }
    return points;
}

// Adds the geometry's parts to the shape's parts; the type of the first simple geometry decides.
void CollectParts(OGRGeometryH geometry, TGisShapeType& type, std::vector<std::vector<TGisPoint3D>>& parts)
{
    const TGdalLibrary& gdal = GdalLibrary();
    // Flattening removes the height and measure variants, so a 3D polygon reaches the same case as
    // a plane one.
    const OGRwkbGeometryType kind = gdal.GeometryTypeFlatten(gdal.GeometryGetType(geometry));
    switch (kind) {
    case wkbPoint:
        // A lone point stays a Point; a second one met in the same geometry makes it a MultiPoint.
        type = type == TGisShapeType::Unknown ? TGisShapeType::Point : TGisShapeType::MultiPoint;
        parts.push_back(PointsOf(geometry));
        return;
    case wkbLineString:
    case wkbLinearRing:
        if (type == TGisShapeType::Unknown)
            type = TGisShapeType::Arc;
        parts.push_back(PointsOf(geometry));
        return;
    case wkbPolygon: {
        type = TGisShapeType::Polygon;
        const int rings = gdal.GeometryGetCount(geometry);
        for (int i = 0; i < rings; ++i) {
            std::vector<TGisPoint3D> ring = PointsOf(gdal.GeometryGetRef(geometry, i));
            // Shells clockwise, holes the other way, as the kernel's polygons are read.
            const bool clockwise = SignedArea2(ring) < 0;
            // Reverses a ring whose turn does not fit its place. A counter-clockwise shell gives
            // false != true and is reversed; a counter-clockwise hole gives false != false and
            // stays.
            if (clockwise != (i == 0))
                std::reverse(ring.begin(), ring.end());
            parts.push_back(std::move(ring));
        }
        return;
    }
    case wkbMultiPoint:
        type = TGisShapeType::MultiPoint;
        [[fallthrough]];
    default: {
        // Multi-geometries and collections are flattened: their members add to the same list of
        // parts, so a polygon with two islands becomes one shape with the rings of both.
        const int members = gdal.GeometryGetCount(geometry);
        for (int i = 0; i < members; ++i)
            CollectParts(gdal.GeometryGetRef(geometry, i), type, parts);
        // Set again after the members, so the shape is a MultiPoint even when the geometry holds a
        // single point.
        if (kind == wkbMultiPoint)
            type = TGisShapeType::MultiPoint;
        return;
    }
    }
}

QVariant AttributeOf(OGRFeatureH feature, int field, TGisFieldType type)
{
    const TGdalLibrary& gdal = GdalLibrary();
    // Fields unset or null in the file become an invalid value, which keeps them apart from a real
    // 0 or an empty text.
    if (!gdal.FeatureIsFieldSetAndNotNull(feature, field))
        return QVariant();
    switch (type) {
    case TGisFieldType::Number:
        return QVariant(static_cast<qlonglong>(gdal.FeatureGetFieldAsInteger64(feature, field)));
    case TGisFieldType::Boolean:
        return QVariant(gdal.FeatureGetFieldAsInteger64(feature, field) != 0);
    case TGisFieldType::Float:
        return QVariant(gdal.FeatureGetFieldAsDouble(feature, field));
    case TGisFieldType::Date: {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, zone = 0;
        // The call wants room for the time and zone too, but only the day goes into the value.
        if (gdal.FeatureGetFieldAsDateTime(feature, field, &year, &month, &day, &hour, &minute, &second, &zone))
            return QVariant(QDate(year, month, day));
        return QVariant();
    }
    case TGisFieldType::String:
        break;
    }
    return QVariant(QString::fromUtf8(gdal.FeatureGetFieldAsString(feature, field)));
}

std::unique_ptr<TW_GisLayerVector> ReadVector(GDALDatasetH dataset, const QString& name)
{
    const TGdalLibrary& gdal = GdalLibrary();
    auto layer = std::make_unique<TW_GisLayerVector>(name);
    // Only the first layer of the data set is read. If there is none, the caller gets an empty
    // layer instead of an error.
    OGRLayerH source = gdal.DatasetGetLayer(dataset, 0);
    if (!source)
        return layer;
    if (OGRSpatialReferenceH srs = gdal.LayerGetSpatialRef(source)) {
        // GDAL allocates this text and the caller must release it, so Free runs whether or not the
        // export succeeded.
        char* wkt = nullptr;
        if (gdal.SRSExportToWkt(srs, &wkt) == OGRERR_NONE && wkt)
            layer->SetCRS(TW_GisCRS::FromWKT(QString::fromUtf8(wkt)));
        gdal.Free(wkt);
    }
    OGRFeatureDefnH definition = gdal.LayerGetLayerDefn(source);
    const int fieldCount = gdal.DefnGetFieldCount(definition);
    std::vector<TGisFieldType> types;
    for (int i = 0; i < fieldCount; ++i) {
        OGRFieldDefnH field = gdal.DefnGetFieldDefn(definition, i);
        const TGisFieldType type = FieldTypeOf(field);
        // Keeps the kernel type for each field index, so AttributeOf below reads every value as
        // the type the layer was given.
        types.push_back(type);
        layer->AddField(QString::fromUtf8(gdal.FieldGetNameRef(field)), type, gdal.FieldGetWidth(field),
                        gdal.FieldGetPrecision(field));
    }
    // The count is asked for without forcing GDAL to work it out. It only sizes the storage; the
    // loop reads until no feature is left.
    layer->ReserveShapes(static_cast<qsizetype>(gdal.LayerGetFeatureCount(source, 0)));
    gdal.LayerResetReading(source);
    while (OGRFeatureH raw = gdal.LayerGetNextFeature(source)) {
        // Takes ownership, so each feature is freed at the end of its turn. The geometry fetched
        // below belongs to the feature and is copied into parts before that.
        TOgrFeaturePtr feature(raw);
        TGisShapeType type = TGisShapeType::Unknown;
        std::vector<std::vector<TGisPoint3D>> parts;
        // A feature without geometry is still added, with type Unknown and no parts, so its
        // attributes are not lost.
        if (OGRGeometryH geometry = gdal.FeatureGetGeometryRef(raw))
            CollectParts(geometry, type, parts);
        auto shape = std::make_unique<TW_GisShape>(0, type);
        shape->SetParts(std::move(parts));
        shape->ResizeAttributes(fieldCount);
        for (int i = 0; i < fieldCount; ++i)
            shape->SetAttribute(i, AttributeOf(raw, i, types[static_cast<size_t>(i)]));
        layer->AddShape(std::move(shape));
    }
    return layer;
}

// Builds the GDAL system for a code, or null when the code is not positive or neither source knows
// it. The caller then creates the layer without a system.
TOgrSpatialReferencePtr SpatialReference(int32_t epsg)
{
    const TGdalLibrary& gdal = GdalLibrary();
    if (epsg <= 0)
        return nullptr;
    TOgrSpatialReferencePtr srs(gdal.SRSNew(nullptr));
    if (gdal.SRSImportFromEPSG(srs.get(), epsg) != OGRERR_NONE) {
        // Codes GDAL does not know may still be known to the coordinate services, whose WKT is
        // tried next.
        const QString wkt = VEZOCoordinateSystemByEPSG(epsg).WKT;
        QByteArray text = wkt.toUtf8();
        // The import moves this pointer forward through the text, so it needs a variable of its
        // own and a buffer that stays alive during the call.
        char* cursor = text.data();
        if (wkt.isEmpty() || gdal.SRSImportFromWkt(srs.get(), &cursor) != OGRERR_NONE)
            return nullptr;
    }
    // The kernel keeps easting or longitude first. By its definition EPSG 4326 has latitude first,
    // so without this setting GDAL could take the two coordinates the wrong way round.
    gdal.SRSSetAxisMappingStrategy(srs.get(), OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}

// Heights are written only where the layer has some: a layer of plane points stays plane.
bool HasHeights(const TW_GisLayerVector& layer)
{
    for (qsizetype s = 0; s < layer.ShapeCount(); ++s) {
        for (const auto& part : layer.Shape(s)->Parts()) {
            for (const TGisPoint3D& p : part) {
                // One height other than 0 is enough. A layer whose heights are all exactly 0
                // counts as plane.
                if (p.Z != 0)
                    return true;
            }
        }
    }
    return false;
}

OGRwkbGeometryType WithHeights(OGRwkbGeometryType flat, bool heights)
{
    return heights ? static_cast<OGRwkbGeometryType>(flat | wkb25DBit) : flat;
}

// The one geometry type a shapefile layer needs: that of the first shape (or the forced one).
OGRwkbGeometryType ShapefileGeometryType(const TW_GisLayerVector& layer, TGisShapeType forced, bool heights)
{
    TGisShapeType type = forced;
    // Shapes of type Unknown are passed over, so a first row without geometry does not decide the
    // type. A forced type skips the search.
    for (qsizetype i = 0; i < layer.ShapeCount() && type == TGisShapeType::Unknown; ++i)
        type = layer.Shape(i)->ShapeType();
    switch (type) {
    case TGisShapeType::Point:
        return WithHeights(wkbPoint, heights);
    case TGisShapeType::MultiPoint:
        return WithHeights(wkbMultiPoint, heights);
    case TGisShapeType::Arc:
        return WithHeights(wkbLineString, heights);
    case TGisShapeType::Polygon:
        return WithHeights(wkbPolygon, heights);
    case TGisShapeType::Unknown:
        break;
    }
    // No shape had a type, for instance in an empty layer; a layer must still be created with some
    // type.
    return wkbPoint;
}

void AddPoint(OGRGeometryH geometry, const TGisPoint3D& p, bool heights)
{
    const TGdalLibrary& gdal = GdalLibrary();
    // Adding a point with a Z makes an OGR geometry three-dimensional even when Z is 0, so plane
    // layers need the 2D call.
    if (heights)
        gdal.GeometryAddPoint(geometry, p.X, p.Y, p.Z);
    else
        gdal.GeometryAddPoint2D(geometry, p.X, p.Y);
}

OGRGeometryH PointGeometry(const TGisPoint3D& p, bool heights)
{
    OGRGeometryH point = GdalLibrary().GeometryCreate(WithHeights(wkbPoint, heights));
    AddPoint(point, p, heights);
    return point;
}

OGRGeometryH LineGeometry(const std::vector<TGisPoint3D>& points, OGRwkbGeometryType kind, bool heights)
{
    // A linear ring is created by its bare type, without the height flag; its points bring the
    // heights.
    OGRGeometryH line = GdalLibrary().GeometryCreate(kind == wkbLinearRing ? kind : WithHeights(kind, heights));
    for (const TGisPoint3D& p : points)
        AddPoint(line, p, heights);
    return line;
}

// The OGR geometry of the shape's (converted) parts.
OGRGeometryH GeometryOf(TGisShapeType type, const std::vector<std::vector<TGisPoint3D>>& parts, bool heights)
{
    const TGdalLibrary& gdal = GdalLibrary();
    switch (type) {
    case TGisShapeType::Point:
        // A point shape has one position, so the first part that has a point supplies it and the
        // rest is ignored.
        for (const auto& part : parts) {
            if (!part.empty())
                return PointGeometry(part.front(), heights);
        }
        return nullptr;
    case TGisShapeType::MultiPoint: {
        OGRGeometryH multi = gdal.GeometryCreate(WithHeights(wkbMultiPoint, heights));
        for (const auto& part : parts) {
            for (const TGisPoint3D& p : part)
                gdal.GeometryAddGeometryDirectly(multi, PointGeometry(p, heights));
        }
        return multi;
    }
    case TGisShapeType::Arc: {
        if (parts.size() == 1)
            return LineGeometry(parts.front(), wkbLineString, heights);
        OGRGeometryH multi = gdal.GeometryCreate(WithHeights(wkbMultiLineString, heights));
        for (const auto& part : parts) {
            // Among several parts, one with fewer than two points is no line and is left out.
            if (part.size() >= 2)
                gdal.GeometryAddGeometryDirectly(multi, LineGeometry(part, wkbLineString, heights));
        }
        return multi;
    }
    case TGisShapeType::Polygon: {
        // A ring turning as the first one starts a new polygon, one turning the other way is a hole.
        std::vector<OGRGeometryH> polygons;
        bool firstClockwise = true;
        for (size_t i = 0; i < parts.size(); ++i) {
            std::vector<TGisPoint3D> ring = parts[i];
            // Fewer than three points enclose no area. Skipped rings do not count as the first one
            // either.
            if (ring.size() < 3)
                continue;
            // OGR expects a ring to end where it starts, so an open ring gets its first point
            // again. Only X and Y are compared.
            if (ring.front().X != ring.back().X || ring.front().Y != ring.back().Y)
                ring.push_back(ring.front());
            const bool clockwise = SignedArea2(ring) < 0;
            if (polygons.empty()) {
                firstClockwise = clockwise;
            }
            // Turns are compared with the first ring, not with a fixed direction, so either
            // convention works. Turns of clockwise, counter-clockwise, clockwise give two
            // polygons, the first with a hole.
            if (polygons.empty() || clockwise == firstClockwise)
                polygons.push_back(gdal.GeometryCreate(WithHeights(wkbPolygon, heights)));
            // A hole goes into the polygon started last, so it must follow its shell in the list
            // of parts. The polygon takes ownership of the ring.
            gdal.GeometryAddGeometryDirectly(polygons.back(), LineGeometry(ring, wkbLinearRing, heights));
        }
        if (polygons.empty())
            return nullptr;
        if (polygons.size() == 1)
            return polygons.front();
        OGRGeometryH multi = gdal.GeometryCreate(WithHeights(wkbMultiPolygon, heights));
        // The collection takes over each polygon, so the handles in the vector must not be freed
        // separately.
        for (OGRGeometryH polygon : polygons)
            gdal.GeometryAddGeometryDirectly(multi, polygon);
        return multi;
    }
    case TGisShapeType::Unknown:
        break;
    }
    return nullptr;
}

OGRFieldType OgrFieldType(const TGisField& field)
{
    switch (field.Type) {
    case TGisFieldType::Number:
        // Nine digits always fit 32 bits, ten may not: 9,999,999,999 is above 2,147,483,647, so
        // wider fields get the 64-bit type.
        return field.Width > 9 ? OFTInteger64 : OFTInteger;
    case TGisFieldType::Boolean:
        return OFTInteger;
    case TGisFieldType::Float:
        return OFTReal;
    case TGisFieldType::Date:
        return OFTDate;
    case TGisFieldType::String:
        break;
    }
    return OFTString;
}

void SetAttribute(OGRFeatureH feature, int index, const TGisField& field, const QVariant& value)
{
    const TGdalLibrary& gdal = GdalLibrary();
    // Empty values are left unset in the feature, the counterpart of AttributeOf returning an
    // invalid value for unset fields.
    if (value.isNull() || !value.isValid())
        return;
    switch (field.Type) {
    case TGisFieldType::Number:
    case TGisFieldType::Boolean:
        gdal.FeatureSetFieldInteger64(feature, index, value.toLongLong());
        return;
    case TGisFieldType::Float:
        gdal.FeatureSetFieldDouble(feature, index, value.toDouble());
        return;
    case TGisFieldType::Date: {
        const QDate date = value.toDate();
        // A value that does not convert to a date leaves the field unset.
        if (date.isValid())
            gdal.FeatureSetFieldDateTime(feature, index, date.year(), date.month(), date.day(), 0, 0, 0, 0);
        return;
    }
    case TGisFieldType::String:
        break;
    }
    gdal.FeatureSetFieldString(feature, index, value.toString().toUtf8().constData());
}

// A file set is written under its own names into a hidden folder beside the target (the same
// file system, and a GML's schema or a MIF's data file keeps the name the main file refers to).
// Only a complete set replaces the old one: the old files are moved aside first and moved back
// when the new set cannot be put in place, so a failed write leaves the old set as it was and
// removes everything it wrote.
class TStagedFileSet
{
public:
    // siblings: the suffixes of the files a set of this format may have besides the target's own;
    // old ones the new set lacks are removed with the old set.
    TStagedFileSet(const QString& fileName, const QStringList& siblings)
        : FFileName(fileName), FTarget(QFileInfo(fileName).absoluteDir()),
          FStem(QFileInfo(fileName).completeBaseName()),
          FStage(QFileInfo(fileName).absoluteDir().filePath(u".~"_s + QFileInfo(fileName).completeBaseName() +
                                                              u"-XXXXXX"_s))
    {
        // The folder cannot be made when the target's directory is missing or not writable, so
        // such a target fails before GDAL writes anything.
        if (!FStage.isValid())
            RaiseNotCreated(fileName, FStage.errorString());
        FSuffixes << QFileInfo(fileName).suffix();
        // Both spellings are kept because file names may differ by case: an old ROADS.DBF beside
        // ROADS.SHP belongs to the set as well.
        for (const QString& suffix : siblings)
            FSuffixes << suffix << suffix.toUpper();
    }

    // Where the writer writes the main file.
    QString Path() const { return QDir(FStage.path()).filePath(QFileInfo(FFileName).fileName()); }

    // Swaps the finished set in. It must run after GDAL has closed its data set, since until then
    // the files in the folder may be incomplete.
    void Commit()
    {
        const QDir stage(FStage.path());
        const QStringList written = stage.entryList(QDir::Files | QDir::Hidden);
        QStringList replaced = written;
        // Adds old companions the new set does not write. If roads.prj exists but the new set has
        // none, it must go too, or it would describe data it was not made for.
        for (const QString& suffix : FSuffixes) {
            const QString name = FStem + u'.' + suffix;
            if (!replaced.contains(name))
                replaced << name;
        }
        replaced.removeIf([this](const QString& name) { return !QFileInfo::exists(FTarget.filePath(name)); });
        for (const QString& name : replaced) {
            const QFileInfo old(FTarget.filePath(name));
            // A folder bearing one of the names cannot be replaced by a file. Testing all names
            // first means nothing has been moved when this fails.
            if (!old.isFile())
                RaiseNotCreated(FFileName, old.filePath() + u": "_s + qt_error_string(EISDIR));
        }
        // The old files wait inside the temporary folder, so after a successful swap they are
        // deleted together with it.
        const QDir aside(stage.filePath(u".replaced"_s));
        if (!replaced.isEmpty() && !stage.mkdir(u".replaced"_s))
            RaiseNotCreated(FFileName, aside.path());
        std::vector<std::pair<QString, QString>> movedAside;
        std::vector<QString> movedIn;
        // Removes the new files before moving the old ones back, because both use the same names.
        // It ends by raising the error, so the loops that call it do not go on.
        const auto undo = [&](const QString& reason) {
            for (const QString& path : movedIn)
                QFile::remove(path);
            for (const auto& [from, to] : movedAside) {
                if (!Move(to, from))
                    FStage.setAutoRemove(false); // the old bytes are never thrown away
            }
            RaiseNotCreated(FFileName, reason);
        };
        for (const QString& name : replaced) {
            const QString from = FTarget.filePath(name);
            const QString to = aside.filePath(name);
            if (!Move(from, to))
                undo(Reason(from));
            // Recorded only after the move succeeded, so undo brings back exactly the files that
            // were taken away.
            movedAside.emplace_back(from, to);
        }
        for (const QString& name : written) {
            const QString to = FTarget.filePath(name);
            if (!Move(stage.filePath(name), to))
                undo(Reason(to));
            movedIn.push_back(to);
        }
    }

private:
    static bool Move(const QString& from, const QString& to)
    {
        // rename(2) replaces nothing here (the target was moved aside) and never copies.
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    }

    // Reads errno, so it must be called right after the failed move, before another system call
    // can change it.
    static QString Reason(const QString& path) { return path + u": "_s + qt_error_string(errno); }

    QString FFileName;
    QDir FTarget;
    QString FStem;
    QStringList FSuffixes;
    // Deletes the folder and what is left in it on destruction, which covers both a failed write
    // and the replaced files after a good one.
    QTemporaryDir FStage;
};

} // namespace TWGisFilesDetail

bool TW_GisFiles::IsAcceptedName(const QString& fileName)
{
    // Trimmed for the test only. GDAL takes names with these beginnings as virtual file systems or
    // service descriptions and not as plain paths.
    const QString name = fileName.trimmed();
    return !name.isEmpty() && !name.startsWith(u"/vsi"_s, Qt::CaseInsensitive) &&
           !name.startsWith(u"<GDAL_WMS"_s, Qt::CaseInsensitive);
}

// The checks on the name and the file come before GDAL is called. The result is a vector layer if
// the data set has one, otherwise a pixel layer.
std::unique_ptr<TW_GisLayer> TW_GisFiles::Open(const QString& fileName, const QString& name)
{
    using namespace TWGisFilesDetail;
    if (!IsAcceptedName(fileName))
        RaiseNotCreated(fileName, TextNameRefused);
    if (IsAccessDatabase(fileName))
        RaiseNotCreated(fileName, TextAccessNotAvailable);
    if (!QFileInfo(fileName).isFile())
        throw EBorlexError::CreateResFmt(TextFileMissing, {TWVariant::FromString(fileName)});
    // GDAL reads the start of the file to tell its format.
    if (!OpenDatabaseFileOf(fileName).isEmpty())
        RaiseNotCreated(fileName, OpenDatabaseFileMessage(fileName));
    const TGdalLibrary& gdal = GdalLibrary();
    const TGdalQuietScope quiet;
    // GDAL keeps its last message until it is cleared, so an earlier failure could otherwise be
    // reported as the reason for this one.
    gdal.ErrorReset();
    const QByteArray path = QFile::encodeName(fileName);
    GDALDatasetH dataset = gdal.OpenEx(path.constData(), GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_READONLY,
                                       AllowedDrivers, nullptr, nullptr);
    if (!dataset) {
        const QString reason = LastGdalError();
        if (reason.isEmpty())
            RaiseNotCreated(fileName, TextFormatNotSupported);
        RaiseNotCreated(fileName, reason);
    }
    // Only the last suffix is cut off: roads.v2.shp gives the name roads.v2.
    const QString layerName = name.isEmpty() ? QFileInfo(fileName).completeBaseName() : name;
    if (gdal.DatasetGetLayerCount(dataset) > 0) {
        // ReadVector copies everything the layer needs, so the data set can be closed when this
        // block ends.
        TGdalDatasetPtr owned(dataset);
        std::unique_ptr<TW_GisLayerVector> layer = ReadVector(dataset, layerName);
        layer->SetPath(fileName);
        return layer;
    }
    if (gdal.RasterCount(dataset) > 0) {
        // The pixel layer is given the open handle, and this function does not close it;
        // WriteGeoTIFF later gets the handle back through Dataset().
        auto layer = std::make_unique<TW_GisLayerPixel>(layerName, dataset);
        const char* wkt = gdal.GetProjectionRef(dataset);
        if (wkt && *wkt)
            layer->SetCRS(TW_GisCRS::FromWKT(QString::fromUtf8(wkt)));
        layer->SetPath(fileName);
        return layer;
    }
    // Nothing owns the handle on this path, so it must be closed before the error is raised.
    gdal.Close(dataset);
    RaiseNotCreated(fileName, TextFormatNotSupported);
}

// Writes the shapes and the fields not marked deleted. The layer itself is not changed, and the
// target is touched only by the final Commit.
void TW_GisFiles::WriteVector(const TW_GisLayerVector& layer, const QString& fileName, TGisVectorFormat format,
                              int32_t epsg, TGisShapeType forcedType)
{
    using namespace TWGisFilesDetail;
    const TGdalLibrary& gdal = GdalLibrary();
    const TGdalQuietScope quiet;
    gdal.ErrorReset();
    const char* driverName = "ESRI Shapefile";
    TGdalOptions options;
    QStringList siblings;
    switch (format) {
    case TGisVectorFormat::Shapefile:
        siblings = {u"shp"_s, u"shx"_s, u"dbf"_s, u"prj"_s, u"cpg"_s, u"qix"_s, u"sbn"_s, u"sbx"_s};
        break;
    case TGisVectorFormat::GML:
        driverName = "GML";
        siblings = {u"xsd"_s, u"gfs"_s};
        break;
    case TGisVectorFormat::MIF:
        driverName = "MapInfo File";
        options.Set("FORMAT", "MIF");
        siblings = {u"mif"_s, u"mid"_s};
        break;
    case TGisVectorFormat::KML:
        driverName = "KML";
        break;
    case TGisVectorFormat::GeoJSON:
        driverName = "GeoJSON";
        break;
    }
    const int32_t source = layer.CRS().EPSG();
    // KML coordinates are longitude and latitude in WGS 84, so its target is fixed. Otherwise a
    // given code wins: source 25833 with epsg 0 stays 25833, with epsg 4326 it becomes 4326.
    const int32_t target = format == TGisVectorFormat::KML ? 4326 : (epsg > 0 ? epsg : source);
    // Conversion needs both systems. When the layer has none, its coordinates are written as they
    // stand and the file is marked with the target system.
    const bool convert = source > 0 && target > 0 && source != target;
    GDALDriverH driver = gdal.GetDriverByName(driverName);
    if (!driver)
        RaiseNotCreated(fileName, TextFormatNotSupported);
    // Declared before the data set, so if an error is thrown, GDAL closes its files first and the
    // folder is deleted after that.
    TStagedFileSet staged(fileName, siblings);
    const QByteArray path = QFile::encodeName(staged.Path());
    // No size, no bands and an unknown pixel type are how GDAL is asked for a pure vector data
    // set.
    TGdalDatasetPtr dataset(gdal.Create(driver, path.constData(), 0, 0, 0, GDT_Unknown, options.List()));
    if (!dataset)
        RaiseNotCreated(fileName, LastGdalError());
    TOgrSpatialReferencePtr srs = SpatialReference(target);
    // Decided once for the whole layer, so plane shapes in a layer with heights are written with Z
    // as well.
    const bool heights = HasHeights(layer);
    const OGRwkbGeometryType geometryType =
        format == TGisVectorFormat::Shapefile ? ShapefileGeometryType(layer, forcedType, heights) : wkbUnknown;
    const QByteArray layerName = QFileInfo(fileName).completeBaseName().toUtf8();
    OGRLayerH out = gdal.DatasetCreateLayer(dataset.get(), layerName.constData(), srs.get(), geometryType, nullptr);
    if (!out)
        RaiseNotCreated(fileName, LastGdalError());
    // Maps kernel fields to file fields, with -1 for deleted ones. Fields A, deleted B and C give
    // 0, -1, 1, so values do not slip into the wrong column.
    std::vector<int> fieldIndex(static_cast<size_t>(layer.FieldCount()), -1);
    int next = 0;
    for (qsizetype i = 0; i < layer.FieldCount(); ++i) {
        const TGisField& field = layer.Field(i);
        if (field.Deleted)
            continue;
        TOgrFieldDefnPtr definition(gdal.FieldCreate(field.Name.toUtf8().constData(), OgrFieldType(field)));
        if (field.Width > 0)
            gdal.FieldSetWidth(definition.get(), field.Width);
        if (field.Type == TGisFieldType::Float)
            gdal.FieldSetPrecision(definition.get(), field.Decimals);
        // The 1 allows the driver to adapt a field to its format, such as shortening a long name
        // for a shapefile.
        if (gdal.LayerCreateField(out, definition.get(), 1) != OGRERR_NONE)
            RaiseNotCreated(fileName, LastGdalError());
        fieldIndex[static_cast<size_t>(i)] = next++;
    }
    // Fetched after the fields are created, so that the features made from it have a place for
    // each of them.
    OGRFeatureDefnH definition = gdal.LayerGetLayerDefn(out);
    for (qsizetype s = 0; s < layer.ShapeCount(); ++s) {
        const TW_GisShape& shape = *layer.Shape(s);
        // A copy, because the conversion below overwrites the coordinates and the layer must keep
        // its own.
        std::vector<std::vector<TGisPoint3D>> parts = shape.Parts();
        if (convert) {
            for (auto& part : parts) {
                for (TGisPoint3D& p : part)
                    VEZOCoordConvert3D(source, target, p.X, p.Y, p.Z, p.X, p.Y, p.Z);
            }
        }
        TGisShapeType type = shape.ShapeType();
        // Lets polygon outlines be written as lines: each ring becomes a line of its own.
        if (forcedType == TGisShapeType::Arc && type == TGisShapeType::Polygon)
            type = TGisShapeType::Arc;
        TOgrFeaturePtr feature(gdal.FeatureCreate(definition));
        for (qsizetype i = 0; i < layer.FieldCount(); ++i) {
            if (fieldIndex[static_cast<size_t>(i)] >= 0)
                SetAttribute(feature.get(), fieldIndex[static_cast<size_t>(i)], layer.Field(i), shape.Attribute(i));
        }
        // Without a geometry the feature is still written with its attributes. Otherwise the
        // feature takes ownership of the geometry.
        if (OGRGeometryH geometry = GeometryOf(type, parts, heights))
            gdal.FeatureSetGeometryDirectly(feature.get(), geometry);
        if (gdal.LayerCreateFeature(out, feature.get()) != OGRERR_NONE)
            RaiseNotCreated(fileName, LastGdalError());
    }
    // Closing the data set makes GDAL finish its files, so this must come before the files are
    // moved.
    dataset.reset();
    staged.Commit();
}

void TW_GisFiles::WriteGeoTIFF(const TW_GisLayerPixel& layer, const QString& fileName, int32_t epsg)
{
    using namespace TWGisFilesDetail;
    const TGdalLibrary& gdal = GdalLibrary();
    const TGdalQuietScope quiet;
    gdal.ErrorReset();
    GDALDriverH driver = gdal.GetDriverByName("GTiff");
    if (!driver)
        RaiseNotCreated(fileName, TextFormatNotSupported);
    const QString suffix = QFileInfo(fileName).suffix();
    // The second companion keeps the full suffix: for map.tif it is map.tif.aux.xml, where GDAL
    // stores extra raster information.
    TStagedFileSet staged(fileName, {u"tfw"_s, suffix + u".aux.xml"_s});
    const QByteArray path = QFile::encodeName(staged.Path());
    // The 0 turns strict copying off, so GDAL may adapt what GeoTIFF cannot hold exactly instead
    // of failing.
    TGdalDatasetPtr copy(gdal.CreateCopy(driver, path.constData(), static_cast<GDALDatasetH>(layer.Dataset()), 0,
                                         nullptr, nullptr, nullptr));
    if (!copy)
        RaiseNotCreated(fileName, LastGdalError());
    // The given code only labels a raster that has no system of its own. Pixels are not
    // reprojected, and a code that cannot be resolved leaves the copy unlabelled.
    if (!layer.CRS().IsSet() && epsg > 0) {
        if (TOgrSpatialReferencePtr srs = SpatialReference(epsg)) {
            char* wkt = nullptr;
            if (gdal.SRSExportToWkt(srs.get(), &wkt) == OGRERR_NONE && wkt)
                gdal.SetProjection(copy.get(), wkt);
            gdal.Free(wkt);
        }
    }
    // Writes out the pixels and the projection; the swap must wait for it.
    copy.reset();
    staged.Commit();
}
