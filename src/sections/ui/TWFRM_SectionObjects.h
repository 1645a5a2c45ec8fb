#pragma once

#include "sections/ui/TWFRM_SectionToolNode.h"

// The page of the objects of a cross section, which its objects tool loads and lists.
class TWFRM_SectionObjects : public TWFRM_SectionToolNode
{
public:
    explicit TWFRM_SectionObjects(QWidget* owner = nullptr) : TWFRM_SectionToolNode(owner, 2382, 1408) {}
};
