#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_DataSequenceType;
class TWClass_DataSequenceTypes;

// The data-sequence types of one object type, kept in the system library file descriptor +
// "_SNDTYPES.SYS" (class XML): CPT types (for most object types the only, general list), design
// profiles and general data sequences.
class TWClass_DataSequenceTypesHolder : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSequenceTypesHolder)

    enum : uint8_t
    {
        PropDataSequenceTypesCPT = 1,
        PropDataSequenceTypesDP = 2,
        PropDataSequenceTypesGD = 3,
    };

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // "Data sequence types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 401; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // The first list always; design profiles and general data for the first generation only.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_DataSequenceTypes* DataSequenceTypesCPT() const;
    TWClass_DataSequenceTypes* DataSequenceTypesDP() const;
    TWClass_DataSequenceTypes* DataSequenceTypesGD() const;

    // Loads the file of the object type from the system library folder when it exists; a missing
    // file (or no configured folder) leaves three empty lists. ObjectTypeDesc becomes the descriptor
    // in any case. A damaged file raises and leaves the holder as it was.
    void LoadByObjecttypeDesc(const QString& objectTypeDescriptor);
    // Writes the holder to the file of the object type (an existing file is replaced); a
    // descriptor that names no file of the folder ("/", "\\", "..") raises 10680 and writes nothing.
    void SaveByObjecttypeDesc(const QString& objectTypeDescriptor) const;
    // The object-type code the holder was loaded for.
    const QString& ObjectTypeDesc() const { return FObjectTypeDesc; }
    // One of the object types of the first generation (exact codes).
    bool IsW1() const;
    // The types of the three lists together.
    qsizetype CountTypes() const;
    // The list a full name belongs to by its prefix: "_DPLE:", "_DPBE:", "_DPHE:" the design
    // profiles, "_GDS:" the general data, any other the first list.
    TWClass_DataSequenceTypes* ListOfFullSNDName(const QString& fullSNDName) const;
    // The type of the name (without its prefix, ignoring case) in the list of its prefix; none.
    TWClass_DataSequenceType* FindTypeByFullSNDName(const QString& fullSNDName) const;

    // Free text of the editor's search.
    QString SearchCondition;

    // The file of an object type in the folder (which ends with "/"): folder + descriptor +
    // "_SNDTYPES.SYS", found whatever the case of the name on disk; empty when there is none.
    static QString FileNameOf(const QString& folder, const QString& objectTypeDescriptor);

private:
    QString FObjectTypeDesc;
};
