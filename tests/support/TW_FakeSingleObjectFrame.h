#pragma once

#include "graphics/elements/groups/TW_GraphicGroup.h"

#include <QString>
#include <QStringList>

class TWClass_WQSingleQuery;

// A frame of the single-object kind that notes what it is given instead of loading it: each
// connection adds the object's name (a query-result object's display name, another object's user
// class name), the query it came with is kept, and a clear adds "-". It stands for the
// single-object frame until that is built.
class TW_FakeSingleObjectFrame : public TWClass_GraphicGroup
{
    BORLEX_CLASS(TW_FakeSingleObjectFrame)

public:
    void CheckPropertyValues() override;
    bool DATA_ConnectDataClass(TW_Borlex* dataClass, TWClass_WQSingleQuery* womSingleQuery,
                               uint32_t connectOptions) override;
    void DATA_Clear(bool clearFrameQueryParams) override;
    bool DATA_HasData() const override { return !Shown.isEmpty(); }

    // What the frame shows now (empty after a clear), and every connection and clear in order.
    QString Shown;
    QStringList History;
    TWClass_WQSingleQuery* LastQuery = nullptr;
};
