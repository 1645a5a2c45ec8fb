#include "graphics/elements/base/TADCPictureLogPage.h"

#include "foundation/graphics/TSJPGImage.h"

TADCPictureLogPage::TADCPictureLogPage() : PageImage(std::make_unique<TSJPGImage>()) {}

TADCPictureLogPage::~TADCPictureLogPage() = default;
