#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sql/TSQLDialect.h"

#include <QString>

class TWClass_WQTables;

// The SQL text of a publication's SQL element for one database type; "All databases" for any type
// that has no command of its own.
class TWClass_SQLCommand : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SQLCommand)

    enum : uint8_t
    {
        PropProviderType = 1,
        PropSQL = 2,
    };

    void InitProperties() override;
    // The name of its database type.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 163; }
    // Refused with text 2654 when another command of the same list has the same database type.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    TWDO_ProviderType ProviderType() const { return static_cast<TWDO_ProviderType>(GetPVByte(PropProviderType)); }
    void SetProviderType(TWDO_ProviderType type) { SetPVByte(PropProviderType, static_cast<uint8_t>(type)); }
    QString SQL() const { return GetPVString(PropSQL); }
    void SetSQL(const QString& sql) { SetPVString(PropSQL, sql); }

    // The shown name of a database type: "All databases" for the unknown type.
    static QString ProviderName(TWDO_ProviderType type);
};

// The SQL commands of an SQL element, at most one per database type.
class TWClass_SQLCommands : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SQLCommands)

    void InitProperties() override;
    // "SQL commands".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 163; }

    TWClass_SQLCommand* Command(qsizetype index) const;
    TWClass_SQLCommand* AddCommand(TWDO_ProviderType type, const QString& sql);
    // The command of the type, else the command for all databases; none.
    TWClass_SQLCommand* FindCommand(TWDO_ProviderType type) const;
};

// The SQL an element runs: a description, the tables it names (which get the database owner in
// front) and the commands per database type.
class TWClass_SQLExecute : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SQLExecute)

    enum : uint8_t
    {
        PropDescription = 1,
        PropTableNames = 2,
        PropSQLCommands = 3,
        PropIgnoreErrors = 4,
    };

    void InitProperties() override;

    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& text) { SetPVString(PropDescription, text); }
    TWClass_WQTables* TableNames() const;
    TWClass_SQLCommands* SQLCommands() const;
    // An error of the SQL does not stop the publication.
    bool IgnoreErrors() const { return GetPVBoolean(PropIgnoreErrors); }
    void SetIgnoreErrors(bool ignore) { SetPVBoolean(PropIgnoreErrors, ignore); }
};
