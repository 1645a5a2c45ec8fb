#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_StringList;

// The parameters of one project of a project database: id, name, alias, option bits, author,
// creation date, the registered database it belongs to, the extended values of the project manager
// and the project's identifier.
class TWClass_ProjectParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ProjectParams)

    // Bits of PrjOptions.
    enum : uint32_t
    {
        poIsReadOnly = 1u << 0,
        poNoObjectInsert = 1u << 1,
        poNoObjectDelete = 1u << 2,
        poNoObjectExport = 1u << 3,
        poQueryReadOnly = 1u << 4,
        poProjectIsHidden = 1u << 5,
        poCreateObjectImperialUnit = 1u << 6,
        poNoProjectDelete = 1u << 7,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override { return PrjName(); }
    int32_t ClassImageIndex() const override { return 99; }
    QString ObjectPathCollectionItemIdentifier() const override { return PrjID(); }

    QString PrjID() const { return GetPVString(1); }
    void SetPrjID(const QString& value) { SetPVString(1, value); }
    QString PrjName() const { return GetPVString(2); }
    void SetPrjName(const QString& value) { SetPVString(2, value); }
    QString PrjAlias() const { return GetPVString(3); }
    void SetPrjAlias(const QString& value) { SetPVString(3, value); }
    uint32_t PrjOptions() const { return GetPVWord32(4); }
    void SetPrjOptions(uint32_t value) { SetPVWord32(4, value); }
    QString PrjAuthor() const { return GetPVString(5); }
    void SetPrjAuthor(const QString& value) { SetPVString(5, value); }
    double PrjCreateDate() const { return GetPVTDateTime(6); }
    void SetPrjCreateDate(double value) { SetPVTDateTime(6, value); }
    QString PrjDatabaseName() const { return GetPVString(7); }
    void SetPrjDatabaseName(const QString& value) { SetPVString(7, value); }
    TWClass_StringList* EnhancedProjectParams() const;
    QString PrjGUID() const { return GetPVString(9); }
    void SetPrjGUID(const QString& value) { SetPVString(9, value); }

    bool IsReadOnly() const { return (PrjOptions() & poIsReadOnly) != 0; }
    bool NoObjectInsert() const { return (PrjOptions() & poNoObjectInsert) != 0; }
    bool NoObjectDelete() const { return (PrjOptions() & poNoObjectDelete) != 0; }
    bool NoObjectExport() const { return (PrjOptions() & poNoObjectExport) != 0; }
    bool QueryReadOnly() const { return (PrjOptions() & poQueryReadOnly) != 0; }
    bool ProjectIsHidden() const { return (PrjOptions() & poProjectIsHidden) != 0; }
    bool CreateObjectImperialUnit() const { return (PrjOptions() & poCreateObjectImperialUnit) != 0; }
    void SetCreateObjectImperialUnit(bool value);
    bool NoProjectDelete() const { return (PrjOptions() & poNoProjectDelete) != 0; }
    bool CanDelete() const { return !IsReadOnly() && !NoProjectDelete(); }

    // Empties id, name, alias, author, database name and the extended values; options and date 0.
    // The identifier stays.
    void ClearProperties();

    // Set when the database name was replaced by the one the user chose for it.
    bool DatabaseNameChanged = false;

    // The parameters of a project entry of a query result: a copy of the entry's when it is
    // project parameters, else its project id (item 1) and database name (item 7).
    static std::unique_ptr<TWClass_ProjectParams> FromProjectEntry(const TW_Borlex& entry);
};

// One entry of the project history: "type,database,project id,project name".
struct TPJ_MiniPrjParam
{
    int32_t PrjType = 0;
    QString DBName;
    QString PrjIdent;
    QString PrjName;
};

// Splits the text at commas into at most four parts: the type (0 when missing or no number), the
// database name, the project id and the project name (empty when missing).
void ParseMiniProjectParam(const QString& text, TPJ_MiniPrjParam& record);
