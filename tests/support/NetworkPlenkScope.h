#pragma once

#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"

#include <QString>

// The special function of the customer's network switched on in the running program's
// configuration, as BORLEX.INI switches it on, until the end of the scope. The program must be
// started before the scope begins and stay started until it ends.
struct TNetworkPlenkScope
{
    static void Set(bool on)
    {
        TExtMemIniFile ini;
        ini.SetStringsFromString(QStringLiteral("[SpecialFunctions]\nNetworkPlenk=") +
                                 (on ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("\n"));
        BorlexConfig()->ConfigSpecialFunctions()->ReadFromBorlexIni(ini);
    }
    TNetworkPlenkScope() { Set(true); }
    ~TNetworkPlenkScope() { Set(false); }
    TNetworkPlenkScope(const TNetworkPlenkScope&) = delete;
    TNetworkPlenkScope& operator=(const TNetworkPlenkScope&) = delete;
};
