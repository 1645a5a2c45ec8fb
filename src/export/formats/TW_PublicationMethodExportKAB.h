#pragma once

#include "export/publications/TW_PublicationMethod.h"

#include <QString>
#include <QStringList>

// Copies the soil profiles of the node's project and the horizons of the query's objects into two
// tables of an exchange database (a SQLite file here), under the column names of the exchange
// format. Both tables are asked about before either is replaced.
class TWClass_PublicationMethodExportKAB : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodExportKAB)

    enum : uint8_t
    {
        PropDBName = 6,
        PropTableName = 7,
    };

    void InitProperties() override;
    void Execute() override;
    bool GetExecuteEnabled() const override { return !TableName().isEmpty(); }
    int32_t MethodVUID() const override { return 66; }

    QString DBName() const { return GetPVString(PropDBName); }
    void SetDBName(const QString& fileName) { SetPVString(PropDBName, fileName); }
    QString TableName() const { return GetPVString(PropTableName); }
    void SetTableName(const QString& name) { SetPVString(PropTableName, name); }
    QString TableName_Profil() const;
    QString TableName_Horiz() const;

    // The select lists of the two tables, in the order of the exchange format.
    static QString ProfileSelectList();
    static QString HorizonSelectList();
};
