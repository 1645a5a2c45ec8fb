#include "automationserver/service/TW_BorlexConfigWebSite.h"

#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Scramble.h"
#include "sql/connection/TWDODatabaseDefs.h"
#include "sql/connection/TWDO_PasswordStore.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexConfigWebSite, TW_Borlex)

void TWClass_BorlexConfigWebSite::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropWebSiteRoot);
    InitProperty<TW_PropertyString>(PropDBAlias);
    InitProperty<TW_PropertyString>(PropDBUser);
    InitProperty<TW_PropertyString>(PropDBPassWD);
    InitProperty<TW_PropertyString>(PropTmpFileFolder);
    InitProperty<TW_PropertyString>(PropImageToolsTemplate);
    InitBorlexClass<TWClass_BorlexConfigWebLayouts>(ChildLayouts, 1);
    InitProperty<TW_PropertyByte>(PropEnableSQLLog);
    if (InitProperty<TW_PropertyByte>(PropEncodeURL))
        SetEncodeURL(true);
}

QString TWClass_BorlexConfigWebSite::WebSiteRoot() const
{
    QString root = GetPVPathString(PropWebSiteRoot);
    if (!root.isEmpty() && !root.endsWith(u'/') && !root.endsWith(u'\\'))
        root += u'/';
    return root;
}

TWClass_BorlexConfigWebLayouts* TWClass_BorlexConfigWebSite::Layouts() const
{
    return ChildAs<TWClass_BorlexConfigWebLayouts>(ChildLayouts);
}

TWClass_BorlexConfigWebLayout* TWClass_BorlexConfigWebSite::StartLayout() const
{
    return Layouts() ? Layouts()->StartLayout() : nullptr;
}

QString TWClass_BorlexConfigWebSite::SecretKey() const
{
    return u"BorlexService\\Website\\"_s + Name();
}

QString TWClass_BorlexConfigWebSite::UnprotectPassword(const QString& stored)
{
    static const QString prefix = u"CryptPwd:"_s;
    if (stored.startsWith(prefix))
        return Ext_UnscrambleKeyed(stored.mid(prefix.size()), WDO_PasswordScrambleKey());
    return stored;
}

void TWClass_BorlexConfigWebSite::TakePasswordIntoStore()
{
    const QString stored = DBPassWD();
    if (stored.isEmpty()) {
        QString secret;
        FPassword = WDO_ReadStoredSecret(SecretKey(), secret) ? secret : QString();
        return;
    }
    FPassword = UnprotectPassword(stored);
    // Only a password the store took leaves the file; where no store runs it stays as it was.
    if (WDO_StoreSecret(SecretKey(), FPassword))
        SetDBPassWD(QString());
}
