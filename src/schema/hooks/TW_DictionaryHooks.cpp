#include "schema/hooks/TW_DictionaryHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWDictionaryHooksDetail {

constinit TBorlexHook<IBorlexDictionaryRegistration> Hook(u"IBorlexDictionaryRegistration");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWDictionaryHooksDetail

QString IBorlexDictionary::TRANSLATE_Content(const QString& content, int32_t, int32_t, bool, TSVO_TransOpts,
                                             TWB_WhatText) const
{
    return content;
}

bool IBorlexDictionary::TYPES_CodeHasType(const QString&, int32_t) const
{
    return false;
}

QString IBorlexDictionary::EDIT_RecodeCodes(const QString& value, bool, int32_t) const
{
    return value;
}

IBorlexDictionary* IBorlexDictionaryRegistration::GetDictionaryByDescriptor(const QString&) const
{
    return nullptr;
}

bool IBorlexDictionaryRegistration::CanUseDictionary(const QString&) const
{
    return false;
}

bool IBorlexDictionaryRegistration::IsSEP3Dictionary(const QString&) const
{
    return false;
}

IBorlexDictionaryRegistration* IBorlexDictionaryRegistration::Install(IBorlexDictionaryRegistration* hook)
{
    return TWDictionaryHooksDetail::Hook.Install(hook);
}

IBorlexDictionaryRegistration& IBorlexDictionaryRegistration::Current()
{
    return TWDictionaryHooksDetail::Hook.Current();
}

TBorlexDictionaryRegistrationScope::TBorlexDictionaryRegistrationScope(
    IBorlexDictionaryRegistration& registration)
    : FPrevious(IBorlexDictionaryRegistration::Install(&registration))
{
}

TBorlexDictionaryRegistrationScope::~TBorlexDictionaryRegistrationScope()
{
    IBorlexDictionaryRegistration::Install(FPrevious);
}
