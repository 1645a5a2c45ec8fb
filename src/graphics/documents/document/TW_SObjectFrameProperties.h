#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/model/TW_Borlex.h"

class TBorlexStream;
class TWClass_SObjectFrameParams;
class TWClass_WQFrameQueries;

// The settings of a single-object frame: its connection, the embedded object stream of a frame
// that keeps its object's data, and the queries of its data sources.
class TWClass_SObjectFrameProperties : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SObjectFrameProperties)

    enum : uint8_t
    {
        PropSObjectFrameParams = 1,
        PropBorholeData = 2,
        PropFrameQueries = 3,
    };

    void InitProperties() override;
    // "Properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // A layout, and a data frame without its object, are written without connection; only a data
    // frame outside a layout writes its object into BorholeData. The connection is back when the
    // write ends, also after a failure.
    void BeforeTGStore() override;
    void AfterTGStore() override;

    TWClass_SObjectFrameParams* FrameParams() const;
    TWClass_WQFrameQueries* FrameQueries() const;
    // The embedded object stream; none when empty.
    TBorlexStream* BorholeData() const;

    // The connection as it was before the write.
    TWL_SFrameConType OriginalConnectionType = WLSCon_Empty;

private:
    bool FInStore = false;
};
