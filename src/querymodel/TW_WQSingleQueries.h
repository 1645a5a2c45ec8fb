#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_WQSingleQuery;

// The single (or sequence) queries of a query; names are unique within the list.
class TWClass_WQSingleQueries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQSingleQueries)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    int32_t ClassChangeMsg() const override { return 305; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Single queries of embedded layouts are not listed.
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override;

    TWClass_WQSingleQuery* Item(qsizetype index) const;
    TWClass_WQSingleQuery* AddSingleQuery();

    bool HasParams() const;
    void ClearParams();
    void ClearLoadedResults();
    // Ignoring case; none when absent.
    TWClass_WQSingleQuery* FindQuery(const QString& name) const;
    // One line per single query: "Object frame query [-> name]" and its image.
    void GetFrameQueryDataSources(QStringList& list) const;
    // The name must begin with "-> "; the rest is looked up ignoring case.
    TWClass_WQSingleQuery* FindByGraphicDataSourceName(const QString& dataSourceName) const;
    void RemoveEmbeddedLayoutQueries(int32_t layer);
};
