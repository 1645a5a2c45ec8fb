#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;

// Which source column is compared with which field of the location objects in an object-group
// import. TableDesc names the table of the fields: "LOCREG" for the location register itself,
// else the descriptor of an object-type table. One link record per field (long name, field name,
// source column).
class TWClass_ImportObjectGroupObjectLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ImportObjectGroupObjectLink)

    enum : uint8_t
    {
        PropTableDesc = 1,
        PropLinkItems = 2,
    };

    enum : uint8_t
    {
        LinkLong = 0,
        LinkField = 1,
        LinkSource = 2,
    };

    TWClass_ImportObjectGroupObjectLink();
    ~TWClass_ImportObjectGroupObjectLink() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    // Gives the link table the structure of the system table "GROUPIMPORTOBJECTLINK".
    void CheckPropertyValues() override;

    QString TableDesc() const { return GetPVString(PropTableDesc); }
    void SetTableDesc(const QString& descriptor) { SetPVString(PropTableDesc, descriptor); }
    TWClass_Table* LinkItems() const;

    // The source columns and the table fields that may be linked (run-time only).
    QStringList DataSourceItems;
    TWClass_FieldDefs* FieldDefs() const { return FFieldDefs.get(); }

    // The available fields: the structure's fields without the technical ones; none without one.
    void SetupTableFields(const TWClass_TableStructure* structure);
    void AddLink(const TWClass_FieldDef& field, const QString& sourceColumn);
    void AddLink(const QString& fieldName, const QString& sourceColumn);
    bool HasParameter(const QString& fieldName) const;
    bool HasParameterDataSource(const QString& sourceColumn) const;
    QString GetTableFieldName(const QString& sourceColumn) const;
    QString GetDataSourceFieldName(const QString& fieldName) const;
    bool IsValidLink(const TWClass_Record& link) const;
    bool AutoLink();
    bool DeleteInvalid();

private:
    std::unique_ptr<TWClass_FieldDefs> FFieldDefs;
};
