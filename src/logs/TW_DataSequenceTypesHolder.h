#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

#include <QString>

// The data-sequence types of one object type, read from the system library file
// descriptor + "_SNDTYPES.SYS" (class XML). Until the log graphics build the types, the holder
// keeps what it was loaded with and writes it back unchanged.
class TWClass_DataSequenceTypesHolder : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_DataSequenceTypesHolder)

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }
    void AssignRuntime(const TW_Borlex* source) override;

    // Loads the file of the object type from the system library folder when it exists; a missing
    // file (or no configured folder) leaves the holder empty. ObjectTypeDesc becomes the descriptor
    // in any case. A damaged file raises.
    void LoadByObjecttypeDesc(const QString& objectTypeDescriptor);
    // The object-type code the holder was loaded for.
    const QString& ObjectTypeDesc() const { return FObjectTypeDesc; }

    // The file of an object type in the folder (which ends with "/"): folder + descriptor +
    // "_SNDTYPES.SYS", found whatever the case of the name on disk; empty when there is none.
    static QString FileNameOf(const QString& folder, const QString& objectTypeDescriptor);

private:
    QString FObjectTypeDesc;
};
