#pragma once

// The code lists of the SEP1 conversion tests and benchmarks, compiled from their readable sources
// in tests/fixtures/sep3/src: registered from the folder's "DICREG.SYS", prepared for the
// conversion and loaded, as a conversion run loads them, by a registration that is current while
// the object lives.

#include <QString>
#include <QStringList>

#include <memory>

class TBorlexDictionaryRegistrationScope;
class TWClass_DictionaryRegistration;

class TSep3FixtureDictionaries
{
public:
    TSep3FixtureDictionaries();
    ~TSep3FixtureDictionaries();
    TSep3FixtureDictionaries(const TSep3FixtureDictionaries&) = delete;
    TSep3FixtureDictionaries& operator=(const TSep3FixtureDictionaries&) = delete;

    // The folder of the compiled lists and their sources ("src" below it).
    static QString Folder();
    // The descriptors of the lists, in the order of the registration's source.
    static QStringList Descriptors();
    TWClass_DictionaryRegistration& Registration() const { return *FRegistration; }

private:
    std::unique_ptr<TWClass_DictionaryRegistration> FRegistration;
    std::unique_ptr<TBorlexDictionaryRegistrationScope> FScope;
};
