#include "export/publications/TW_PublicationMethod.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_PublicationMethod, TW_Borlex)

namespace TWPublicationMethodDetail {

constexpr uint16_t TextExecute = 3526;
constexpr uint16_t TextNotBuiltYet = 10250;

} // namespace TWPublicationMethodDetail

using namespace TWPublicationMethodDetail;

void TWClass_PublicationMethod::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropWOMName);
    InitProperty<TW_PropertyString>(PropMethodHint);
    InitProperty<TW_PropertyInt32>(PropMethodHelpClassID);
}

QString TWClass_PublicationMethod::COMParams() const
{
    const auto* owner = dynamic_cast<const TWClass_PublicationMethods*>(ParentBorlex());
    return owner ? owner->COMParams : QString();
}

void TWClass_PublicationMethod::Execute()
{
    throw EBorlexError::CreateRes(TextNotBuiltYet);
}

QString TWClass_PublicationMethod::GetExecuteCaption() const
{
    return LocalizedString(TextExecute);
}

void TWClass_PublicationMethod::Run()
{
    bool canExecute = true;
    if (OnBeforeExecute)
        OnBeforeExecute(*this, canExecute);
    if (!canExecute)
        return;
    Execute();
    if (OnAfterExecute)
        OnAfterExecute(*this);
}

void TWClass_PublicationMethod::ProgressBegin(int32_t maxCount)
{
    if (OnExportProgressBegin)
        OnExportProgressBegin(maxCount);
}

void TWClass_PublicationMethod::Progress(int32_t doneCount, int32_t count, const QString& progressText)
{
    if (OnExportProgress)
        OnExportProgress(doneCount, count, progressText);
}

void TWClass_PublicationMethod::ProgressEnd()
{
    if (OnExportProgressEnd)
        OnExportProgressEnd(*this);
}

void TWClass_PublicationMethod::ForEachResultObject(
    TWClass_Database& database, const TWClass_WQResult* result,
    const std::function<void(const TWClass_WQResultObject& item, TWClass_BorlexObject& object)>& work)
{
    TPJO_Database* physical = database.WDODatabase();
    const TWClass_WQResultObjects* objects = result ? result->Objects() : nullptr;
    if (!physical || !objects)
        return;
    TObjectDatabaseAccess access(*physical, &database);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_WQResultObject* item = objects->Item(i);
        if (!item)
            continue;
        ProgressAction_SetActionTxtInc(item->VisName());
        if (UserAbortRequested())
            break;
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, item->PRJID(), item->LocationID());
        work(*item, *object);
    }
}
