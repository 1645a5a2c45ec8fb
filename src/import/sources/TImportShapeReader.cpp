/*
 * Imports a shapefile in two passes: the first opens it only to check its size, the second leaves
 * the reading to the table's own converter.
 */
#include "import/sources/TImportShapeReader.h"

#include "foundation/geo/GdalHandles.h"
#include "import/sources/TImportDBaseReader.h"
#include "import/sources/TImportSourceLimits.h"
#include "schema/tables/TW_Table.h"

#include <QFileInfo>

TImportShapeReader::TImportShapeReader(const QString& fileName) : FFileName(fileName) {}

QStringList TImportShapeReader::TableNames()
{
    return {QFileInfo(FFileName).fileName()};
}

void TImportShapeReader::ReadTable(const QString&, bool, TWClass_Table& table)
{
    // Counted before the converter reads every shape: its table has XCOORD and YCOORD before
    // the attributes.
    {
        // The block closes this dataset before the converter reads the file.
        const TImportOgrLayer opened = OpenImportOgrLayer(FFileName);
        const TGdalLibrary& gdal = GdalLibrary();
        // The two coordinate columns are added: 5 attributes count as 7 columns.
        CheckImportTableSize(FFileName, gdal.LayerGetFeatureCount(opened.Layer, 1),
                             int64_t(gdal.DefnGetFieldCount(gdal.LayerGetLayerDefn(opened.Layer))) + 2);
    }
    table.ReadFromSHP(FFileName);
}
