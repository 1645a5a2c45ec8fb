#pragma once

#include "schema/ui/TWFRM_Table.h"

#include <QColor>

class TWClass_Record;

// The frame of a compared table: the grid with every cell coloured by the comparison, light green
// for records equal on both sides, light red for equal cells of changed records, red for changed
// cells.
class TWFRM_TableCompareView : public TWFRM_Table
{
public:
    explicit TWFRM_TableCompareView(QWidget* owner = nullptr);

    static QColor CellColour(const TWClass_Record* record, int fieldIndex);

protected:
    void GridCreated() override;
};
