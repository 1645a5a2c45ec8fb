#pragma once

#include <cstdint>
#include <memory>

class TSJPGImage;

// The image of one page of a picture log: the log page and the depth range it shows.
struct TADCPictureLogPage
{
    TADCPictureLogPage();
    ~TADCPictureLogPage();
    TADCPictureLogPage(const TADCPictureLogPage&) = delete;
    TADCPictureLogPage& operator=(const TADCPictureLogPage&) = delete;

    int32_t Page = 0;
    double BegPage = 0;
    double EndPage = 0;
    // Created with the page, empty.
    std::unique_ptr<TSJPGImage> PageImage;
};
