#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_ProjectParams;

// The projects of a database as its project manager lists them: a collection of project
// parameters in the order read.
class TWClass_ProjectList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ProjectList)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_ProjectParams* Item(qsizetype index) const;
    // The first project of the id (ignoring case); none when absent.
    TWClass_ProjectParams* FindProjectParams(const QString& projectID) const;
    // The same search in any collection of project parameters.
    static TWClass_ProjectParams* FindProjectParamsIn(const TW_Borlex& collection, const QString& projectID);
    // Appends a copy unless a project of that id is listed.
    void CheckAddProjectParams(const TWClass_ProjectParams& params);
    // Frees the project of that id when listed.
    void RemoveProjectParams(const QString& projectID);
};
