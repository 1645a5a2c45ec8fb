#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TBorlexCustomIniFile;

// Who may edit which dictionary although system objects are locked (child 4 of the configuration
// root): the section "DictionaryEdit" with lines dictionary descriptor "=" user names separated by
// ",".
class TWClass_BorlexConfigDictionaryEdit : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigDictionaryEdit)

    void InitRuntimeFields() override;

    // Keeps the descriptors of the lines that name the user (ignoring case; the parts of a line are
    // trimmed and empty parts skipped). The program passes the upper-cased name of the user it runs
    // as.
    void ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile, const QString& userName);
    // The descriptors the user may edit.
    const QStringList& Dictionaries() const { return FDictionaries; }
    // The descriptor is among them, ignoring case.
    bool CanEditDictionary(const QString& descriptor) const;

private:
    QStringList FDictionaries;
};
