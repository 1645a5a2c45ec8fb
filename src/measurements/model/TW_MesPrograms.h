#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_MesProgram;

// The measurement programmes of a measurement data type.
class TWClass_MesPrograms : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesPrograms)

    void InitProperties() override;
    void AfterComplete() override;
    // "Measurement programs".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 389; }
    // The work button hidden in system-edit mode, all buttons hidden otherwise.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Valid when empty; otherwise the first standard programme needs a field (7632).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    // None for an index outside the list.
    TWClass_MesProgram* Program(qsizetype index) const;
    // The number of programmes whose name starts with the text (case-sensitive).
    int32_t CountMesProgram(const QString& name) const;
    // Appends the programme names sorted alphabetically (duplicates kept), each with its programme.
    void GetNames(TBorlexStringList& list) const;
};
