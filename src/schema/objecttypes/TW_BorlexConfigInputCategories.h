#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TBorlexCustomIniFile;

// The input categories the main INI file fixes: the section "InputCategories" with lines
// object-type descriptor "=" category code. A category named here wins over the user's own
// choice in the per-user registry.
class TWClass_BorlexConfigInputCategories : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigInputCategories)

    void InitRuntimeFields() override;

    // Replaces Categories by the lines of the section (none when the section is missing).
    void ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile);
    // The code the INI file names for the object type (descriptors ignoring case); empty when none.
    QString ObjectTypeInputCategory(const QString& objectTypeDescriptor) const;

    const QStringList& Categories() const { return FCategories; }

private:
    QStringList FCategories;
};
