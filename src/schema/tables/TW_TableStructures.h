#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_TableStructure;
class TWDO_DF_TabDef;

// The table structures of a database (or of the built-in system tables), in order. Descriptors
// and display names are compared ignoring case (A to Z).
class TWClass_TableStructures : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableStructures)

    // --- Object-model hooks ---
    void InitProperties() override;
    // "Tables".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 461; }
    // The list offers no clipboard commands.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // A structure may always be deleted; inside object-type definitions the object types drop
    // their references to its table first.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;
    // Below the object-type definitions holder: the standard child nodes. A list shown on its own
    // (the unit settings) shows each structure with a unit-convertible field, and below it those
    // fields.
    void TreeViewUI_CreateChildNodes() override;
    // Inside a larger tree the collection frame; a list on its own is edited through its
    // registered frame.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    // --- Look-ups ---
    // None for an index outside the list.
    TWClass_TableStructure* Structure(qsizetype index) const;
    // The first structure with the descriptor / display name; none.
    TWClass_TableStructure* TableStructureByDescriptor(const QString& descriptor) const;
    TWClass_TableStructure* TableStructureByName(const QString& displayName) const;

    // --- Checks of the database layer ---
    // The structure exists and its physical table was checked.
    bool StructureChecked(const QString& descriptor) const;
    // Marks the structure's physical table as checked; false when there is no such structure.
    bool SetStructureFlag(const QString& descriptor);

    // --- Changes ---
    // Removes every structure with the descriptor.
    void DeleteTableStructure(const QString& descriptor);
    // For each structure of other that exists here (by descriptor), each of its fields is copied
    // onto the field of the same name here; fields and structures missing here are not added.
    void InsertStructures(const TWClass_TableStructures* other);
    // Unless a structure with its descriptor exists: appends a copy of the structure whose fields
    // take the physical types and text lengths of the table definition, followed by the table's
    // extra columns; without the leading project id when asked. Returns the copy, none when the
    // descriptor exists already.
    TWClass_TableStructure* AddDatabaseStructure(const TWClass_TableStructure& structure,
                                                 const TWDO_DF_TabDef& tabDef, bool removeProjectID);

    // --- Unit systems of the display units, over every structure ---
    void CopyUnitSystem(const QString& sourceGUID, const QString& destinationGUID);
    bool HasUnitSystem(const QString& guid) const;
    void RemoveUnitSystem(const QString& guid);
    // A structure of this list named in the descriptors has a unit-convertible field.
    bool HasFieldsConvertUnits(const QStringList& descriptors) const;
    // The structure of a descriptor in globalStructures (the structures of the object-type
    // definitions) belongs to a table type that can have units.
    static bool CanHaveUnits(const QStringList& descriptors, const TWClass_TableStructures& globalStructures);
    // For each descriptor whose structure in globalStructures can have units: a copy of it that
    // keeps only its Double fields.
    void AddTableStructuresForUnits(const QStringList& descriptors,
                                    const TWClass_TableStructures& globalStructures);
};
