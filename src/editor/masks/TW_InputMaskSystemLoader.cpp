/*
 * Owns the process-wide mask registration and connects it to the rest of the program. Loading
 * frees the previous registration, reads the new one with the user's settings, then installs it as
 * the hook and as the mask services of location objects. Freeing undoes these steps in reverse.
 * One static record holds the state, so a load and a later free work on the same objects.
 */
#include "editor/masks/TW_InputMaskSystemLoader.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "objects/TObjectMaskServices.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace TWInputMaskSystemLoaderDetail {

// What a location object asks of the masks: its general-data mask, chosen by its variables.
class TRegistrationMaskServices final : public IObjectMaskServices
{
public:
    // Keeps a reference, so the registration must outlive this adapter.
    explicit TRegistrationMaskServices(TWClass_InputMaskRegistration& registration)
        : FRegistration(registration)
    {
    }

    QString LastGeneralDataMask() const override { return FRegistration.LastUsedMasks[gmaskt_GeneralData]; }
    void SetLastGeneralDataMask(const QString& descriptor) override
    {
        FRegistration.LastUsedMasks[gmaskt_GeneralData] = descriptor;
    }
    void LoadGeneralDataMask(const QString& descriptor) override
    {
        // The returned mask is dropped; the call matters for loading it and recording it as last
        // used.
        FRegistration.TryLoadBorlexMask(gmaskt_GeneralData, descriptor);
    }
    void PreparePrimaryMask(const QString& objectType) override
    {
        FRegistration.PreparePrimaryMask(objectType, gmaskt_GeneralData, QString());
    }

private:
    TWClass_InputMaskRegistration& FRegistration;
};

// Members are destroyed in reverse order, so the scope goes before the services it refers to, and
// these before the registration. Previous is a plain pointer and is not owned.
struct Installed
{
    std::unique_ptr<TWClass_InputMaskRegistration> Registration;
    IBorlexInputMaskRegistration* Previous = nullptr;
    std::unique_ptr<TRegistrationMaskServices> MaskServices;
    std::unique_ptr<TObjectMaskServicesScope> MaskServicesScope;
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
    // Tested before anything is freed, so a bad folder raises an error and leaves the current
    // registration installed.
    if (systemLibraryFolder.isEmpty() || !QFileInfo(systemLibraryFolder).isDir())
        throw EBorlexError::CreateResFmt(5032, {QString(u"\n\n"_s + systemLibraryFolder)});
    // Writes the old choices back before they are read again below, and restores the earlier hook
    // so that Previous cannot end up pointing at a freed registration.
    FreeInputMaskRegistration();
    auto registration = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    std::exception_ptr failure;
    try {
        registration->LoadRegistrationFile(systemLibraryFolder);
    } catch (...) {
        // The error is held back so that the settings are still read and the registration is still
        // installed.
        failure = std::current_exception();
    }
    registration->ReadMaskInitRegistry();
    TWClass_Mask::SetEditDimension(
        ExtReg_ReadInteger(u"ChildWindows\\LOCEDIT"_s, u"EditOptions"_s, u"EditDimension"_s, 0));
    Installed& installed = Current();
    installed.Registration = std::move(registration);
    installed.Previous = IBorlexInputMaskRegistration::Install(installed.Registration.get());
    installed.MaskServices = std::make_unique<TRegistrationMaskServices>(*installed.Registration);
    installed.MaskServicesScope = std::make_unique<TObjectMaskServicesScope>(*installed.MaskServices);
    // Raised last: the caller gets the error, yet InputMaskRegistration() already returns the new
    // registration.
    if (failure)
        std::rethrow_exception(failure);
}

void FreeInputMaskRegistration()
{
    using namespace TWInputMaskSystemLoaderDetail;
    Installed& installed = Current();
    // With nothing installed this is a no-op, so a repeated call does not disturb the hook.
    if (!installed.Registration)
        return;
    try {
        installed.Registration->WriteMaskInitRegistry();
    } catch (const std::exception&) {
        // The remembered choices are a convenience; freeing goes on without them.
    }
    // The scope, the services and the hook all lead to the registration, so they are taken down
    // before it is destroyed.
    installed.MaskServicesScope.reset();
    installed.MaskServices.reset();
    IBorlexInputMaskRegistration::Install(installed.Previous);
    installed.Previous = nullptr;
    installed.Registration.reset();
}

TWClass_InputMaskRegistration* InputMaskRegistration()
{
    return TWInputMaskSystemLoaderDetail::Current().Registration.get();
}
