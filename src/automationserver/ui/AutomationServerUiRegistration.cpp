#include "automationserver/ui/AutomationServerUiRegistration.h"

#include "automation/links/TWFrame_WLConditionLink_NameOnly.h"
#include "automation/links/TWFrame_WLConditionLink_Simple.h"
#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGetPortalData.h"
#include "automation/links/TW_WLGetPortalPage.h"
#include "automation/links/TW_WLGetPortalReport.h"
#include "automation/links/TW_WLGoToPage.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLObjectID.h"
#include "automation/links/TW_WLObjectIDs.h"
#include "automation/links/TW_WLQLSetting.h"
#include "automation/links/TW_WLQLSettingParam.h"
#include "automation/links/TW_WLQLSettingParams.h"
#include "automation/links/TW_WLQLSettings.h"
#include "automation/links/TW_WLQueries.h"
#include "automation/links/TW_WLQuery.h"
#include "automation/links/TW_WLQueryParam.h"
#include "automation/links/TW_WLQueryParams.h"
#include "automation/links/TW_WLShowDocument.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_BorlexService.h"
#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "automationserver/service/TW_HTTP_QVCs.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/service/TW_HTTP_Templates.h"
#include "automationserver/service/TW_HTTP_UserSnippet.h"
#include "automationserver/service/TW_HTTP_UserSnippets.h"
#include "automationserver/ui/TWFRM_BorlexConfigWebSite.h"
#include "automationserver/ui/TWFRM_FavouredURL.h"
#include "automationserver/ui/TWFRM_HTTP_ServerConfig.h"
#include "automationserver/ui/TWFRM_WLConditionLink.h"
#include "automationserver/ui/TWFRM_WLConditionLink_NameOnly.h"
#include "automationserver/ui/TWFRM_WLConditionLink_Simple.h"
#include "automationserver/ui/TWFRM_WLGetPortalData.h"
#include "automationserver/ui/TWFRM_WLGetPortalPage.h"
#include "automationserver/ui/TWFRM_WLGetPortalReport.h"
#include "automationserver/ui/TWFRM_WLGoToPage.h"
#include "automationserver/ui/TWFRM_WLGoToURL.h"
#include "automationserver/ui/TWFRM_WLLink.h"
#include "automationserver/ui/TWFRM_WLObjectID.h"
#include "automationserver/ui/TWFRM_WLQLSetting.h"
#include "automationserver/ui/TWFRM_WLQLSettingParam.h"
#include "automationserver/ui/TWFRM_WLQuery.h"
#include "automationserver/ui/TWFRM_WLQueryParam.h"
#include "automationserver/ui/TWFRM_WLShowDocument.h"
#include "automationserver/ui/service/TWFRM_BorlexConfigWebLayout.h"
#include "automationserver/ui/service/TWFRM_BorlexService.h"
#include "automationserver/ui/service/TWFRM_HTTP_JScriptSettings.h"
#include "automationserver/ui/service/TWFRM_HTTP_QVCs.h"
#include "automationserver/ui/service/TWFRM_HTTP_Snippet.h"
#include "automationserver/ui/update/TMethOnlineUpdate.h"
#include "automationserver/ui/update/TWFRM_BuildUpdate.h"
#include "automationserver/ui/update/TWFRM_Update.h"
#include "automationserver/ui/update/TWFRM_UpdateAction.h"
#include "automationserver/update/TW_BuildUpdate.h"
#include "automationserver/update/TW_BuildUpdates.h"
#include "automationserver/update/TW_Update.h"
#include "automationserver/update/TW_UpdateAction.h"
#include "automationserver/update/TW_UpdateActions.h"
#include "automationserver/update/TW_Updates.h"
#include "commands/TW_MethodHandler.h"
#include "gis/query/TW_VEZO_MapObjectLinks.h"
#include "graphics/documents/quickview/TWFrame_QVC_PortalHTML.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVHints.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "querymodel/TW_FavouredURL.h"
#include "querymodel/TW_FavouredURLs.h"

void RegisterAutomationServerFrameClasses(TBorlexFrameClasses& registry)
{
    // The portal link of an element and its parts.
    registry.RegisterClass<TWClass_WLConditionLinks, TWFRM_Collection>();
    registry.RegisterClass<TWClass_WLConditionLink, TWFRM_WLConditionLink>();
    // Below a map layout, a time-line axis or a picture a conditional link has a smaller page.
    registry.RegisterClass<TWFrame_WLConditionLink_Simple, TWFRM_WLConditionLink_Simple>();
    registry.RegisterClass<TWFrame_WLConditionLink_NameOnly, TWFRM_WLConditionLink_NameOnly>();
    registry.RegisterClass<TWClass_WLLink, TWFRM_WLLink>();
    registry.RegisterClass<TWClass_WLGetPortalPage, TWFRM_WLGetPortalPage>();
    registry.RegisterClass<TWClass_WLGetPortalReport, TWFRM_WLGetPortalReport>();
    registry.RegisterClass<TWClass_WLGoToPage, TWFRM_WLGoToPage>();
    registry.RegisterClass<TWClass_WLGoToURL, TWFRM_WLGoToURL>();
    registry.RegisterClass<TWClass_WLShowDocument, TWFRM_WLShowDocument>();
    registry.RegisterClass<TWClass_WLGetPortalData, TWFRM_WLGetPortalData>();
    registry.RegisterClass<TWClass_WLObjectIDs, TWFRM_Collection>();
    registry.RegisterClass<TWClass_WLObjectID, TWFRM_WLObjectID>();
    registry.RegisterClass<TWClass_WLQueries, TWFRM_Collection>();
    registry.RegisterClass<TWClass_WLQuery, TWFRM_WLQuery>();
    registry.RegisterClass<TWClass_WLQueryParams, TWFRM_Collection>();
    registry.RegisterClass<TWClass_WLQueryParam, TWFRM_WLQueryParam>();
    registry.RegisterClass<TWClass_WLQLSettings, TWFRM_Collection>();
    registry.RegisterClass<TWClass_WLQLSetting, TWFRM_WLQLSetting>();
    registry.RegisterClass<TWClass_WLQLSettingParams, TWFRM_Collection>();
    registry.RegisterClass<TWClass_WLQLSettingParam, TWFRM_WLQLSettingParam>();
    // The portal links of a map element's layers, one entry per layer.
    registry.RegisterClass<TWClass_VEZO_MapObjectLinks, TWFRM_Collection>();
    // The portal's web sites and server.
    registry.RegisterClass<TWClass_BorlexConfigWebSites, TWFRM_Collection>();
    registry.RegisterClass<TWClass_BorlexConfigWebSite, TWFRM_BorlexConfigWebSite>();
    registry.RegisterClass<TWClass_HTTP_ServerConfig, TWFRM_HTTP_ServerConfig>();
    // The rest of the portal service's configuration, which only the service process and the
    // maker's tools show.
    registry.RegisterClass<TWClass_BorlexService, TWFRM_BorlexService>();
    registry.RegisterClass<TWClass_BorlexConfigWebLayouts, TWFRM_Collection>();
    registry.RegisterClass<TWClass_BorlexConfigWebLayout, TWFRM_BorlexConfigWebLayout>();
    registry.RegisterClass<TWClass_HTTP_JScriptSettings, TWFRM_HTTP_JScriptSettings>();
    registry.RegisterClass<TWClass_HTTP_Templates, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_HTTP_QVCs, TWFRM_HTTP_QVCs>();
    // The six selectors of the quick-settings form edit only their HTML there.
    registry.RegisterClass<TWFrame_QVC_PortalHTML, TWFRM_QVC_Elementar>();
    registry.RegisterClass<TWClass_HTTP_UserSnippets, TWFRM_Collection>();
    registry.RegisterClass<TWClass_HTTP_UserSnippet, TWFRM_HTTP_Snippet>();
    // The portal links a query offers for its node and its results.
    registry.RegisterClass<TWClass_FavouredURLs, TWFRM_Collection>();
    registry.RegisterClass<TWClass_FavouredURL, TWFRM_FavouredURL>();
    // The entries of an update list; only the maker's tools show them.
    registry.RegisterClass<TWClass_Updates, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Update, TWFRM_Update>();
    registry.RegisterClass<TWClass_BuildUpdates, TWFRM_Collection>();
    registry.RegisterClass<TWClass_BuildUpdate, TWFRM_BuildUpdate>();
    registry.RegisterClass<TWClass_UpdateActions, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UpdateAction, TWFRM_UpdateAction>();
}

void AutomationServerUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_OnlineUpdate, [] { return CreateBorlexForm<TMethOnlineUpdate>(); });
}

void AutomationServerUi_UnregisterMethodForms()
{
    BorlexMethodHandler().UnregisterMethodForm(CWT_OnlineUpdate);
}
