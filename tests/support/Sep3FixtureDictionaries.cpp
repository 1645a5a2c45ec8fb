#include "Sep3FixtureDictionaries.h"

#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

TSep3FixtureDictionaries::TSep3FixtureDictionaries()
    : FRegistration(TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>())
{
    FRegistration->LoadRegistrationFile(Folder());
    FScope = std::make_unique<TBorlexDictionaryRegistrationScope>(*FRegistration);
    for (const QString& descriptor : Descriptors()) {
        if (!FRegistration->TryLoadDictionary(descriptor, nullptr))
            throw std::runtime_error((u"The test code list %1 does not load from %2"_s.arg(descriptor, Folder())).toStdString());
    }
    FRegistration->SEP3_PrepareDicsForConv();
}

TSep3FixtureDictionaries::~TSep3FixtureDictionaries() = default;

QString TSep3FixtureDictionaries::Folder()
{
    return QStringLiteral(BORLEX_FIXTURES_DIR) + u"/sep3"_s;
}

QStringList TSep3FixtureDictionaries::Descriptors()
{
    return {u"S3STRAT"_s, u"S3PETRO"_s, u"S3GENES"_s, u"S3FARBE"_s, u"S3ZUSAT"_s, u"S3BSBG"_s,
            u"S3BSBV"_s,  u"S3BOGRP"_s, u"S3KALK"_s,  u"S3SART"_s,  u"S3INTGRP"_s, u"SHSPEZ"_s,
            u"SHUP"_s};
}
