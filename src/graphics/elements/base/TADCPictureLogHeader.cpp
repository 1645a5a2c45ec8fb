#include "graphics/elements/base/TADCPictureLogHeader.h"

#include "foundation/graphics/TSJPGImage.h"

TADCPictureLogHeader::TADCPictureLogHeader() : HeaderImage(std::make_unique<TSJPGImage>()) {}

TADCPictureLogHeader::~TADCPictureLogHeader() = default;
