#pragma once

#include "queries/ui/TWFRM_WQSingleQuery.h"

// The frame of a query of a graphic frame: as the frame of a sub-query, with a remark, without the
// preview, and renamed through the name dialog, so that the graphic renames every reference to it.
class TWFRM_WQSingleQueryGraphicFrame : public TWFRM_WQSingleQuery
{
public:
    explicit TWFRM_WQSingleQueryGraphicFrame(QWidget* owner = nullptr);

    void Rename();
};
