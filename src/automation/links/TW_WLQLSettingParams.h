#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_WLQLSettingParam;

// The parameter values a quick-layout setting hands to its quick-view class, by position.
class TWClass_WLQLSettingParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLQLSettingParams)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_WLQLSettingParam* Item(qsizetype index) const;
    TWClass_WLQLSettingParam* AddItem();
};
