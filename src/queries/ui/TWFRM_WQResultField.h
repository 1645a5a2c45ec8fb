#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QList>

class TBorlexEdit;

// The frame of a result field: the field it exports.
class TWFRM_WQResultField : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQResultField(QWidget* owner = nullptr);

    // The edits in the order of the fields.
    TBorlexEdit* Edit(int index) const { return FEdits.value(index); }

private:
    QList<TBorlexEdit*> FEdits;
};
