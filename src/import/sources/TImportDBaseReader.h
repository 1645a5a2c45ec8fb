#pragma once

#include "foundation/geo/GdalHandles.h"
#include "import/sources/IImportSourceReader.h"

// The first layer of a dBase table or shapefile, opened read-only through OGR; the dataset
// owns the layer. Raises 3692 for a missing file and 1044 for one OGR cannot open.
struct TImportOgrLayer
{
    TGdalDatasetPtr Dataset;
    OGRLayerH Layer = nullptr;
};
TImportOgrLayer OpenImportOgrLayer(const QString& fileName);

// dBase tables (".dbf") read through OGR, read-only; OGR takes the code page from the ".cpg" file
// beside the table or from the table's language mark. The one table is named by the file.
class TImportDBaseReader final : public IImportSourceReader
{
public:
    explicit TImportDBaseReader(const QString& fileName);

    QStringList TableNames() override;
    void ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table) override;

private:
    QString FFileName;
};
