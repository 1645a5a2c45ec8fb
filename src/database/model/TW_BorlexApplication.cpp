/*
 * Keeps the process's single application root and serves object paths that begin at it. Reading
 * and inserting both check the first step before they go on to the rest of the path, and an insert
 * reads its parent through the same path with the last step taken out for the time being. Outcomes
 * are mostly reported in the path steps, not by return values. CreateBorlexApplication replaces
 * the root and runs the setup hook on it, so the hook has to be set beforehand.
 */
#include "database/model/TW_BorlexApplication.h"

#include "database/model/TW_Databases.h"
#include "database/model/TW_SystemConfiguration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/model/TW_BorlexObjectPathItems.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TW_Variant.h"

#include <QStringList>

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexApplication, TW_Borlex)

namespace TWBorlexApplicationDetail {

std::unique_ptr<TWClass_BorlexApplication>& ProcessApplication()
{
    // Created on first use, and empty until CreateBorlexApplication fills it.
    static std::unique_ptr<TWClass_BorlexApplication> application;
    return application;
}

TBorlexApplicationSetupHook& SetupHook()
{
    static TBorlexApplicationSetupHook hook;
    return hook;
}

} // namespace TWBorlexApplicationDetail

void TWClass_BorlexApplication::InitProperties()
{
    TW_Borlex::InitProperties();
    // The slot numbers are the link to Databases and SystemConfiguration, which fetch the children
    // by the same 1 and 2.
    InitBorlexClass<TWClass_Databases>(1);
    InitBorlexClass<TWClass_SystemConfiguration>(2);
}

TWClass_Databases* TWClass_BorlexApplication::Databases() const
{
    return ChildAs<TWClass_Databases>(1);
}

TWClass_SystemConfiguration* TWClass_BorlexApplication::SystemConfiguration() const
{
    return ChildAs<TWClass_SystemConfiguration>(2);
}

bool TWClass_BorlexApplication::API_CheckApplicationPath(TWClass_BorlexObjectPath* path)
{
    if (!path)
        return false;
    if (path->PathItemCount() == 0) {
        // An empty path has no step to carry the reason, so one is added for it.
        path->AddPathItem(QString())->SetStateInvalidClassName();
        return false;
    }
    TWClass_BorlexObjectPathItem* root = path->PathItem(0);
    if (!Ext_SameTextAZ(root->BorlexClassName(), u"BorlexApplication"_s)) {
        root->SetStateInvalidClassName();
        return false;
    }
    root->SetState(cpts_Successful, QString());
    return true;
}

TW_Borlex* TWClass_BorlexApplication::API_ReadObject(TWClass_BorlexObjectPath* path)
{
    if (!API_CheckApplicationPath(path))
        return nullptr;
    // Step 0 is the application itself, already checked, so resolving starts at step 1.
    if (path->PathItemCount() > 1)
        return ObjectPathResolve(path, 1);
    return ObjectPathLastItem(path->PathItem(0));
}

void TWClass_BorlexApplication::API_InsertObject(TWClass_BorlexObjectPath* path, const TWVariant& objectData)
{
    const TWVariant data = objectData;
    if (!API_CheckApplicationPath(path))
        return;
    // The application alone names nothing to insert; the added step carries the failure.
    if (path->PathItemCount() == 1) {
        path->AddPathItem(QString())->SetStateInvalidClassName();
        return;
    }
    TWClass_BorlexObjectPathItems* items = path->ObjectPathItems();
    // The last step names the object to be made, which cannot be read yet. With it removed, the
    // path leads to the parent. For a path of two steps only the application is left, and the
    // parent is then the new object that ObjectPathLastItem creates.
    std::unique_ptr<TW_Object> kept = items->AtDelete(items->Count() - 1);
    auto* item = dynamic_cast<TWClass_BorlexObjectPathItem*>(kept.get());
    uint16_t classNumber = 0;
    bool knownClass = item != nullptr;
    try {
        if (item)
            classNumber =
                TW_ClassRegistry::Current().GetBorlexClassGUID(u"TWClass_"_s + item->BorlexClassName());
    } catch (const EBorlexError&) {
        knownClass = false;
    }
    TW_Borlex* parent = nullptr;
    try {
        parent = API_ReadObject(path);
    } catch (...) {
        // The step goes back before the exception leaves, so the caller's path has its full length
        // again. The same happens below on the normal way.
        items->Insert(std::move(kept));
        throw;
    }
    items->Insert(std::move(kept));
    // The raw pointer stays valid after the move, since only the ownership went back to the list.
    if (!item)
        return;
    if (!knownClass) {
        // Nothing of an unknown class can be inserted.
        item->SetStateInvalidClassName();
        return;
    }
    // The step that could not be resolved already holds the reason.
    if (!parent)
        return;
    try {
        parent->ObjectPathInsertObject(classNumber, item, data);
    } catch (const std::exception& e) {
        // A failed insert does not throw a standard exception to the caller: its messages become
        // the text of the last step.
        QStringList lines;
        GetErrorMessagesReversed(e, lines);
        item->SetState(cpts_Exception, lines.join(u"\r\n"_s));
    }
}

TW_Borlex* TWClass_BorlexApplication::ObjectPathLastItem(TWClass_BorlexObjectPathItem* pathItem)
{
    if (!pathItem)
        return nullptr;
    pathItem->SetRuntimeObject(TW_Borlex::CreateRoot<TWClass_BorlexApplication>());
    return pathItem->RuntimeObject();
}

TWClass_BorlexApplication* BorlexApplication()
{
    return TWBorlexApplicationDetail::ProcessApplication().get();
}

TWClass_Databases* ApplicationDatabases()
{
    TWClass_BorlexApplication* application = BorlexApplication();
    return application ? application->Databases() : nullptr;
}

TWClass_BorlexApplication& CreateBorlexApplication()
{
    std::unique_ptr<TWClass_BorlexApplication>& application = TWBorlexApplicationDetail::ProcessApplication();
    // The root is stored before the hook runs, so the hook can already reach it through
    // BorlexApplication. An earlier root is destroyed here, and pointers to it or its children
    // become invalid.
    application = TW_Borlex::CreateRoot<TWClass_BorlexApplication>();
    if (const TBorlexApplicationSetupHook& setup = TWBorlexApplicationDetail::SetupHook())
        setup(*application);
    return *application;
}

TBorlexApplicationSetupHook SetBorlexApplicationSetupHook(TBorlexApplicationSetupHook hook)
{
    // The hook is moved out and then assigned anew, since a moved-from function has no defined
    // content. An application that already exists is not passed to the new hook.
    TBorlexApplicationSetupHook previous = std::move(TWBorlexApplicationDetail::SetupHook());
    TWBorlexApplicationDetail::SetupHook() = std::move(hook);
    return previous;
}

void FreeBorlexApplication()
{
    TWBorlexApplicationDetail::ProcessApplication().reset();
}
