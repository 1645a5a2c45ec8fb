#include "automationserver/ui/AutomationServerUiRegistration.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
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
#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/ui/TWFRM_BorlexConfigWebSite.h"
#include "automationserver/ui/TWFRM_FavouredURL.h"
#include "automationserver/ui/TWFRM_HTTP_ServerConfig.h"
#include "automationserver/ui/TWFRM_WLConditionLink.h"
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
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "querymodel/TW_FavouredURL.h"
#include "querymodel/TW_FavouredURLs.h"

void RegisterAutomationServerFrameClasses(TBorlexFrameClasses& registry)
{
    // The portal link of an element and its parts.
    registry.RegisterClass<TWClass_WLConditionLinks, TWFRM_Collection>();
    registry.RegisterClass<TWClass_WLConditionLink, TWFRM_WLConditionLink>();
    registry.RegisterClass<TWClass_WLLink, TWFRM_WLLink>();
    registry.RegisterClass<TWClass_WLGetPortalPage, TWFRM_WLGetPortalPage>();
    registry.RegisterClass<TWClass_WLGetPortalReport, TWFRM_WLGetPortalReport>();
    registry.RegisterClass<TWClass_WLGoToPage, TWFRM_WLGoToPage>();
    registry.RegisterClass<TWClass_WLGoToURL, TWFRM_WLGoToURL>();
    registry.RegisterClass<TWClass_WLShowDocument, TWFRM_WLShowDocument>();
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
    // The portal's web sites and server.
    registry.RegisterClass<TWClass_BorlexConfigWebSites, TWFRM_Collection>();
    registry.RegisterClass<TWClass_BorlexConfigWebSite, TWFRM_BorlexConfigWebSite>();
    registry.RegisterClass<TWClass_HTTP_ServerConfig, TWFRM_HTTP_ServerConfig>();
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
