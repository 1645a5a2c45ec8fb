#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_BorlexUser;

// The command identifiers the program users' restrictions hide.
enum : int32_t
{
    BorlexUsersMethod_GrfMain = 53,
    BorlexUsersMethod_SwitchToWll = 54,
    BorlexUsersMethod_Schnitt = 55,
    BorlexUsersMethod_StartLageplan = 58,
    BorlexUsersMethod_DBConnectionCreate = 141,
};

// The program users of the installation. Workstation users are found by the login of the process
// owner (never by an environment variable); without the restrictions in use everybody may do
// everything.
class TWClass_BorlexUsers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexUsers)

    void InitProperties() override;
    // "Borlex users".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 310; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    qsizetype UserCount() const { return Count(); }
    TWClass_BorlexUser* User(qsizetype index) const;

    // The first user with the database login, else the first with the workstation login of the
    // current user (both without regard to case); none.
    TWClass_BorlexUser* FindUser(const QString& databaseLogin) const;
    bool CanUseLayoutMain() const;
    bool CanUseLayoutWLL() const;
    bool CanUseDBConnectionCreate() const;
    // Whether the restrictions hide the command.
    bool IsHiddenMethod(int32_t methodIdent) const;
    // Appends the web-portal parameter names of every user.
    void AddGISParamNames(QStringList& list) const;

private:
    // The restrictions do not apply: no configuration above the list, or it does not use them.
    bool Unrestricted() const;
    // The user of the current workstation login; none.
    TWClass_BorlexUser* WorkstationUser() const;
};
