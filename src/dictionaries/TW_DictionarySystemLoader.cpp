#include "dictionaries/TW_DictionarySystemLoader.h"

#include "dictionaries/TW_DictionaryTableServices.h"
#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace TWDictionarySystemLoaderDetail {

struct Installed
{
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
    std::unique_ptr<TBorlexDictionaryRegistrationScope> Scope;
    std::unique_ptr<TWDictionaryTableServices> Services;
    // What the location objects ask of the loaded dictionaries.
    std::unique_ptr<TDictionaryObjectServices> ObjectServices;
    std::unique_ptr<TObjectDictionaryServicesScope> ObjectServicesScope;
    IBorlexDictionaryRegistrationFiles* PreviousFiles = nullptr;
    // The table services before the registration's, which keep answering what it does not know.
    const ITableValidationServices* PreviousValidation = nullptr;
    const ITableEditSupportServices* PreviousEditSupport = nullptr;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

} // namespace TWDictionarySystemLoaderDetail

void LoadDictionaryRegistration(const QString& systemLibraryFolder)
{
    using namespace TWDictionarySystemLoaderDetail;
    if (systemLibraryFolder.isEmpty() || !QFileInfo(systemLibraryFolder).isDir())
        throw EBorlexError::CreateResFmt(5032, {QString(u"\n\n"_s + systemLibraryFolder)});
    FreeDictionaryRegistration();
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    std::exception_ptr failure;
    try {
        registration->LoadRegistrationFile(systemLibraryFolder);
    } catch (...) {
        failure = std::current_exception();
    }
    registration->AddRuntimeDictionaries();
    registration->UGL_AddDictionaries();
    registration->SortItemsByDisplayName();

    Installed& installed = Current();
    installed.Registration = std::move(registration);
    installed.Scope = std::make_unique<TBorlexDictionaryRegistrationScope>(*installed.Registration);
    installed.PreviousFiles = IBorlexDictionaryRegistrationFiles::Install(installed.Registration.get());
    const ITableValidationServices& otherValidation = ITableValidationServices::Current();
    const ITableEditSupportServices& otherEditSupport = ITableEditSupportServices::Current();
    installed.PreviousValidation = &otherValidation;
    installed.PreviousEditSupport = &otherEditSupport;
    installed.Services = std::make_unique<TWDictionaryTableServices>(*installed.Registration, otherValidation,
                                                                     otherEditSupport);
    ITableValidationServices::Install(installed.Services.get());
    ITableEditSupportServices::Install(installed.Services.get());
    installed.ObjectServices = std::make_unique<TDictionaryObjectServices>();
    installed.ObjectServicesScope =
        std::make_unique<TObjectDictionaryServicesScope>(*installed.ObjectServices);
    InstallTranslationTypes(true);
    TWClass_DictionaryRegistration::PrepareRussianGrammatik();
    if (failure)
        std::rethrow_exception(failure);
}

void FreeDictionaryRegistration()
{
    using namespace TWDictionarySystemLoaderDetail;
    Installed& installed = Current();
    if (!installed.Registration)
        return;
    InstallTranslationTypes(false);
    installed.ObjectServicesScope.reset();
    installed.ObjectServices.reset();
    ITableValidationServices::Install(installed.PreviousValidation);
    ITableEditSupportServices::Install(installed.PreviousEditSupport);
    installed.PreviousValidation = nullptr;
    installed.PreviousEditSupport = nullptr;
    IBorlexDictionaryRegistrationFiles::Install(installed.PreviousFiles);
    installed.PreviousFiles = nullptr;
    installed.Services.reset();
    installed.Scope.reset();
    installed.Registration.reset();
}

TWClass_DictionaryRegistration* DictionaryRegistration()
{
    return TWDictionarySystemLoaderDetail::Current().Registration.get();
}

void RegisterDictionarySystemLibraryStep()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    auto previous = std::make_shared<TSystemLibraryLoaderSlot>();
    *previous = RegisterSystemLibraryLoader(TSystemLibraryStep::sls_Dictionaries,
                                            {[previous](const QString& folder) {
                                                 LoadDictionaryRegistration(folder);
                                                 if (!previous->Load)
                                                     return;
                                                 previous->Load(folder);
                                                 // The configurations loaded just now register their
                                                 // dictionaries too.
                                                 if (TWClass_DictionaryRegistration* registration =
                                                         DictionaryRegistration()) {
                                                     registration->UGL_AddDictionaries();
                                                     registration->SortItemsByDisplayName();
                                                 }
                                             },
                                             [previous] {
                                                 FreeDictionaryRegistration();
                                                 if (previous->Free)
                                                     previous->Free();
                                             },
                                             QString::fromUtf16(TWClass_DictionaryRegistration::FileName)});
}
