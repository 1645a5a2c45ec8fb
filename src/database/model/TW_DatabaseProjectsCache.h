#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_DatabaseProject;

// The projects opened in a registered database since the program started.
class TWClass_DatabaseProjectsCache : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DatabaseProjectsCache)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_DatabaseProject* Item(qsizetype index) const;
    // The first project of the id, ignoring case; none when absent.
    TWClass_DatabaseProject* FindProject(const QString& projectID) const;
};
