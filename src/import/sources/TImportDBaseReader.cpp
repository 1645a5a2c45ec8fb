/*
 * Opens dBase tables and shapefiles through OGR and copies the records of a dBase table into a
 * table of text fields. OpenImportOgrLayer does the opening, also for the shape import; ReadTable
 * checks the size, creates one field per OGR column and then appends one record per feature. Field
 * and column indexes are the same throughout.
 */
#include "import/sources/TImportDBaseReader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/GdalHandles.h"
#include "import/sources/TImportSourceLimits.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

using namespace Qt::StringLiterals;

TImportOgrLayer OpenImportOgrLayer(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        throw EBorlexError::CreateResFmt(3692, {fileName});
    const TGdalLibrary& gdal = GdalLibrary();
    // The list, ended by a null, keeps GDAL from trying its other drivers on the file; the
    // shapefile driver also opens a ".dbf" that stands alone.
    const char* const drivers[] = {"ESRI Shapefile", nullptr};
    gdal.ErrorReset();
    // The quiet handler keeps GDAL's own messages from being printed while a damaged file is
    // tried. It must be popped before the error below is raised, or it would stay in force for
    // later GDAL calls.
    gdal.PushErrorHandler(gdal.QuietErrorHandler);
    TImportOgrLayer opened;
    opened.Dataset.reset(gdal.OpenEx(QFile::encodeName(fileName).constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY,
                                     drivers, nullptr, nullptr));
    gdal.PopErrorHandler();
    // The layer is a borrowed handle that ends with the dataset, which is why the two are returned
    // together. A failed opening and a dataset without layers both give null here.
    opened.Layer = opened.Dataset && gdal.DatasetGetLayerCount(opened.Dataset.get()) > 0
                       ? gdal.DatasetGetLayer(opened.Dataset.get(), 0)
                       : nullptr;
    if (!opened.Layer)
        throw EBorlexError::CreateResFmt(1044, {fileName});
    return opened;
}

TImportDBaseReader::TImportDBaseReader(const QString& fileName) : FFileName(fileName) {}

QStringList TImportDBaseReader::TableNames()
{
    return {QFileInfo(FFileName).fileName()};
}

void TImportDBaseReader::ReadTable(const QString&, bool, TWClass_Table& table)
{
    // Must live until the end of the method: the layer and its definition belong to the dataset it
    // holds.
    const TImportOgrLayer opened = OpenImportOgrLayer(FFileName);
    const TGdalLibrary& gdal = GdalLibrary();
    OGRLayerH layer = opened.Layer;
    OGRFeatureDefnH definition = gdal.LayerGetLayerDefn(layer);
    const int columns = gdal.DefnGetFieldCount(definition);
    // The 1 forces OGR to count the features even when that means a pass over the file.
    CheckImportTableSize(FFileName, gdal.LayerGetFeatureCount(layer, 1), columns);
    TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    TWClass_TableData* data = table.TableData();
    if (!fields || !data)
        return;
    for (int i = 0; i < columns; ++i) {
        OGRFieldDefnH field = gdal.DefnGetFieldDefn(definition, i);
        const QString name = QString::fromUtf8(gdal.FieldGetNameRef(field));
        const int width = gdal.FieldGetWidth(field);
        // Every column becomes text, whatever its type in the file. The width is at least 20, and
        // 255 when the file tells none: 5 gives 20, 40 stays 40, 0 gives 255.
        fields->AddField(name, u"C"_s, name, uint8_t(0), width > 0 ? std::max(width, 20) : 255);
    }
    // Typed date fields come as dd.mm.yyyy (with hh:mm:ss when they hold a time), as from the
    // other sources; OGR's own text would be yyyy/mm/dd.
    std::vector<bool> isDate(size_t(std::max(columns, 0)), false);
    for (int i = 0; i < columns; ++i) {
        const OGRFieldType type = gdal.FieldGetType(gdal.DefnGetFieldDefn(definition, i));
        isDate[size_t(i)] = type == OFTDate || type == OFTDateTime;
    }
    // Reading starts at the first feature, whatever the calls before did to the layer's position.
    gdal.LayerResetReading(layer);
    while (OGRFeatureH raw = gdal.LayerGetNextFeature(layer)) {
        // OGR hands over each feature to the caller; the pointer frees it at the end of the turn.
        const TOgrFeaturePtr feature(raw);
        TWClass_Record* record = data->AppendRecord();
        for (int i = 0; i < columns; ++i) {
            // A null field is left without a value, but its record exists already, so the rows
            // keep their number.
            if (!gdal.FeatureIsFieldSetAndNotNull(feature.get(), i))
                continue;
            int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, zone = 0;
            // A date that OGR cannot split into its parts falls through to the plain text below.
            if (isDate[size_t(i)] && gdal.FeatureGetFieldAsDateTime(feature.get(), i, &year, &month, &day, &hour,
                                                                    &minute, &second, &zone)) {
                // 7 March 2021 at 14:05 gives "07.03.2021 14:05:00"; at midnight only "07.03.2021"
                // is written.
                QString text = u"%1.%2.%3"_s.arg(day, 2, 10, QChar(u'0'))
                                   .arg(month, 2, 10, QChar(u'0'))
                                   .arg(year, 4, 10, QChar(u'0'));
                if (hour != 0 || minute != 0 || second != 0)
                    text += u" %1:%2:%3"_s.arg(hour, 2, 10, QChar(u'0'))
                                .arg(minute, 2, 10, QChar(u'0'))
                                .arg(second, 2, 10, QChar(u'0'));
                record->SetValue(i, text);
            } else {
                record->SetValue(i,
                                 QString::fromUtf8(gdal.FeatureGetFieldAsString(feature.get(), i)).trimmed());
            }
        }
    }
}
