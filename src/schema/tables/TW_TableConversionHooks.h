#pragma once

#include <QString>
#include <QStringList>

class TWClass_Table;

// The options of pivoting a long measurement table: the columns that identify a row of the
// result, the column naming the parameter and the column holding its value.
struct TTableLDMTransformOptions
{
    QStringList GroupFields;
    QString ParameterField;
    QString ValueField;
};

// Reading GIS files into tables belongs to the GIS layer, which installs its converter here.
class ITableGISFileImport
{
public:
    virtual ~ITableGISFileImport() = default;
    // Fills the table from the file; the quiet default leaves it as it is.
    virtual void GISFileToTable(const QString& fileName, TWClass_Table& table) = 0;
};

// The installed converter; never none (a quiet one until the GIS layer installs its own).
ITableGISFileImport& TableGISFileImport();
// Installs the converter (not owned); none puts the quiet one back.
void SetTableGISFileImport(ITableGISFileImport* hook);
