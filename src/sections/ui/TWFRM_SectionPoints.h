#pragma once

#include "sections/ui/TWFRM_SectionToolNode.h"

// The page of the line of a cross section, which its line tool draws.
class TWFRM_SectionPoints : public TWFRM_SectionToolNode
{
public:
    explicit TWFRM_SectionPoints(QWidget* owner = nullptr) : TWFRM_SectionToolNode(owner, 2382, 2776) {}
};
