#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BuildUpdate;

// The builds of one major version, oldest first.
class TWClass_BuildUpdates : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BuildUpdates)

    void InitProperties() override;
    // "Build update list".
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_BuildUpdate* Build(qsizetype index) const;
    // Walking from the newest build back, the (countMinus + 1)-th that holds the file; none when
    // fewer do.
    TWClass_BuildUpdate* GetLastUpdateByUpdateFile(const QString& updateFile, int countMinus) const;
};
