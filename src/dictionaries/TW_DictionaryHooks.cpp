#include "dictionaries/TW_DictionaryHooks.h"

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

IBorlexDictionaryRegistration*& IBorlexDictionaryRegistration::InstalledPointer()
{
    static IBorlexDictionaryRegistration* installed = nullptr;
    return installed;
}

IBorlexDictionaryRegistration& IBorlexDictionaryRegistration::Current()
{
    if (IBorlexDictionaryRegistration* installed = InstalledPointer())
        return *installed;
    static IBorlexDictionaryRegistration nothingLoaded;
    return nothingLoaded;
}

TBorlexDictionaryRegistrationScope::TBorlexDictionaryRegistrationScope(
    IBorlexDictionaryRegistration& registration)
    : FPrevious(IBorlexDictionaryRegistration::InstalledPointer())
{
    IBorlexDictionaryRegistration::InstalledPointer() = &registration;
}

TBorlexDictionaryRegistrationScope::~TBorlexDictionaryRegistrationScope()
{
    IBorlexDictionaryRegistration::InstalledPointer() = FPrevious;
}
