/*
 * Keeps a user's portal password in encoded form together with a list of name=value lines, and
 * uses both to fill placeholders in a link text. The password is decoded on demand and the lines
 * are parsed again on each call, so no parsed copy has to be kept in step.
 */
#include "database/schema/TW_BorlexUserZIROConfig.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Scramble.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexUserZIROConfig, TW_Borlex)

void TWClass_BorlexUserZIROConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropZIROPassword);
    InitBorlexClass<TWClass_StringList>(PropZIROParams);
}

QString TWClass_BorlexUserZIROConfig::GetUserClassName() const
{
    return LocalizedString(4210);
}

QString TWClass_BorlexUserZIROConfig::DecodedZIROPassword() const
{
    const QString stored = ZIROPassword();
    return stored.isEmpty() ? QString() : Ext_DecodePassword(stored);
}

// Empty text bypasses the encoder here and the decoder when reading, so "no password" is stored as
// an empty string.
void TWClass_BorlexUserZIROConfig::SetDecodedZIROPassword(const QString& password)
{
    SetZIROPassword(password.isEmpty() ? QString() : Ext_EncodePassword(password));
}

TWClass_StringList* TWClass_BorlexUserZIROConfig::ZIROParams() const
{
    return ChildAs<TWClass_StringList>(PropZIROParams);
}

QString TWClass_BorlexUserZIROConfig::AssignZIROParams(const QString& text) const
{
    QString result = text;
    // The password goes in first, so a parameter line named WebPortalPassword finds its
    // placeholder already filled.
    result.replace(u"$%WebPortalPassword$"_s, DecodedZIROPassword(), Qt::CaseInsensitive);
    const TWClass_StringList* params = ZIROParams();
    for (qsizetype i = 0; params && i < params->Count(); ++i) {
        const QString line = params->GetString(i);
        // A line without "=" has no name.
        const qsizetype equals = line.indexOf(u'=');
        // Covers both -1 (no "=") and 0 (nothing before it).
        if (equals <= 0)
            continue;
        // The first "=" separates, so "a=b=c" puts "b=c" in place of "$%a$", and "a=" removes the
        // placeholder. Unlike the password placeholder, the name must match in case.
        result.replace(u"$%"_s + line.left(equals) + u'$', line.mid(equals + 1));
    }
    return result;
}

// Uses the same test for a name as AssignZIROParams; the two must stay alike so that the listed
// names are those that get replaced. Repeated names are appended again.
void TWClass_BorlexUserZIROConfig::AddGISParamNames(QStringList& list) const
{
    const TWClass_StringList* params = ZIROParams();
    for (qsizetype i = 0; params && i < params->Count(); ++i) {
        const QString line = params->GetString(i);
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            list.append(line.left(equals));
    }
}
