#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TBorlexStringList;
class TWClass_BorlexTree;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;

// A list of measurement data types: the root data types of a description or the members of a
// data type group. Streamed on its own (clipboard, export) it carries its own stream header.
class TWClass_MeasurementDataTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementDataTypes)

    void InitProperties() override;
    void AfterComplete() override;
    // "Data types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 122; }
    // Nothing in a database description.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // The database-side list frame in a database description.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // 8619 in a database description, else 8084.
    int32_t GetHelpClassID(int referenceType) const override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    // None for an index outside the list.
    TWClass_MeasurementDataType* DataType(qsizetype index) const;
    // The nearest measurement description above; none.
    TWClass_MeasurementDescription* HoldingDescription() const;
    // The holding description belongs to a database.
    bool IsInDataBase() const;
    // "name [descriptor]" for each data type of the list (not its sub data types), with the data
    // type as object.
    void ROOT_GetDataTypeNames(TBorlexStringList& list) const;
    // The structure check of each data type's complex; raises on the first violation.
    void COMPLEX_CheckBasicDataTypeDefs() const;
    // Every parameter of the list's data types (not their sub data types) names its own group.
    void FIXInvalidFieldDefGroup();
    // The comparison-list tree of the report parameter trees: a top node "Comparison lists", below
    // it each data type with comparison lists, its groups and their lists, each list named with
    // the report macro of its limit ("%LCVALUE:group#list").
    void COMPLISTS_BuildParameters(TWClass_BorlexTree& tree) const;
    void CopyUnitSystem(const QString& sourceGUID, const QString& destinationGUID);
    void RemoveUnitSystem(const QString& guid);
    bool HasUnitSystem(const QString& guid) const;
    void UNITSYSTEM_PrepareGraphicStructure(const QString& unitSystem);
};
