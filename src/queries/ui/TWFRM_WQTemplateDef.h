#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;

// The frame of a template definition: DISTINCT when the object manager runs the query, and whether
// an SQL error of the sub-query is ignored (it then finds nothing).
class TWFRM_WQTemplateDef : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQTemplateDef(QWidget* owner = nullptr);

    TBorlexCheckBox* CBDistinct() const { return FCBDistinct; }
    TBorlexCheckBox* CBIgnoreSQLE() const { return FCBIgnoreSQLE; }

private:
    TBorlexCheckBox* FCBDistinct = nullptr;
    TBorlexCheckBox* FCBIgnoreSQLE = nullptr;
};
