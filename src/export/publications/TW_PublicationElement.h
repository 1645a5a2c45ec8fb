#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class IBorlexPublicationNode;
class TWClass_Database;
class TWClass_SQLExecute;
class TWDODatabase;

// One step of a user-defined publication: its name (which may hold "$PRJID$", "$LOCID$" and
// "$INVID$") and whether it is active. Inactive elements are counted but not run.
class TWClass_PublicationElement : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PublicationElement)

    enum : uint8_t
    {
        PropName = 1,
        PropActive = 2,
    };

    void InitProperties() override;
    // The name, else the element kind's own name.
    QString GetUserClassName() const override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    bool Active() const { return GetPVBoolean(PropActive); }
    void SetActive(bool active) { SetPVBoolean(PropActive, active); }

    // Does the element's work on the node; false stops the publication (cancelled).
    virtual bool Execute(TWClass_Database& database, IBorlexPublicationNode& node);

    // The text with "$PRJID$", "$LOCID$" and "$INVID$" (any case) replaced by the node's ids. With
    // an SQL target the project and investigation ids are written as the inside of a string
    // literal of its dialect, so that an id cannot end the literal they are placed in.
    static QString ParseIDs(IBorlexPublicationNode& node, const QString& text, const TWDODatabase* sqlTarget = nullptr);
    // The user class name with the node's ids.
    QString ParsedName(IBorlexPublicationNode& node) const;

protected:
    // The name of the element kind when the element has none.
    virtual QString KindName() const { return QString(); }
};

// Runs the SQL command of the open database's type (or the one for all databases).
class TWClass_PublicationElementSQLExecute : public TWClass_PublicationElement
{
    BORLEX_CLASS(TWClass_PublicationElementSQLExecute)

    enum : uint8_t
    {
        PropSQLExecute = 6,
    };

    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 163; }
    bool Execute(TWClass_Database& database, IBorlexPublicationNode& node) override;

    TWClass_SQLExecute* SQLExecute() const;

protected:
    QString KindName() const override;
};

// Exports the ground descriptions of the node's objects into the database's export table.
class TWClass_PublicationElementExportGroundDesc : public TWClass_PublicationElement
{
    BORLEX_CLASS(TWClass_PublicationElementExportGroundDesc)

    enum : uint8_t
    {
        PropDescriptionType = 6,
    };

    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 28; }
    bool Execute(TWClass_Database& database, IBorlexPublicationNode& node) override;

    // The description type (empty: the first borehole log).
    QString DescriptionType() const { return GetPVString(PropDescriptionType); }
    void SetDescriptionType(const QString& type) { SetPVString(PropDescriptionType, type); }

protected:
    QString KindName() const override;
};

// Rewrites the blob-stored data sequences of the node's objects as rows of their value tables.
class TWClass_PublicationElementUnzipDataSequences : public TWClass_PublicationElement
{
    BORLEX_CLASS(TWClass_PublicationElementUnzipDataSequences)

    int32_t ClassImageIndex() const override { return 9; }
    bool Execute(TWClass_Database& database, IBorlexPublicationNode& node) override;

protected:
    QString KindName() const override;
};

// Closes the node's database once the publication has finished.
class TWClass_PublicationElementCloseDatabase : public TWClass_PublicationElement
{
    BORLEX_CLASS(TWClass_PublicationElementCloseDatabase)

    // Always "Close database".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    bool Execute(TWClass_Database& database, IBorlexPublicationNode& node) override;

    // The main-window code that closes the database of the selected node.
    static constexpr int32_t CloseDatabaseCode = 81;
};
