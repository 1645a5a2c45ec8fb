#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_DictCodeTransformItem;

// The code mappings of a field pair, in order. As a code list they are lines of four fields
// separated by ";" without quoting: input code; output code; alternative field; "1" or "0" for
// the description tag.
class TWClass_DictCodeTransformItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictCodeTransformItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Code list".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }

    TWClass_DictCodeTransformItem* Item(qsizetype index) const;
    TWClass_DictCodeTransformItem* AddItem(const QString& inputCode, const QString& outputCode);
    // The list is cleared and gets one line per item.
    void SetToCsv(QStringList& csvList) const;
    // One item per line, appended: the input code trimmed, the output code and the alternative
    // field as they stand; the tag is set only for a line with an alternative field and "1" in the
    // fourth field. Missing fields are empty; empty lines add nothing.
    void AddFromCsv(const QStringList& csvList);
};
