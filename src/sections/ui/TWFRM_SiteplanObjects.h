#pragma once

#include "sections/ui/TWFRM_SectionToolNode.h"

// The page of the objects of a site plan, which its objects tool loads and lists.
class TWFRM_SiteplanObjects : public TWFRM_SectionToolNode
{
public:
    explicit TWFRM_SiteplanObjects(QWidget* owner = nullptr) : TWFRM_SectionToolNode(owner, 2397, 1408) {}
};
