#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexStringList;
class TWClass_MesValueMethod;

// The list of measuring methods that measured values may name, sorted by name after every load.
class TWClass_MesValueMethods : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesValueMethods)

    void InitProperties() override;
    // Sorted by name.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Investigation methods".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_MesValueMethod* Method(qsizetype index) const;

    // Replaces the list by one method per line "number;name;DIN;comment" (missing fields empty,
    // each text without its enclosing single, then double quotes). Every line is read before the
    // list changes: a line whose first field is no integer raises EBorlexError and leaves the list
    // as it was.
    void ImportMethods(const QStringList& lines);
    // An empty first entry (no method), then each method's name (with DIN when asked) with the
    // method as object. The list is cleared first.
    void GetNameList(TBorlexStringList& list, bool withDIN) const;
    // The index of the entry of the method with the number; 0 (the empty entry) for a number of
    // 0 or below and for an unknown one.
    static int GetListIndex(const TBorlexStringList& list, int32_t methodId);
    // The first method of the number; none.
    TWClass_MesValueMethod* FindMethod(int32_t methodIdent) const;
    // Its name; empty when there is none.
    QString GetMethodName(int32_t methodIdent) const;
};
