#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The options of an object-path step that names a database: the login the database list opens it
// with.
class TWClass_PathItemOptionsDatabase : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PathItemOptionsDatabase)

    void InitProperties() override;

    QString Username() const { return GetPVString(1); }
    void SetUsername(const QString& value) { SetPVString(1, value); }
    QString Password() const { return GetPVString(2); }
    void SetPassword(const QString& value) { SetPVString(2, value); }
};
