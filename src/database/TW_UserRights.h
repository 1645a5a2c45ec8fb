#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

#include <QString>

#include <cstdint>

class TWClass_UserRight;

// The rights of the current database user, in reading order. Until the database layer builds the
// rights, the list keeps everything it was loaded with and stores it back unchanged; its items of
// the right class are typed rights.
class TWClass_UserRights : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_UserRights)

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }
    // Keeps every loaded item; loaded rights become typed rights with all their values.
    void InitProperties() override;

    qsizetype RightCount() const { return Count(); }
    // None for an index outside the list or an item that is no right.
    TWClass_UserRight* Right(qsizetype index) const;
    // Appends a right.
    TWClass_UserRight* AddRight(int32_t kind, const QString& selector, const QString& value);
};
