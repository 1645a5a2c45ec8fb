#pragma once

#include <memory>

class TSJPGImage;

// The header image of a picture log, drawn above its first page.
struct TADCPictureLogHeader
{
    TADCPictureLogHeader();
    ~TADCPictureLogHeader();
    TADCPictureLogHeader(const TADCPictureLogHeader&) = delete;
    TADCPictureLogHeader& operator=(const TADCPictureLogHeader&) = delete;

    std::unique_ptr<TSJPGImage> HeaderImage;
};
