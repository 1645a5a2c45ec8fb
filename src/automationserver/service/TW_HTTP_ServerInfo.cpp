/*
 * Creates the properties of the server's state object and adds up its request counters. Both loops
 * run over the idents from PropSTATISTIC_GetImage to PropSTATISTIC_ShowDocument and so depend on
 * these being consecutive.
 */
#include "automationserver/service/TW_HTTP_ServerInfo.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_ServerInfo, TW_Borlex)

void TWClass_HTTP_ServerInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLastSQLLog);
    for (uint8_t ident = PropSTATISTIC_GetImage; ident <= PropSTATISTIC_ShowDocument; ++ident)
        InitProperty<TW_PropertyWord32>(ident);
    InitProperty<TW_PropertyString>(PropSTATISTIC_LastUsage);
}

TSTMIdf TWClass_HTTP_ServerInfo::GetStmIdf(int16_t& oldStreamClassId) const
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"BorlexHTTPServerState"_s);
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

uint32_t TWClass_HTTP_ServerInfo::RequestCount() const
{
    // The sum is unsigned 32-bit like the counters themselves, so it wraps to 0 after 4294967295.
    uint32_t sum = 0;
    for (uint8_t ident = PropSTATISTIC_GetImage; ident <= PropSTATISTIC_ShowDocument; ++ident)
        sum += Counter(ident);
    return sum;
}
