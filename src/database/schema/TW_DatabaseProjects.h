#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_ProjectParams;

// The projects of a registered database as automation clients see them: copies of its project
// list, refilled whenever an object path passes through the database. A path step naming one of
// them opens that project.
class TWClass_DatabaseProjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DatabaseProjects)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    TW_Borlex* ObjectPathFindItem(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem) override;

    TWClass_ProjectParams* Item(qsizetype index) const;
    // The first project of the id (ignoring case); none when absent.
    TWClass_ProjectParams* FindProjectParams(const QString& projectID) const;
};
