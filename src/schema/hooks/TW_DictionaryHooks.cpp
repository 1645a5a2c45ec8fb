#include "schema/hooks/TW_DictionaryHooks.h"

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
