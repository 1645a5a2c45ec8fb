#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_UserRight;

// The rights of the current database user, in reading order: the rights of all users first, then
// the user's own. Beside them it keeps the projects found hidden while project lists were read.
class TWClass_UserRights : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserRights)

    void InitProperties() override;
    void InitRuntimeFields() override;

    qsizetype RightCount() const { return Count(); }
    // None for an index outside the list or an item that is no right.
    TWClass_UserRight* Right(qsizetype index) const;
    // Appends a right.
    TWClass_UserRight* AddRight(int32_t kind, const QString& selector, const QString& value);

    // A right whose value is the number in decimal.
    bool HasRightVal(int32_t value) const;
    // The value of the first right of the type; empty when none.
    QString GetValByTyp(int32_t type) const;
    // The options of the first right of type 7 for exactly this project id (value "ID=options"),
    // when they are an integer; else the loaded options.
    int32_t CheckProjectOptions(const QString& projectID, int32_t loadedOptions) const;
    // Option bit 5 hides the project; the id is then remembered in HiddenProjects.
    bool CheckProjectHidden(const QString& projectID, int32_t options);
    // Looked up without regard to case.
    bool IsHiddenProject(const QString& projectID) const;

    // Sorted, without duplicates.
    const QStringList& HiddenProjects() const { return FHiddenProjects; }
    // The current user has rows of his own.
    bool DatabaseHasUserConfigEntries = false;

private:
    QStringList FHiddenProjects;
};
