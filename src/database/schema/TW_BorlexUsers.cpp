/*
 * Holds the program users and decides what the person at this workstation may do. A permission
 * question first checks whether the parent configuration uses restrictions; if it does, the user
 * is looked up by operating-system login and that user's flags decide. IsHiddenMethod turns the
 * answers into command visibility. The lookup by database login serves other callers and plays no
 * part in the permissions.
 */
#include "database/schema/TW_BorlexUsers.h"

#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"

BORLEX_CLASS_IMPL(TWClass_BorlexUsers, TW_Borlex)

void TWClass_BorlexUsers::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexUser::StaticClass());
}

QString TWClass_BorlexUsers::GetUserClassName() const
{
    return LocalizedString(4208);
}

void TWClass_BorlexUsers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add |
                                    TCollectionFrameButton::tcfbtn_Delete |
                                    TCollectionFrameButton::tcfbtn_Duplicate;
    options.CollectionClass = &TWClass_BorlexUser::StaticClass();
    options.HintRes = 3256;
    // The list may be empty; with restrictions in use, that refuses everybody.
    options.MinItemCount = 0;
}

// Gives null for an entry of another class, which is why the loops over the list test each result
// before using it.
TWClass_BorlexUser* TWClass_BorlexUsers::User(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_BorlexUser::StaticClass())
               ? static_cast<TWClass_BorlexUser*>(item)
               : nullptr;
}

// The login is read once per call and compared with the entries in list order, so the first of two
// users with the same workstation login wins.
TWClass_BorlexUser* TWClass_BorlexUsers::WorkstationUser() const
{
    const QString login = GetWindowsUserName();
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_BorlexUser* user = User(i);
        if (user && user->SYSLoginName().compare(login, Qt::CaseInsensitive) == 0)
            return user;
    }
    return nullptr;
}

// The whole list is searched for the database login before the workstation login is tried. A
// database match at the end of the list therefore beats a workstation match at its start.
TWClass_BorlexUser* TWClass_BorlexUsers::FindUser(const QString& databaseLogin) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_BorlexUser* user = User(i);
        if (user && user->DBLoginName().compare(databaseLogin, Qt::CaseInsensitive) == 0)
            return user;
    }
    return WorkstationUser();
}

// The negated conditions run from "no parent" to "wrong class" to "switch off", and the cast is
// reached only when the parent has the right class.
bool TWClass_BorlexUsers::Unrestricted() const
{
    const TW_Borlex* parent = ParentBorlex();
    return !parent || !parent->InheritsFrom(TWClass_BorlexUsersConfig::StaticClass()) ||
           !static_cast<const TWClass_BorlexUsersConfig*>(parent)->UseAdditionalUserRights();
}

// With restrictions in use, a workstation login that matches no user is refused, not let through.
// The two queries below follow the same pattern.
bool TWClass_BorlexUsers::CanUseLayoutMain() const
{
    if (Unrestricted())
        return true;
    const TWClass_BorlexUser* user = WorkstationUser();
    return user && user->CanUseLayoutMain();
}

bool TWClass_BorlexUsers::CanUseLayoutWLL() const
{
    if (Unrestricted())
        return true;
    const TWClass_BorlexUser* user = WorkstationUser();
    return user && user->CanUseLayoutWLL();
}

bool TWClass_BorlexUsers::CanUseDBConnectionCreate() const
{
    if (Unrestricted())
        return true;
    const TWClass_BorlexUser* user = WorkstationUser();
    return user && user->CanUseDBConnectionCreate();
}

// Commands 53 and 54 need the viewing right, 55 and 58 the editing right, and 141 the right to
// create connections. A restricted user who may only view thus sees 53 but not 55. An identifier
// without a case here stays visible, so a new restricted command needs its own case.
bool TWClass_BorlexUsers::IsHiddenMethod(int32_t methodIdent) const
{
    switch (methodIdent) {
    case BorlexUsersMethod_GrfMain:
    case BorlexUsersMethod_SwitchToWll:
        return !CanUseLayoutWLL();
    case BorlexUsersMethod_Schnitt:
    case BorlexUsersMethod_StartLageplan:
        return !CanUseLayoutMain();
    case BorlexUsersMethod_DBConnectionCreate:
        return !CanUseDBConnectionCreate();
    default:
        return false;
    }
}

// Goes through the users in list order without removing duplicates: two users who both define "a"
// add it twice.
void TWClass_BorlexUsers::AddGISParamNames(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_BorlexUser* user = User(i);
        if (const TWClass_BorlexUserZIROConfig* portal = user ? user->ZIROConfig() : nullptr)
            portal->AddGISParamNames(list);
    }
}
