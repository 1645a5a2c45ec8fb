#pragma once

#include <QString>

class TWClass_Record;
class TWClass_TableStructure;

// The record-mask dialog in which a user edits the attribute record of a line or polyline. The
// quiet default shows nothing and changes nothing.
class IBorlexAttributeMaskDialog
{
public:
    IBorlexAttributeMaskDialog() = default;
    virtual ~IBorlexAttributeMaskDialog() = default;
    IBorlexAttributeMaskDialog(const IBorlexAttributeMaskDialog&) = delete;
    IBorlexAttributeMaskDialog& operator=(const IBorlexAttributeMaskDialog&) = delete;

    // Edits the record of the table's structure in a dialog of the caption; true when the user
    // confirmed it.
    virtual bool EditRecord(const QString& caption, const QString& tableName,
                            TWClass_TableStructure& structure, TWClass_Record& record) const;

    static const IBorlexAttributeMaskDialog& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexAttributeMaskDialog* Install(const IBorlexAttributeMaskDialog* hook);
};
