/*
 * Turns the data side of a graphic group into a record: a connect puts a name in Shown and
 * History, a clear empties Shown while History goes on growing.
 */
#include "TW_FakeSingleObjectFrame.h"

#include "graphics/elements/base/TW_GraphicBasic.h"
#include "querymodel/TW_WQResultObject.h"

BORLEX_CLASS_IMPL(TW_FakeSingleObjectFrame, TWClass_GraphicGroup)

void TW_FakeSingleObjectFrame::CheckPropertyValues()
{
    TWClass_GraphicGroup::CheckPropertyValues();
    // Runs after the base check, so this ident is the one left standing; without a basic element
    // there is nothing to set.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_SObjectFrame);
}

bool TW_FakeSingleObjectFrame::DATA_ConnectDataClass(TW_Borlex* dataClass,
                                                     TWClass_WQSingleQuery* womSingleQuery,
                                                     uint32_t /*connectOptions*/)
{
    // A null class is refused before anything is noted, so the former state stays.
    if (!dataClass)
        return false;
    const auto* object = dynamic_cast<const TWClass_WQResultObject*>(dataClass);
    Shown = object ? object->VisName() : dataClass->GetUserClassName();
    History.append(Shown);
    LastQuery = womSingleQuery;
    return true;
}

void TW_FakeSingleObjectFrame::DATA_Clear(bool /*clearFrameQueryParams*/)
{
    Shown.clear();
    History.append(QStringLiteral("-"));
    LastQuery = nullptr;
}
