#include "graphics/elements/base/TADCPictureLogPages.h"

#include "graphics/elements/base/TADCPictureLogHeader.h"

TADCPictureLogPages::TADCPictureLogPages() = default;

TADCPictureLogPages::~TADCPictureLogPages() = default;

void TADCPictureLogPages::Clear()
{
    FreeAll();
    Header.reset();
}

TADCPictureLogPage* TADCPictureLogPages::FindPage(int32_t page, double begPage, double endPage) const
{
    for (TADCPictureLogPage* item : *this)
        if (item->Page == page && item->BegPage == begPage && item->EndPage == endPage)
            return item;
    return nullptr;
}

TADCPictureLogPage* TADCPictureLogPages::AddPage(int32_t page, double begPage, double endPage)
{
    auto item = std::make_unique<TADCPictureLogPage>();
    item->Page = page;
    item->BegPage = begPage;
    item->EndPage = endPage;
    TADCPictureLogPage* added = item.get();
    if (Insert(added))
        item.release();
    return added;
}
