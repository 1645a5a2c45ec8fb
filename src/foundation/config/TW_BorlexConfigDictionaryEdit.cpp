/*
 * Turns the "DictionaryEdit" section into the list of dictionaries that one user may edit, and
 * answers later queries from that list without going back to the file.
 */
#include "foundation/config/TW_BorlexConfigDictionaryEdit.h"

#include "foundation/config/TBorlexCustomIniFile.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexConfigDictionaryEdit, TW_Borlex)

void TWClass_BorlexConfigDictionaryEdit::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FDictionaries.clear();
}

void TWClass_BorlexConfigDictionaryEdit::ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile,
                                                           const QString& userName)
{
    QStringList lines;
    iniFile.ReadSectionValues(u"DictionaryEdit"_s, lines);
    FDictionaries.clear();
    for (const QString& line : std::as_const(lines)) {
        const qsizetype eq = line.indexOf(u'=');
        // With an empty user name no line can match, so nobody gains a right through a missing
        // name.
        if (eq < 0 || userName.isEmpty())
            continue;
        const QStringList users = line.mid(eq + 1).split(u',');
        for (const QString& user : users) {
            const QString name = user.trimmed();
            // For user "ANNA", the line "Soil=Bob, anna" adds "Soil". Whole names are compared, so
            // "Annabel" would not match.
            if (!name.isEmpty() && name.compare(userName, Qt::CaseInsensitive) == 0) {
                FDictionaries.append(line.left(eq));
                // One match is enough; going on would add the descriptor again for a name listed
                // twice.
                break;
            }
        }
    }
}

bool TWClass_BorlexConfigDictionaryEdit::CanEditDictionary(const QString& descriptor) const
{
    return FDictionaries.contains(descriptor, Qt::CaseInsensitive);
}
