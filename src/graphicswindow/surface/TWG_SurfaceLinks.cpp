/*
 * Carries out a link by one of three routes: page jump, portal request or archive document. The
 * two methods returning bool report whether their route applied, so a caller can try another one.
 * Nothing here changes the document directly; the work goes to FGraphic, its database or the sink.
 */
#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include "database/model/TW_Database.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TGO_PortalData.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"
#include "graphicswindow/hooks/IBorlexSurfaceSink.h"

using namespace Qt::StringLiterals;

// The links of the shown document as the surface follows them: a page of the same document, a
// portal request the document executes, and an archive document its database shows.

bool TWG_SurfaceModel::PORTAL_CheckGotoPageOnly(const TGO_LinkJumpItem& destination)
{
    // A page number of 0 or less means that the link names no page.
    if (!FGraphic || destination.ClientJumpPageNumber <= 0)
        return false;
    if (FGraphic->IsTiledQuickLayout())
        Sink().PostCode(IBorlexSurfaceSink::QuickViewPage, destination.ClientJumpPageNumber);
    else
        GotoPage(destination.ClientJumpPageNumber);
    // True means the link was a page jump, not that the page changed: page 9 of a 5-page document
    // is ignored by GotoPage, yet returns true.
    return true;
}

void TWG_SurfaceModel::PORTAL_ClientExecuteRequest(const QStringList& requestParams)
{
    if (!FGraphic)
        return;
    FGraphic->PORTAL_ClientExecuteRequest(requestParams);
    // The request may have changed the document, so undo is prepared again where it is in use.
    if (FAllowBackStep)
        EnableBackSteps();
    ZoomToPage();
    FullScreenRedraw();
    Sink().PostCode(IBorlexSurfaceSink::PageChanged, 0);
}

bool TWG_SurfaceModel::PORTAL_ShowDocument(const TGO_LinkJumpItem& destination)
{
    TWClass_Database* database = FGraphic ? FGraphic->PORTAL_ClientGetDBFromLayout() : nullptr;
    if (!database)
        return false;
    TGO_PortalData request;
    request.InitFromRequestString(destination.RequestParams.join(u"\r\n"_s));
    // Only the first object of the request is used; without one the database gets an empty ID.
    const QString objectID = request.ObjectIDs.isEmpty() ? QString() : request.ObjectIDs.front();
    QString unused;
    database->DOCUMENTS_ShowDocument(objectID, destination.URL, unused, false);
    return true;
}
