/*
 * Ties the XML export's commands and model classes to the windows that show them. Command forms
 * are registered as factories under their command code, so a form is made when its factory runs
 * and not at registration. The function that finds the database of a node is kept by the class
 * TFunc_XMLExportAutomation and not by a form, because no form exists yet when it is handed over.
 * Registering and unregistering mirror each other and are meant to be called as a pair, while the
 * frame registry is filled separately and only maps a model class to a frame class.
 */
#include "export/ui/xml/XMLExportUiRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "export/ui/xml/TFunc_EditXMLConfiguration.h"
#include "export/ui/xml/TWFRM_PublicationMethodExportXML.h"
#include "export/ui/xml/TWFRM_XML_Attribute.h"
#include "export/ui/xml/TWFRM_XML_Document.h"
#include "export/ui/xml/TWFRM_XML_KeyListConfig.h"
#include "export/ui/xml/TWFRM_XML_Node.h"
#include "export/ui/xml/TWFRM_XML_TransformItem.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_ColorSEP3.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Coord.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_GeneseSEP3.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Macro.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_SLQ.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Simple.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_SingleLayerQuery.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Table.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_TreeMatch.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_WKTCoords.h"
#include "export/ui/xml/TWFRM_XML_TransformNode.h"
#include "export/xml/TW_PublicationMethodExportXML.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"

void XMLExportUi_RegisterMethodForms(TFunc_XMLExportAutomation::TDatabaseOfNode databaseOfNode)
{
    RegisterMethodForm(CWT_XMLConfig, [] { return CreateBorlexForm<TFunc_EditXMLConfiguration>(); });
    RegisterMethodForm(CWT_XMLExportAutomation, [] { return CreateBorlexForm<TFunc_XMLExportAutomation>(); });
    // The parameter is moved from here, so it must not be used after this call.
    TFunc_XMLExportAutomation::SetDatabaseOfNodeHook(std::move(databaseOfNode));
}

void XMLExportUi_UnregisterMethodForms()
{
    // These are the codes used at registration. A form added there needs its line here too, or the
    // handler keeps a factory after the others are gone.
    BorlexMethodHandler().UnregisterMethodForm(CWT_XMLConfig);
    BorlexMethodHandler().UnregisterMethodForm(CWT_XMLExportAutomation);
    // The empty hook replaces the one given at registration, so that function is no longer reached
    // through the class once its form is unregistered.
    TFunc_XMLExportAutomation::SetDatabaseOfNodeHook({});
}

// Both classes of a pair are template arguments, so a new pair needs the headers of both.
// Collections share TWFRM_Collection, while the classes of their elements have frames of their
// own.
void RegisterXMLExportFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_PublicationMethodExportXML, TWFRM_PublicationMethodExportXML>();
    registry.RegisterClass<TWClass_XML_Documents, TWFRM_Collection>();
    registry.RegisterClass<TWClass_XML_Document, TWFRM_XML_Document>();
    registry.RegisterClass<TWClass_XML_KeyListConfig, TWFRM_XML_KeyListConfig>();
    registry.RegisterClass<TWClass_XML_Node, TWFRM_XML_Node>();
    registry.RegisterClass<TWClass_XML_Nodes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_XML_Attribute, TWFRM_XML_Attribute>();
    registry.RegisterClass<TWClass_XML_Attributes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_XML_TransformNode, TWFRM_XML_TransformNode>();
    registry.RegisterClass<TWClass_XML_TransformNodes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_XML_TransformItem, TWFRM_XML_TransformItem>();
    registry.RegisterClass<TWClass_XML_TransformItem_Simple, TWFRM_XML_TransformItem_Simple>();
    registry.RegisterClass<TWClass_XML_TransformItem_Macro, TWFRM_XML_TransformItem_Macro>();
    // SLQ and SingleLayerQuery are two classes with a frame each; the collection of the latter is
    // registered apart from both.
    registry.RegisterClass<TWClass_XML_TransformItem_SLQ, TWFRM_XML_TransformItem_SLQ>();
    registry.RegisterClass<TWClass_XML_TransformItem_SingleLayerQuery,
                           TWFRM_XML_TransformItem_SingleLayerQuery>();
    registry.RegisterClass<TWClass_XML_TransformItem_SingleLayerQuerys, TWFRM_Collection>();
    registry.RegisterClass<TWClass_XML_TransformItem_WKTCoords, TWFRM_XML_TransformItem_WKTCoords>();
    registry.RegisterClass<TWClass_XML_TransformItem_Table, TWFRM_XML_TransformItem_Table>();
    registry.RegisterClass<TWClass_XML_TransformItem_Coord, TWFRM_XML_TransformItem_Coord>();
    registry.RegisterClass<TWClass_XML_TransformItem_ColorSEP3, TWFRM_XML_TransformItem_ColorSEP3>();
    registry.RegisterClass<TWClass_XML_TransformItem_GeneseSEP3, TWFRM_XML_TransformItem_GeneseSEP3>();
    registry.RegisterClass<TWClass_XML_TransformItem_TreeMatch, TWFRM_XML_TransformItem_TreeMatch>();
}
