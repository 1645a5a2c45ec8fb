#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_EmbeddedLayout;

// The layouts embedded into a host layout ("layout snippets").
class TWClass_EmbeddedLayouts : public TW_Borlex
{
    BORLEX_CLASS(TWClass_EmbeddedLayouts)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Layout snippets".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 480; }
    int32_t ClassChangeMsg() const override { return 301; }

    TWClass_EmbeddedLayout* Layout(qsizetype index) const;
    TWClass_EmbeddedLayout* AddLayout();
    bool HasActiveLayouts() const;
    // The host's own file (ignoring case) or a file embedded by one of the items at any depth.
    bool HasLayoutName(const QString& absoluteName) const;
};
