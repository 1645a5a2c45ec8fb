#include "foundation/text/TW_FormatSettings.h"

TWFormatSettings& UserFormatSettings()
{
    static TWFormatSettings settings;
    return settings;
}

TWFormatSettingsScope::TWFormatSettingsScope(const TWFormatSettings& settings) : FSaved(UserFormatSettings())
{
    UserFormatSettings() = settings;
}

TWFormatSettingsScope::~TWFormatSettingsScope()
{
    UserFormatSettings() = FSaved;
}
