#pragma once

#include <cstdint>

class TWClass_Graphic;

// Remembers the active page and the print-page counter of a document and puts both back when it
// goes out of scope, however the work that walks through the pages ends.
class TGraphicActivePageKeeper
{
public:
    explicit TGraphicActivePageKeeper(TWClass_Graphic& graphic);
    ~TGraphicActivePageKeeper();
    TGraphicActivePageKeeper(const TGraphicActivePageKeeper&) = delete;
    TGraphicActivePageKeeper& operator=(const TGraphicActivePageKeeper&) = delete;

private:
    TWClass_Graphic& FGraphic;
    int32_t FActivePage;
    int32_t FPrintPage;
};
