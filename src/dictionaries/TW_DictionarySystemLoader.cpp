#include "dictionaries/TW_DictionarySystemLoader.h"

#include "dictionaries/TW_DictionaryTableServices.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace TWDictionarySystemLoaderDetail {

struct Installed
{
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
    std::unique_ptr<TBorlexDictionaryRegistrationScope> Scope;
    std::unique_ptr<TWDictionaryTableServices> Services;
    IBorlexDictionaryRegistrationFiles* PreviousFiles = nullptr;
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
    installed.Services = std::make_unique<TWDictionaryTableServices>(*installed.Registration);
    ITableValidationServices::Install(installed.Services.get());
    ITableEditSupportServices::Install(installed.Services.get());
    InstallTranslationTypes(true);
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
    ITableValidationServices::Install(nullptr);
    ITableEditSupportServices::Install(nullptr);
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
