#include "graphics/documents/output/TGraphicOutputRequest.h"

TGraphicOutputRequest& GraphicOutputRequest()
{
    static TGraphicOutputRequest request;
    return request;
}
