#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_ProjectList;
class TWClass_ProjectParams;
class TWClass_WQResultObjects;

// The result of an object query: its objects and one project entry per project they belong to.
// A group keeps its result in its stream; it is its content.
class TWClass_WQResult : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQResult)

    void InitProperties() override;

    TWClass_WQResultObjects* Objects() const;
    TWClass_ProjectList* Projects() const;

    // The index of the project entry of the id (ignoring case), a copy of the parameters appended
    // when there is none.
    qsizetype CheckAddProject(const TWClass_ProjectParams& params);
    // Frees every project entry that no object uses.
    void DeleteUnUsedProjects();
};
