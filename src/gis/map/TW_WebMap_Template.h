#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_WebMap_MapScript;
class TWClass_WebMap_MasterPage;

// A web map template of the web portal: the HTML master page and the map's JavaScript. On its own
// it is a file of the stream type "BorlexWebMapTemplate" 1.1; files of 1.0 load as well.
class TWClass_WebMap_Template : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WebMap_Template)

    enum : uint8_t
    {
        ChildMasterPage = 1,
        ChildMapScript = 2,
    };

    static constexpr int16_t OldStreamClassId = 0;
    static const TSTMIdf& StreamIdentifier();

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 11; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    TWClass_WebMap_MasterPage* WebMap_MasterPage() const;
    TWClass_WebMap_MapScript* WebMap_MapScript() const;
};
