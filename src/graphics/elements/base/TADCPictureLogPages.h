#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "graphics/elements/base/TADCPictureLogPage.h"

#include <cstdint>
#include <memory>

struct TADCPictureLogHeader;

// The page images of a picture log, kept so that a page already cut from the log's documents is
// not cut again, and its header image.
class TADCPictureLogPages : public TBorlexObjectCollection<TADCPictureLogPage>
{
public:
    TADCPictureLogPages();
    ~TADCPictureLogPages() override;

    // None at first.
    std::unique_ptr<TADCPictureLogHeader> Header;

    // Frees the pages and the header.
    void Clear();
    // The first page of that number whose depth range is exactly the one given; none.
    TADCPictureLogPage* FindPage(int32_t page, double begPage, double endPage) const;
    // Appends a page with a new, empty image.
    TADCPictureLogPage* AddPage(int32_t page, double begPage, double endPage);
};
