#pragma once

#include "foundation/model/TW_Borlex.h"

// The tree node through which the line options of its parent data source are edited; it holds
// nothing itself.
class TWClass_ReportLineOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportLineOptions)

    void AfterComplete() override;
    // "Line options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 206; }
    // Never copied to the clipboard.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
};
