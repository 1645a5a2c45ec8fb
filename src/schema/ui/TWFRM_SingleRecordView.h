#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCxTreeList;

// The frame of one compared record: its fields with their values, those that differ from the
// compared record marked; fields only the other record has come last, empty.
class TWFRM_SingleRecordView : public TW3PropertyFrame
{
public:
    explicit TWFRM_SingleRecordView(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCxTreeList* RecordView() const { return FRecordView; }

private:
    TBorlexCxTreeList* FRecordView = nullptr;
};
