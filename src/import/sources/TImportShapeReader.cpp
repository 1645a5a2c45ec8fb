#include "import/sources/TImportShapeReader.h"

#include "foundation/errors/EBorlexError.h"
#include "schema/tables/TW_Table.h"

#include <QFileInfo>

TImportShapeReader::TImportShapeReader(const QString& fileName) : FFileName(fileName) {}

QStringList TImportShapeReader::TableNames()
{
    return {QFileInfo(FFileName).fileName()};
}

void TImportShapeReader::ReadTable(const QString&, bool, TWClass_Table& table)
{
    if (!QFileInfo(FFileName).isFile())
        throw EBorlexError::CreateResFmt(3692, {FFileName});
    table.ReadFromSHP(FFileName);
}
