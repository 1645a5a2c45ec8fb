/*
 * Writes an object as class XML into one registry value and reads it back through a copy, with the
 * key shared by both directions and the value name chosen by the caller.
 */
#include "gis/query/TW_VEZO_UserRegistry.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_Borlex.h"

using namespace Qt::StringLiterals;

namespace TWVEZOUserRegistryDetail {

const QString& RegistryKey()
{
    static const QString key = u"ChildWindows\\VEZO"_s;
    return key;
}

} // namespace TWVEZOUserRegistryDetail

void VEZOSaveToUserRegistry(TW_Borlex& settings, const QString& value)
{
    ExtReg_WriteString(TWVEZOUserRegistryDetail::RegistryKey(), QString(), value, settings.SaveToClassXMLString());
}

void VEZOLoadFromUserRegistry(TW_Borlex& settings, const QString& value)
{
    const QString text = ExtReg_ReadString(TWVEZOUserRegistryDetail::RegistryKey(), QString(), value, QString());
    if (text.isEmpty())
        return;
    // Loaded into a copy first, so that a document that fails half-way changes nothing.
    std::unique_ptr<TW_Borlex> loaded = settings.CreateCopy();
    try {
        loaded->LoadFromClassXMLString(text);
    } catch (const std::exception&) {
        return;
    }
    // Reached only when the whole text has loaded; until here the caller's object has not been
    // assigned to.
    settings.AssignClass(loaded.get());
}
