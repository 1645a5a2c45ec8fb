#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

#include <QString>
#include <QStringList>

class TBorlexStringList;
class TWClass_WQVisual;

// The view fields of a single query, in display order.
class TWClass_WQVisuals : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQVisuals)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 153; }
    int32_t ClassChangeMsg() const override { return 306; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQVisual* Item(qsizetype index) const;
    TWClass_WQVisual* AddVisual();
    TWClass_WQVisual* AddVisual(const QString& fieldName);
    TWClass_WQVisual* AddVisual(const QString& fieldName, const QString& extendText);
    TWClass_WQVisual* AddVisual(const QString& fieldName, const QString& extendText, TWQ_VisualSort sortType);

    // The sorted view fields, each followed by " DESC" when descending, joined by ", "; with a
    // field list only the fields it holds (ignoring case).
    QString GetOrderBy() const;
    QString GetOrderBy(const QStringList& fieldList) const;
    QString GetFieldList() const;
    void AddToSelectList(TBorlexStringList& list) const;
    bool HasTable(const QString& tableName) const;
};
