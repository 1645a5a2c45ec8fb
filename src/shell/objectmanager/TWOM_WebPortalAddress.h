#pragma once

#include <QString>

class TPJO_Database;
class TWClass_BorlexUserZIROConfig;

// The user's part of a web-portal address: the portal password and the personal GIS parameters
// of the program user found for the database's object owner.
//
// The password goes only into addresses that keep it off the network in the clear (https, or
// http to this machine); anywhere else its token expands empty. Captions and hints show the
// address with the password as "****".
class TWOM_WebPortalAddress
{
public:
    // The web-portal settings of the user found for the database's object owner; none.
    static const TWClass_BorlexUserZIROConfig* OwnerSettings(const TPJO_Database* physical);
    // https, or http to "localhost" or a loopback address.
    static bool AllowsPassword(const QString& address);
    // The password token ("$%WebPortalPassword$", any case) and then the GIS parameters replaced;
    // the password only where the address allows it, else empty. Without settings the password
    // token expands empty and the rest stays.
    static QString AssignUserParams(const QString& address, const TWClass_BorlexUserZIROConfig* settings);
    // The address with every web-portal password of the program's users replaced by "****"
    // (longest first), so that no caption or hint shows one, whichever user's it is: as it stands
    // and percent-encoded (either case of hex, "+" for a blank), wherever it stands.
    static QString DisplayForm(const QString& address);
    // Whether the address carries a web-portal password of a program user, in either form.
    static bool CarriesPassword(const QString& address);
};
