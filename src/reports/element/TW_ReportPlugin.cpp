/*
 * Sets up a plug-in's four properties, three strings and one byte, which the header's accessors
 * read and write by identifier.
 */
#include "reports/element/TW_ReportPlugin.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_ReportPlugin, TW_Borlex)

void TWClass_ReportPlugin::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropPluginName);
    InitProperty<TW_PropertyString>(PropPluginServer);
    InitProperty<TW_PropertyString>(PropPluginModul);
    InitProperty<TW_PropertyByte>(PropExecuteWithoutData);
}
