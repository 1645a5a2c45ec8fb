#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_ObjectTypeVersionOptionSet;

enum TCompareVersion : uint8_t
{
    cv_lower,
    cv_equal,
    cv_higher,
};

// The version options of an object type: what happens when a database holds the object type in
// another version than the system definitions.
//
// A version text is a major number, ".", and a rest read as a decimal number ("." as separator),
// so 1.2.3 is major 1, rest 2.3, and 1.2.10 (rest 2.1) is lower than 1.2.9.
class TWClass_ObjectTypeVersionOptionSets : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeVersionOptionSets)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Version options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 528; }

    // None for an index outside the list.
    TWClass_ObjectTypeVersionOptionSet* OptionSet(qsizetype index) const;

    static bool CheckVersionValid(const QString& version);
    // version1 compared with version2. A text that is no version decides nothing: it compares
    // equal with anything, so an option set without a valid ValidVersion applies to every
    // database, and no object type counts as older because of a damaged version text.
    static TCompareVersion CompareVersionStr(const QString& version1, const QString& version2);
    // Appends to targetSets a copy of every set of the action type that applies to a database
    // holding dbVersion (an empty dbVersion: every such set), with the long name and both versions
    // set on the copy.
    void GetObjectTypeVersionMessage(const QString& dbVersion, const QString& sysVersion,
                                     TWClass_ObjectTypeVersionOptionSets& targetSets, uint8_t actionType,
                                     const QString& otLongName) const;
    // True when one of the sets is an error (ErrorType 0).
    bool HasError() const;
};
