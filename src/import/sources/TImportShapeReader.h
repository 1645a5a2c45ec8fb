#pragma once

#include "import/sources/IImportSourceReader.h"

// Shapefiles read through the GIS layer's converter (TWClass_Table::ReadFromSHP): each shape's
// centroid as XCOORD and YCOORD, then its attributes. The one table is named by the file.
class TImportShapeReader final : public IImportSourceReader
{
public:
    explicit TImportShapeReader(const QString& fileName);

    QStringList TableNames() override;
    void ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table) override;

private:
    QString FFileName;
};
