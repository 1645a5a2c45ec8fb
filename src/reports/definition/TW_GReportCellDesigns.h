#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_GReportCellDesign;

// The conditional designs of a report column, in the order they are tried.
class TWClass_GReportCellDesigns : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportCellDesigns)

    void InitProperties() override;
    void AfterComplete() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Presentation conditions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 143; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_GReportCellDesign* CellDesign(qsizetype index) const;
    TWClass_GReportCellDesign* AddCellDesign();

    // The fields the record conditions name, as "$PREFIX.FIELD$" in upper case, each once.
    void AddQueryFieldNames(QStringList& list) const;
    // The sign libraries of the backgrounds; a descriptor that is not empty replaces theirs first.
    void LoadSgnSymTabs(const QString& descriptor) const;
};
