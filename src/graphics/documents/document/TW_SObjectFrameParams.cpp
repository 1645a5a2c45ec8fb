/*
 * Defines which properties make up a single-object frame's connection and gives typed access to
 * them. InitProperties registers the slots, and the accessors read the same slots by their
 * property numbers, so both must stay in step. The nested objects are returned as ChildAs finds
 * them, and the frame properties' store methods change the connection type here for the length of
 * a write.
 */
#include "graphics/documents/document/TW_SObjectFrameParams.h"

#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_ObjectFrameLinkOptions.h"
#include "logdata/TW_ScaleParams.h"

BORLEX_CLASS_IMPL(TWClass_SObjectFrameParams, TW_Borlex)

namespace TWSObjectFrameParamsDetail {
constexpr uint16_t TextDataSource = 3141;
}

void TWClass_SObjectFrameParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropConnectionType);
    InitBorlexClass<TWClass_ProjectParams>(PropProjectParams);
    InitProperty<TW_PropertyInt16>(PropLocationID);
    InitProperty<TW_PropertyString>(PropINVID);
    InitBorlexClass<TWClass_ScaleParams>(PropScaleParams);
    InitBorlexClass<TWClass_ObjectFrameLinkOptions>(PropObjectFrameLinkOptions, 1);
}

QString TWClass_SObjectFrameParams::GetUserClassName() const
{
    return LocalizedString(TWSObjectFrameParamsDetail::TextDataSource);
}

void TWClass_SObjectFrameParams::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    // The result is the same empty information whatever clipboard class is asked for.
    info = TTW_ClipboardInfo();
}

TWL_SFrameConType TWClass_SObjectFrameParams::ConnectionType() const
{
    const uint8_t stored = GetPVByte(PropConnectionType);
    // The comparison takes WLSCon_Database as the highest kind, so a kind added above it would
    // read as WLSCon_Empty until this bound moves. The stored byte itself is not corrected.
    return stored <= WLSCon_Database ? static_cast<TWL_SFrameConType>(stored) : WLSCon_Empty;
}

TWClass_ProjectParams* TWClass_SObjectFrameParams::ProjectParams() const
{
    return ChildAs<TWClass_ProjectParams>(PropProjectParams);
}

TWClass_ScaleParams* TWClass_SObjectFrameParams::ScaleParams() const
{
    return ChildAs<TWClass_ScaleParams>(PropScaleParams);
}

TWClass_ObjectFrameLinkOptions* TWClass_SObjectFrameParams::ObjectFrameLinkOptions() const
{
    return ChildAs<TWClass_ObjectFrameLinkOptions>(PropObjectFrameLinkOptions);
}
