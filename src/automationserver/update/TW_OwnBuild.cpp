/*
 * Hands out the tag and the configuration time from the generated build header.
 */
#include "automationserver/update/TW_OwnBuild.h"

#include "BorlexOwnBuild.h"

QString OwnBuildTag()
{
    return QStringLiteral(BORLEX_OWN_BUILD_TAG);
}

double OwnBuildTime()
{
    // Unix time 0 is day 25569.
    return static_cast<double>(BORLEX_OWN_BUILD_SECONDS) / 86400.0 + 25569.0;
}
