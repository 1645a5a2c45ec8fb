/*
 * Holds where a multi-object frame gets its data: a result with objects and projects, the
 * connection type, the connected project and the permitted links. These are stored properties,
 * most of them child objects reached through typed accessors. The object selected in the quick
 * view is runtime state beside them and is cleared and copied separately.
 */
#include "graphics/documents/document/TW_MObjectFrameParams.h"

#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_ObjectFrameLinkOptions.h"
#include "querymodel/TW_WQResult.h"

BORLEX_CLASS_IMPL(TWClass_MObjectFrameParams, TW_Borlex)

namespace TWMObjectFrameParamsDetail {
constexpr uint16_t TextDataSource = 3141;
}

void TWClass_MObjectFrameParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WQResult>(PropFrameElements);
    InitProperty<TW_PropertyByte>(PropConnectionType);
    InitBorlexClass<TWClass_ProjectParams>(PropProjectParams);
    InitBorlexClass<TWClass_ObjectFrameLinkOptions>(PropObjectFrameLinkOptions, 1);
}

void TWClass_MObjectFrameParams::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // The selection is no property, so nothing but this line empties it at the start.
    CurrentSelectedObjectINVID.clear();
}

void TWClass_MObjectFrameParams::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class, or null, gives no selection, and the present one stays.
    if (const auto* params = dynamic_cast<const TWClass_MObjectFrameParams*>(source))
        CurrentSelectedObjectINVID = params->CurrentSelectedObjectINVID;
}

QString TWClass_MObjectFrameParams::GetUserClassName() const
{
    return LocalizedString(TWMObjectFrameParamsDetail::TextDataSource);
}

TWClass_WQResult* TWClass_MObjectFrameParams::FrameElements() const
{
    return ChildAs<TWClass_WQResult>(PropFrameElements);
}

TWClass_ProjectParams* TWClass_MObjectFrameParams::ProjectParams() const
{
    return ChildAs<TWClass_ProjectParams>(PropProjectParams);
}

TWClass_ObjectFrameLinkOptions* TWClass_MObjectFrameParams::ObjectFrameLinkOptions() const
{
    return ChildAs<TWClass_ObjectFrameLinkOptions>(PropObjectFrameLinkOptions);
}
