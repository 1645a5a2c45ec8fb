#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QList>

class TBorlexEdit;

// The frame of a table of a sub-query: its name.
class TWFRM_WQTable : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQTable(QWidget* owner = nullptr);

    // The edits in the order of the fields.
    TBorlexEdit* Edit(int index) const { return FEdits.value(index); }

private:
    QList<TBorlexEdit*> FEdits;
};
