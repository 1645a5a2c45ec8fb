#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_MeasurementDataType;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;

// Which source column feeds which field of the target data type DataTypeDesc, and the factor its
// numbers are multiplied by. One link record per field (long name, field name, source column, unit,
// factor as text with "."); the unit is shown only, the import converts no units.
class TWClass_GMesImportParameterLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportParameterLink)

    enum : uint8_t
    {
        PropDataTypeDesc = 1,
        PropLinkItems = 2,
    };

    // Positions of the link records.
    enum : uint8_t
    {
        LinkLong = 0,
        LinkField = 1,
        LinkSource = 2,
        LinkUnit = 3,
        LinkFactor = 4,
    };

    TWClass_GMesImportParameterLink();
    ~TWClass_GMesImportParameterLink() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    // Gives the link table the structure of the system table "MESIMPORTPARAMETERLINK".
    void CheckPropertyValues() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }

    QString DataTypeDesc() const { return GetPVString(PropDataTypeDesc); }
    void SetDataTypeDesc(const QString& descriptor) { SetPVString(PropDataTypeDesc, descriptor); }
    TWClass_Table* LinkItems() const;

    // The source columns and the fields that may be linked (run-time only).
    QStringList DataSourceItems;
    TWClass_FieldDefs* FieldDefs() const { return FFieldDefs.get(); }

    // The available fields: the data type's user parameters, with addValueFields also the
    // value-extension fields of its value table; none without a data type.
    void SetupDataTypeFields(const TWClass_MeasurementDataType* dataType, bool addValueFields);
    // Appends copies named "#" + name of the fields of the sample table whose "#" names the list
    // holds (not INVID, PRJ_ID, LOCID, RECID).
    void AddSampleTableFields(const TWClass_TableStructure& structure, const QStringList& supportedSmpFields);
    // A link to the field: a numeric field gets the factor ("1" when empty), any other none.
    void AddLink(const TWClass_FieldDef& field, const QString& sourceColumn, const QString& factor);
    // A link by name alone: the name as long and field name, the factor as given.
    void AddLink(const QString& fieldName, const QString& sourceColumn, const QString& factor);
    // Replaces the links by the lines "field=source" or "field=factor*source"; a factor is kept
    // only when it is a number ("," allowed). A field the data type lacks keeps its link without
    // long name and unit. invalidFactors receives the lines whose factor text is not a number.
    void ImportLinks(const TWClass_MeasurementDataType* dataType, const QStringList& lines,
                     QStringList* invalidFactors = nullptr);
    // Links without long name whose field the data type has get its long name and unit.
    void CheckLinks(const TWClass_MeasurementDataType& dataType);
    bool HasDataTypeParameter(const QString& fieldName) const;
    bool HasParameterDataSource(const QString& sourceColumn) const;
    // The field of the first link of the source column (ignoring case), and its factor when it is
    // a number; empty when there is none (the factor is then unchanged).
    QString GetDataTypeFieldName(const QString& sourceColumn, double& factor) const;
    QString GetDataSourceFieldName(const QString& fieldName) const;
    bool IsValidLink(const TWClass_Record& link) const;
    bool DeleteInvalid();
    // Links every available field without a link to the first free source column equal to its
    // name, to "#" + the column, or to its long name (ignoring case), with factor "1".
    bool AutoLink();
    // The data type becomes the target; every one of its user parameters is linked to the source
    // column of its name with factor "1". Existing links stay.
    void PrepareDataTypeLinks(const TWClass_MeasurementDataType& dataType);

    // The factor text of a link from a number: "." as separator, no exponent.
    static QString FactorText(double factor);

private:
    std::unique_ptr<TWClass_FieldDefs> FFieldDefs;
};
