#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LayoutReport;

// The reports of a layout list.
class TWClass_LayoutReports : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutReports)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_LayoutReport* Item(qsizetype index) const;
    // Removes the layout id from every member.
    void RemoveLayoutID(uint32_t id);
    // The first report of the name, ignoring case; -1 and none when there is none.
    qsizetype GetReportIdxByName(const QString& reportName) const;
    TWClass_LayoutReport* GetReportByName(const QString& reportName) const;
};
