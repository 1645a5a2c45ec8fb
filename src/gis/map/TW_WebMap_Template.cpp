/*
 * Joins a master page and a map script into one template, created as child objects in
 * InitProperties and fetched by child number afterwards. It also supplies the identifier that
 * marks a template's stream.
 */
#include "gis/map/TW_WebMap_Template.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_WebMap_MapScript.h"
#include "gis/map/TW_WebMap_MasterPage.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WebMap_Template, TW_Borlex)

const TSTMIdf& TWClass_WebMap_Template::StreamIdentifier()
{
    // Built once, on the first call, and then handed out by reference.
    static const TSTMIdf identifier = TSTMIdf::Make(u"BorlexWebMapTemplate"_s, 1, 1);
    return identifier;
}

void TWClass_WebMap_Template::InitProperties()
{
    TW_Borlex::InitProperties();
    // The child numbers are the keys for the getters below, so each must be paired with the same
    // class there.
    InitBorlexClass<TWClass_WebMap_MasterPage>(ChildMasterPage, 1);
    InitBorlexClass<TWClass_WebMap_MapScript>(ChildMapScript, 2);
}

QString TWClass_WebMap_Template::GetUserClassName() const
{
    return LocalizedString(10144);
}

TSTMIdf TWClass_WebMap_Template::GetStmIdf(int16_t& oldStreamClassId) const
{
    // The old class id goes out through the parameter, the identifier through the result.
    oldStreamClassId = OldStreamClassId;
    return StreamIdentifier();
}

TWClass_WebMap_MasterPage* TWClass_WebMap_Template::WebMap_MasterPage() const
{
    return ChildAs<TWClass_WebMap_MasterPage>(ChildMasterPage);
}

TWClass_WebMap_MapScript* TWClass_WebMap_Template::WebMap_MapScript() const
{
    return ChildAs<TWClass_WebMap_MapScript>(ChildMapScript);
}
