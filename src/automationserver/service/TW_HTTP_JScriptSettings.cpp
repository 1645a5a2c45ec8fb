/*
 * Keeps the script settings and a set of HTML templates that is loaded on demand. Templates loads
 * on the first call and then returns the held object until ReloadTemplates swaps in another; both
 * get their set from LoadTemplates, and FTemplatesLock guards the pointer.
 */
#include "automationserver/service/TW_HTTP_JScriptSettings.h"

#include "automationserver/service/TW_BorlexService.h"
#include "automationserver/service/TW_HTTP_Templates.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

#include <QFile>

#include <mutex>

BORLEX_CLASS_IMPL(TWClass_HTTP_JScriptSettings, TW_Borlex)

TWClass_HTTP_JScriptSettings::TWClass_HTTP_JScriptSettings() = default;
// Defined here because unique_ptr needs the complete TWClass_HTTP_Templates to delete it, and the
// header only forward-declares that type.
TWClass_HTTP_JScriptSettings::~TWClass_HTTP_JScriptSettings() = default;

void TWClass_HTTP_JScriptSettings::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropJSPath);
    InitProperty<TW_PropertyString>(PropHTMLMasterTemplate);
}

QString TWClass_HTTP_JScriptSettings::GetUserClassName() const
{
    return LocalizedString(10101);
}

std::unique_ptr<TWClass_HTTP_Templates> TWClass_HTTP_JScriptSettings::LoadTemplates() const
{
    auto templates = TW_Borlex::CreateRoot<TWClass_HTTP_Templates>();
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (!parent->InheritsFrom(TWClass_BorlexService::StaticClass()))
            continue;
        const QString fileName = static_cast<TWClass_BorlexService*>(parent)->ConfigFileName_Templates();
        if (QFile::exists(fileName))
            templates->LoadBorlexClassFromFile(fileName, true);
        // The search ends at the nearest service above, whether or not its file exists. Without a
        // service or a file the root is returned as created.
        break;
    }
    return templates;
}

TWClass_HTTP_Templates* TWClass_HTTP_JScriptSettings::Templates()
{
    // Request threads reach the templates at the same time.
    const std::lock_guard locker(FTemplatesLock);
    if (!FTemplates)
        FTemplates = LoadTemplates();
    return FTemplates.get();
}

void TWClass_HTTP_JScriptSettings::ReloadTemplates()
{
    // A damaged file raises before the templates loaded before are replaced.
    std::unique_ptr<TWClass_HTTP_Templates> fresh = LoadTemplates();
    // The file is read before the lock is taken, so request threads wait only for the exchange.
    const std::lock_guard locker(FTemplatesLock);
    FTemplates = std::move(fresh);
}
