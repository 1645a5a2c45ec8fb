#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_WQResultObject;

// The objects of a query result, in result order.
class TWClass_WQResultObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQResultObjects)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQResultObject* Item(qsizetype index) const;
    // The location whose first ten characters are the project id and the four-digit number
    // (case-sensitive); none when absent.
    TWClass_WQResultObject* FindLocationObject(const QString& projectID, int32_t locationID) const;
    // A location with the ident project id + four-digit number + "???000".
    TWClass_WQResultObject* AddLocationObject(const QString& projectID, int32_t locationID,
                                              const QString& name);
    // Some object belongs to the project (case-sensitive).
    bool UseThisProject(const QString& projectID) const;
};
