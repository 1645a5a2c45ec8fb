#include "PortalTestLayout.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

std::unique_ptr<TWClass_Graphic> PortalBoxLayout()
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    layout->Page()->GetPageParams()->SetPageSizeX(2100);
    layout->Page()->GetPageParams()->SetPageSizeY(2970);
    auto* box = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    box->SetElementPosition(200, 200, 1000, 500);
    box->SetExtention();
    return layout;
}
