#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_WLQLSetting;

// The quick-layout settings a link hands to its destination layout.
class TWClass_WLQLSettings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLQLSettings)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_WLQLSetting* Item(qsizetype index) const;
    TWClass_WLQLSetting* AddItem();
};
