/*
 * Holds a frame's connection, embedded object stream and queries, and adapts them around each
 * write of the document. BeforeTGStore remembers the connection, may blank it and fills the stream
 * from the frame's loaded object or its unread bytes; AfterTGStore puts the connection back. The
 * two work as a pair through OriginalConnectionType and FInStore, so each BeforeTGStore needs its
 * AfterTGStore.
 */
#include "graphics/documents/document/TW_SObjectFrameProperties.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQFrameQueries.h"

BORLEX_CLASS_IMPL(TWClass_SObjectFrameProperties, TW_Borlex)

namespace TWSObjectFramePropertiesDetail {
constexpr uint16_t TextProperties = 2494;
}

void TWClass_SObjectFrameProperties::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SObjectFrameParams>(PropSObjectFrameParams, 1);
    InitProperty<TW_PropertyStream>(PropBorholeData);
    InitBorlexClass<TWClass_WQFrameQueries>(PropFrameQueries, 2);
}

QString TWClass_SObjectFrameProperties::GetUserClassName() const
{
    return LocalizedString(TWSObjectFramePropertiesDetail::TextProperties);
}

void TWClass_SObjectFrameProperties::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_SObjectFrameParams* TWClass_SObjectFrameProperties::FrameParams() const
{
    return ChildAs<TWClass_SObjectFrameParams>(PropSObjectFrameParams);
}

TWClass_WQFrameQueries* TWClass_SObjectFrameProperties::FrameQueries() const
{
    return ChildAs<TWClass_WQFrameQueries>(PropFrameQueries);
}

TBorlexStream* TWClass_SObjectFrameProperties::BorholeData() const
{
    TBorlexStream* data = GetStreamProperty(PropBorholeData);
    // A stream of size zero counts as absent, so callers need one null test for both cases.
    return data && data->Size() > 0 ? data : nullptr;
}

void TWClass_SObjectFrameProperties::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    TWClass_SObjectFrameParams* params = FrameParams();
    if (!params)
        return;
    // The type is saved before SetConnectionType can change it below. FInStore is set here, after
    // the params check, so AfterTGStore restores nothing when there was nothing to save.
    OriginalConnectionType = params->ConnectionType();
    FInStore = true;
    const auto* frame = dynamic_cast<const TWClass_SObjectFrame*>(ParentBorlex());
    const bool inLayout = frame && frame->IsInLayout();
    TWClass_LoadedBorlexObject* loaded = frame ? frame->DATA_FirstObject() : nullptr;
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const bool dataFrame = !inLayout && OriginalConnectionType == WLSCon_Data;
    // An embedded object that did not read goes back as it was read, never as an empty frame.
    const QByteArray unread = frame && dataFrame && !object ? frame->UnreadEmbeddedData() : QByteArray();
    // A data frame with unread bytes keeps WLSCon_Data, because the written stream is of use on
    // the next load only with that connection. Linked frames outside a layout also keep theirs,
    // and no object bytes are written for them.
    if (inLayout || (OriginalConnectionType == WLSCon_Data && !object && unread.isEmpty()))
        params->SetConnectionType(WLSCon_Empty);
    TBorlexStream* data = PrepareStreamProperty(PropBorholeData);
    // Leaving here still restores the connection later, since FInStore is already set.
    if (!data)
        return;
    if (dataFrame && object)
        object->SaveBorlexClassToStream(*data);
    else if (!unread.isEmpty())
        data->Write(unread.constData(), unread.size());
}

void TWClass_SObjectFrameProperties::AfterTGStore()
{
    if (FInStore) {
        // The flag is cleared first, so a second call without a new BeforeTGStore cannot overwrite
        // a connection changed in between.
        FInStore = false;
        if (TWClass_SObjectFrameParams* params = FrameParams())
            params->SetConnectionType(OriginalConnectionType);
    }
    TW_Borlex::AfterTGStore();
}
