/*
 * Builds two small layouts in code, without a file to start from. Both begin as an empty graphic
 * that is marked as a layout and then gets a single element. One is handed to the caller, who owns
 * it; the other is written to the given file and dropped, so that only the file remains.
 */
#include "PortalTestLayout.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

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

void SavePortalDestinationLayout(const QString& fileName)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(u"Site plan"_s);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    auto* queries = dynamic_cast<TWClass_WQFrameQueries*>(frame->DATA_FrameQueries());
    // The cast gives null when the frame holds another kind of queries; raising here names the
    // cause before the pointer is used.
    if (!queries)
        throw std::runtime_error("a single-object frame without frame queries");
    // The two queries get only a name, in this order; nothing else is set on them.
    for (const QString& name : {u"Wells"_s, u"Boreholes"_s})
        queries->Queries()->AddSingleQuery()->SetQueryName(name);
    layout->QVClasses()->AddQVClass(476);
    layout->QVClasses()->AddQVClass(447);
    // Comes last, so that the description, the queries and both quick-view classes are set when
    // the file is written.
    layout->SaveToFile(fileName);
}
