#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_TableStructure;
class TWClass_TableStructures;

// The table structures of the system tables every database contains. They are built from
// constant rows whenever the object is created and are never read from a file.
class TWClass_SystemStructures : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SystemStructures)

    enum : uint8_t
    {
        PropTableStructures = 1,
    };

    void InitProperties() override;
    // Builds the structures; any structures already in the list (a loaded or copied list) are
    // replaced, so the list always holds each system table once.
    void CheckPropertyValues() override;

    TWClass_TableStructures* TableStructures() const;
    // The structure of the descriptor, ignoring case; none when there is no such system table.
    TWClass_TableStructure* GetSystemStructure(const QString& descriptor) const;
    // Display names with a text number and the long names of the fields in the current user
    // language. The per-language texts stay as they are.
    void LanguageChanged();
};

// The system structures of the process, created on first use.
TWClass_SystemStructures& SystemStructures();
