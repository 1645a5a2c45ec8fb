/*
 * Declares the export-field collection, which can be filled one name at a time, merged into a
 * select list or searched for a table.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TBorlexStringList;
class TWClass_WQResultField;

// The export fields of a single query.
class TWClass_WQResultFields : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQResultFields)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 109; }
    int32_t ClassChangeMsg() const override { return 306; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQResultField* Item(qsizetype index) const;
    // Returns the new entry, already named, for further changes; the name is not checked for being
    // empty or present.
    TWClass_WQResultField* AddResultField(const QString& fieldName);
    void AddToSelectList(TBorlexStringList& list) const;
    bool HasTable(const QString& tableName) const;
};
