#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_UGL_Conf;
class TWClass_UGL_Conf_DescriptionType;
class TWClass_UGL_Conf_TransStyleSheets;

// The rules of the ground-description configuration editor and of the pages of its entries; the
// command window and the pages only bind them.
class TUGLConfigEditor
{
public:
    // The descriptors of the loaded configurations, in the order they were loaded.
    static QStringList Descriptors();
    // Writes the configuration to folder + descriptor + ".UGL" (a failed write keeps the old file
    // and raises), then renews the dictionary registration's ground-description entries.
    static void Save(TWClass_UGL_Conf& configuration, const QString& folder, const QString& descriptor);

    // The style-sheet sets a description type can use: the default set "Default [$GEOLDESC$]",
    // then each extended set of its standard as "name [macro]".
    static QStringList StyleEntries(const TWClass_UGL_Conf_DescriptionType& type);
    // The first entry naming the reference in brackets; -1 when none does.
    static int StyleIndex(const QStringList& entries, const QString& reference);
    // The text inside the last bracket pair of an entry (nested pairs matched from the end).
    static QString StyleOfEntry(const QString& entry);

    // An extended set (one of the standard's list) rather than the standard's default set.
    static bool IsExtendedSet(const TWClass_UGL_Conf_TransStyleSheets& set);
    // A set's macro: without blanks around it, upper case, at most 8 characters.
    static QString SetMacro(const QString& typed);
    // An extended set needs its name and its macro; the default set is always valid.
    static bool SetIsValid(const TWClass_UGL_Conf_TransStyleSheets& set);

    // The entry of a translation type's number among TypeNamesAutoByName's; the automatic entry (0)
    // for a number no entry has.
    static int TranslationIndex(const QStringList& entries, int number);

    // A mask title's property GUID as typed: held within 0..100 and rounded to a whole number.
    static uint16_t MaskHeaderGUID(double typed);
};
