#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_ReportCol;

// The columns of a table report, in display order. Never empty after creation or loading: an
// empty collection gets its "$DEPTH$" column.
class TWClass_ReportCols : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportCols)

    void InitProperties() override;
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Column properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_ReportCol* Column(qsizetype index) const;
    TWClass_ReportCol* AddColumn();

    // One "$DEPTH$" column of width 200 when there is none; then the sort ids 1..n.
    void CheckAfterInit();
    // The stored (drawing) widths of the first count columns, all for 0 or more than there are,
    // leaving out the columns the rendered report found empty.
    int32_t GetSumColWide(qsizetype count) const;
    int32_t GetSumColWideDynamic(qsizetype count) const;
    void GetColTextMacros(QStringList& list) const;
    // The table prefixes of the "prefix:field" macros of the text macros.
    void GetUsedDatTypes(QStringList& list) const;
    // The fields of the text macros, of the record conditions and, with the portal enabled, of the
    // link conditions.
    void AddQueryFieldNames(QStringList& list) const;
    // Every column (at least one) leaves entries equal to the one above empty.
    bool RemoveDuplicateEntrysOnAllCols() const;
    void DisableDuplicateEntrysOnAllCols();
    void PrepareFootersCalculation();
    void ReleaseFootersCalculation();
    void LoadSgnSymTabs(const QString& descriptor) const;
    void ResetTitleTranslation();
};
