#pragma once

#include "graphicswindow/hooks/IBorlexWindowScreen.h"

// A screen of a fixed size, installed for the lifetime of the object.
class TW_FakeWindowScreen : public IBorlexWindowScreen
{
public:
    explicit TW_FakeWindowScreen(QSize size) : FSize(size), FPrevious(Install(this)) {}
    ~TW_FakeWindowScreen() override { Install(FPrevious); }

    QSize ScreenSize() const override { return FSize; }

private:
    QSize FSize;
    IBorlexWindowScreen* FPrevious;
};
