#pragma once

#include "gui/TW3SingleTextFrame.h"

// The frame of one field dependency: its name.
class TWFRM_FieldDependencyDef : public TW3SingleTextFrame
{
public:
    explicit TWFRM_FieldDependencyDef(QWidget* owner = nullptr);
};
