/*
 * Keeps a source folder, a mapping shape file and a mapping field, and checks them only while the
 * special function NetworkPlenk is on. That switch is read by a free function, which the behaviour
 * tree also uses to decide whether to show this node.
 */
#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

#include <QDir>
#include <QFileInfo>

BORLEX_CLASS_IMPL(TWClass_VEZO_BehaviorPleSubMap, TW_Borlex)

bool VEZONetworkPlenk()
{
    // A missing configuration or missing special functions count as switched off.
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* functions = config ? config->ConfigSpecialFunctions() : nullptr;
    return functions && functions->NetworkPlenk();
}

void TWClass_VEZO_BehaviorPleSubMap::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSourceFolder);
    InitProperty<TW_PropertyString>(PropMappingShape);
    InitProperty<TW_PropertyString>(PropMappingField);
}

QString TWClass_VEZO_BehaviorPleSubMap::GetUserClassName() const
{
    return LocalizedString(8211);
}

// Stops at the first failure, so validInfo describes one problem at a time; on success it is left
// untouched.
bool TWClass_VEZO_BehaviorPleSubMap::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!VEZONetworkPlenk())
        return true;
    // Fills validInfo and returns false, so that each check can return its result directly. A null
    // argument selects the plain text, as for the missing field; a folder that does not exist is
    // put into its message.
    const auto refuse = [&](uint16_t text, const QString& argument) {
        validInfo.IsValid = false;
        validInfo.InvalidClass = this;
        validInfo.ErrorNumber = text;
        validInfo.ErrorMessage =
            argument.isNull() ? LocalizedString(text) : LocalizedStringFmt(text, {TWVariant::FromString(argument)});
        return false;
    };
    // The empty test is needed because QDir takes an empty path as the current directory, which
    // would pass as existing.
    if (SourceFolder().isEmpty() || !QDir(SourceFolder()).exists())
        return refuse(8212, SourceFolder());
    // isFile is false for a directory and for an empty path too, so no separate test is needed.
    if (!QFileInfo(MappingShape()).isFile())
        return refuse(3692, MappingShape());
    if (MappingField().isEmpty())
        return refuse(8213, QString());
    return true;
}
