#pragma once

#include "gui/TW3SingleTextFrame.h"

// The frame of one member of a dependency chain: its database field name.
class TWFRM_FieldDependency : public TW3SingleTextFrame
{
public:
    explicit TWFRM_FieldDependency(QWidget* owner = nullptr);
};
