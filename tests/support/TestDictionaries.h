#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>

class TBorlexDictionaryRegistrationScope;
class TWClass_Dictionary;
class TWClass_DictionaryCode;
class TWClass_DictionaryRegistration;

// Dictionaries of one test: written to a temporary system library, registered with the given
// options and delimiters (the registration's win, as in the program) and loaded by a registration
// that is current while the object lives.
class TTestDictionaries
{
public:
    TTestDictionaries();
    ~TTestDictionaries();
    TTestDictionaries(const TTestDictionaries&) = delete;
    TTestDictionaries& operator=(const TTestDictionaries&) = delete;

    // fill adds the codes, parameters and types; the dictionary comes back loaded.
    TWClass_Dictionary* Add(const QString& descriptor, uint32_t options, const QString& delimiters,
                            const std::function<void(TWClass_Dictionary&)>& fill);
    TWClass_DictionaryRegistration& Registration() const { return *FRegistration; }

    // A code with its German (class language 1) and English (5) long text.
    static TWClass_DictionaryCode* AddCode(TWClass_Dictionary& dictionary, const QString& code,
                                           const QString& germanLong, const QString& englishLong = QString());
    static void AddParam(TWClass_Dictionary& dictionary, const QString& name, const QString& content,
                         const QString& norm = QString());
    static void AddType(TWClass_Dictionary& dictionary, uint32_t id, const QString& name, uint32_t option);

private:
    QTemporaryDir FFolder;
    std::unique_ptr<TWClass_DictionaryRegistration> FRegistration;
    std::unique_ptr<TBorlexDictionaryRegistrationScope> FScope;
};
