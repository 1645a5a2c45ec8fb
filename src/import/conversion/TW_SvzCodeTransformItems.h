#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_SvzCodeTransformItem;

// The rules of one layer-description rule dictionary, in the order they are applied and searched.
// As text lines a rule is InputCode "§" OutputCode "§" Remarks, without quoting.
class TWClass_SvzCodeTransformItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SvzCodeTransformItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Code list".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }

    TWClass_SvzCodeTransformItem* Item(qsizetype index) const;
    TWClass_SvzCodeTransformItem* AddItem(const QString& inputCode, const QString& outputCode);

    // Appends a rule per line holding a "§"; lines without an output, or whose trimmed input is
    // the output, add none. With firstItemQuota an input not starting with "'" is quoted.
    void AddFromCsv(const QStringList& csvList, bool firstItemQuota);
    // The list is cleared and gets one line per rule.
    void SetToCsv(QStringList& csvList) const;
    // The output of the first rule of exactly this input, with its alternatives; empty (and the
    // alternative unchanged) when no rule has this input.
    QString ConvertCode(const QString& code, QString& alternative) const;
    TWClass_SvzCodeTransformItem* FindTransformItem(const QString& code) const;
    bool HasTransformation(const QString& code) const { return FindTransformItem(code) != nullptr; }
    // The inputs of the rules whose output starts with destClass, in order.
    void GetListForDestinationClass(const QString& destClass, QStringList& list) const;
};
