#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_StringList;
class TWClass_WQConfigSysExecute;
class TWClass_WQConfigWOM;

// The requirements of a query: the conditions a database must meet for a system query to apply to
// it, where the object tree shows it and the options of its nodes.
class TWClass_WQConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQConfig)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 305; }
    // The database conditions of two compared queries differ.
    bool GetDisplayCompareFrame() const override;
    void TreeViewUI_CreateChildNodes() override;

    // Lines kind "=" value (user names, login, connection parts, object and data types).
    TWClass_StringList* QueryConditions() const;
    TWClass_WQConfigSysExecute* ConfigSysExecute() const;
    TWClass_WQConfigWOM* ConfigWOM() const;
};
