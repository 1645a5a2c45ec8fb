#include "automationserver/service/TW_HTTP_Templates.h"

#include "automationserver/service/TW_HTTP_QVCs.h"
#include "automationserver/service/TW_HTTP_UserSnippets.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_WebMap_Template.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_Templates, TW_Borlex)

void TWClass_HTTP_Templates::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_HTTP_QVCs>(ChildHTTP_QVCs, 1);
    InitBorlexClass<TWClass_HTTP_UserSnippets>(ChildHTTP_UserSnippets, 2);
    InitBorlexClass<TWClass_WebMap_Template>(ChildWebMap_Template, 3);
}

QString TWClass_HTTP_Templates::GetUserClassName() const
{
    return LocalizedString(3489);
}

TSTMIdf TWClass_HTTP_Templates::GetStmIdf(int16_t& oldStreamClassId) const
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-HTML-Templates"_s);
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

TWClass_HTTP_QVCs* TWClass_HTTP_Templates::HTTP_QVCs() const
{
    return ChildAs<TWClass_HTTP_QVCs>(ChildHTTP_QVCs);
}

TWClass_HTTP_UserSnippets* TWClass_HTTP_Templates::HTTP_UserSnippets() const
{
    return ChildAs<TWClass_HTTP_UserSnippets>(ChildHTTP_UserSnippets);
}

TWClass_WebMap_Template* TWClass_HTTP_Templates::WebMap_Template() const
{
    return ChildAs<TWClass_WebMap_Template>(ChildWebMap_Template);
}
