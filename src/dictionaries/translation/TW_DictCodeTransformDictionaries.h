#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_DictCodeTransformDictionary;

// The field pairs of a code transformer, in order.
class TWClass_DictCodeTransformDictionaries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictCodeTransformDictionaries)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Data fields".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 71; }

    TWClass_DictCodeTransformDictionary* Pair(qsizetype index) const;
    TWClass_DictCodeTransformDictionary* AddPair(const QString& inputFieldName,
                                                 const QString& outputFieldName);
    // A pair applies to the table (compared exactly).
    bool HasDestination(const QString& destination) const;
    // The list is cleared and gets the input field of every pair of the table (case ignored).
    void DestinationSrcFieldList(const QString& destination, QStringList& fieldList) const;
    // The list is cleared and gets, once each, "table|input table" for every pair whose input
    // field is written table.field.
    void GetSourceTabList(QStringList& sourceTabList) const;
};
