#include "editor/masks/TW_InputMaskSystemLoader.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace TWInputMaskSystemLoaderDetail {

struct Installed
{
    std::unique_ptr<TWClass_InputMaskRegistration> Registration;
    IBorlexInputMaskRegistration* Previous = nullptr;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

} // namespace TWInputMaskSystemLoaderDetail

void LoadInputMaskRegistration(const QString& systemLibraryFolder)
{
    using namespace TWInputMaskSystemLoaderDetail;
    if (systemLibraryFolder.isEmpty() || !QFileInfo(systemLibraryFolder).isDir())
        throw EBorlexError::CreateResFmt(5032, {QString(u"\n\n"_s + systemLibraryFolder)});
    FreeInputMaskRegistration();
    auto registration = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    std::exception_ptr failure;
    try {
        registration->LoadRegistrationFile(systemLibraryFolder);
    } catch (...) {
        failure = std::current_exception();
    }
    registration->ReadMaskInitRegistry();
    TWClass_Mask::SetEditDimension(
        ExtReg_ReadInteger(u"ChildWindows\\LOCEDIT"_s, u"EditOptions"_s, u"EditDimension"_s, 0));
    Installed& installed = Current();
    installed.Registration = std::move(registration);
    installed.Previous = IBorlexInputMaskRegistration::Install(installed.Registration.get());
    if (failure)
        std::rethrow_exception(failure);
}

void FreeInputMaskRegistration()
{
    using namespace TWInputMaskSystemLoaderDetail;
    Installed& installed = Current();
    if (!installed.Registration)
        return;
    try {
        installed.Registration->WriteMaskInitRegistry();
    } catch (const std::exception&) {
        // The remembered choices are a convenience; freeing goes on without them.
    }
    IBorlexInputMaskRegistration::Install(installed.Previous);
    installed.Previous = nullptr;
    installed.Registration.reset();
}

TWClass_InputMaskRegistration* InputMaskRegistration()
{
    return TWInputMaskSystemLoaderDetail::Current().Registration.get();
}
