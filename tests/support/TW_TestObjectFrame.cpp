/*
 * Gives tests a frame that answers from public fields the test sets and that records connection
 * requests instead of carrying them out. CheckPropertyValues creates the scale parameters, frame
 * queries and project parameters and makes the frame their parent; their getters return null until
 * it has run. What the frame does not answer itself goes to the graphic group it derives from.
 */
#include "TW_TestObjectFrame.h"

#include "foundation/errors/EBorlexError.h"

#include "database/schema/TW_ProjectParams.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "logdata/TW_ScaleParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"

BORLEX_CLASS_IMPL(TW_TestObjectFrame, TWClass_GraphicGroup)

TW_TestObjectFrame::TW_TestObjectFrame() = default;

// The parameters, queries and first object are members, so they still exist while the children are
// freed here and are destroyed afterwards.
TW_TestObjectFrame::~TW_TestObjectFrame()
{
    // The children ask the frame while they go; they go first.
    FreeAll();
}

void TW_TestObjectFrame::CheckPropertyValues()
{
    TWClass_GraphicGroup::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_SObjectFrame);
    // Each of the three objects is created once: a repeated call keeps the existing one, so
    // pointers already handed out stay valid.
    if (!FScaleParams) {
        FScaleParams = CreateRoot<TWClass_ScaleParams>();
        FScaleParams->SetParentBorlex(this);
    }
    if (!FFrameQueries) {
        FFrameQueries = CreateRoot<TWClass_WQFrameQueries>();
        FFrameQueries->SetParentBorlex(this);
    }
    if (!FProjectParams) {
        FProjectParams = CreateRoot<TWClass_ProjectParams>();
        FProjectParams->SetParentBorlex(this);
    }
}

TW_Borlex* TW_TestObjectFrame::DATA_FrameQueries() const
{
    return FFrameQueries.get();
}

TW_Borlex* TW_TestObjectFrame::DATA_ProjectParams() const
{
    return FProjectParams.get();
}

bool TW_TestObjectFrame::DATA_ConnectDataClass(TW_Borlex* dataClass, TWClass_WQSingleQuery*,
                                               uint32_t connectOptions)
{
    // A null pointer or an object of another class fails the cast; the answer is then false and
    // nothing is recorded.
    const auto* query = dynamic_cast<const TWClass_WQQuery*>(dataClass);
    if (!query)
        return false;
    TConnection connection;
    connection.ResultType = query->QueryResultType();
    connection.Options = connectOptions;
    // The idents are copied as text, so the record does not depend on the query living on.
    for (qsizetype i = 0; i < query->ObjectCount(); ++i)
        connection.ObjectIdents.append(query->ObjectAt(i)->ObjectIdent());
    Connections.push_back(connection);
    return true;
}

void TW_TestObjectFrame::DATA_Clear(bool)
{
    // Connections is kept, so a test can still compare the recorded requests after a clear.
    ++ClearCount;
    DatabaseConnected = false;
    ProjectConnected = false;
}

void TW_TestObjectFrame::SetFirstObject(std::unique_ptr<TWClass_LoadedBorlexObject> object)
{
    // The assignment destroys the previous first object, so pointers to it end here. Null is
    // allowed and leaves the frame without one.
    FFirstObject = std::move(object);
    if (FFirstObject)
        FFirstObject->SetParentBorlex(this);
}

void TW_TestObjectFrame::DATA_Refresh(bool clearFrameQueryParams)
{
    // The error is thrown before the base class reloads anything, so the simulated failure does
    // not touch the group's data.
    if (!RefreshError.isEmpty())
        throw EBorlexError::CreateStr(RefreshError);
    TWClass_GraphicGroup::DATA_Refresh(clearFrameQueryParams);
}
