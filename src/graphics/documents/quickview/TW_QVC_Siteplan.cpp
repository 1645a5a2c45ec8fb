#include "graphics/documents/quickview/TW_QVC_Siteplan.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_QVC_Coordinates.h"
#include "graphics/documents/quickview/TW_QVC_SiteplanScale.h"

BORLEX_CLASS_IMPL(TWClass_QVC_Siteplan, TW_Borlex)

void TWClass_QVC_Siteplan::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_QVC_SiteplanScale>(PropQVC_SiteplanScale);
    InitBorlexClass<TWClass_QVC_Coordinates>(PropQVC_Coordinates);
}

QString TWClass_QVC_Siteplan::GetUserClassName() const
{
    return LocalizedString(2397);
}

void TWClass_QVC_Siteplan::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(QVC_SiteplanScale());
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* graphic = dynamic_cast<TWClass_Graphic*>(parent)) {
            if (graphic->AdHocSpecialFunctionPESKGeothermic())
                TreeViewUI_AddChildClass(QVC_Coordinates());
            return;
        }
}

TWClass_QVC_SiteplanScale* TWClass_QVC_Siteplan::QVC_SiteplanScale() const
{
    return ChildAs<TWClass_QVC_SiteplanScale>(PropQVC_SiteplanScale);
}

TWClass_QVC_Coordinates* TWClass_QVC_Siteplan::QVC_Coordinates() const
{
    return ChildAs<TWClass_QVC_Coordinates>(PropQVC_Coordinates);
}
