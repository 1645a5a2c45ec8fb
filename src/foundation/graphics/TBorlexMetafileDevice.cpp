/*
 * Joins a metafile recorder and the paint engine that writes into it, and answers the painter's
 * questions about the size and resolution of the page.
 */
#include "foundation/graphics/TBorlexMetafileDevice.h"

#include "foundation/graphics/TBorlexMetafileEngine.h"
#include "foundation/graphics/TEmfRecorder.h"
#include "foundation/graphics/TWmfRecorder.h"

#include <algorithm>
#include <climits>
#include <cmath>

TBorlexMetafileDevice::TBorlexMetafileDevice(TFormat format, const QSize& size, int dotsPerInch)
    : FSize(size.expandedTo(QSize(1, 1))), FDotsPerInch(std::max(dotsPerInch, 1))
{
    // The EMF recorder takes device units per millimetre, the WMF recorder units per inch: for
    // 2540 dots per inch they get 100 and 2540.
    if (format == Emf)
        FRecorder = std::make_unique<TEmfRecorder>(FSize, FDotsPerInch / 25.4);
    else
        FRecorder = std::make_unique<TWmfRecorder>(FSize, FDotsPerInch);
    FEngine = std::make_unique<TBorlexMetafileEngine>(*FRecorder);
}

// Defined here because the unique_ptr members need the complete recorder and engine types to
// delete them.
TBorlexMetafileDevice::~TBorlexMetafileDevice() = default;

QPaintEngine* TBorlexMetafileDevice::paintEngine() const
{
    return FEngine.get();
}

QByteArray TBorlexMetafileDevice::Finish()
{
    return FRecorder->Finish();
}

int TBorlexMetafileDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return FSize.width();
    case PdmHeight:
        return FSize.height();
    case PdmWidthMM:
        // A width of 21000 units at 2540 per inch gives 210 mm; the constructor's minimum of 1
        // keeps the divisor above zero.
        return int(std::lround(FSize.width() * 25.4 / FDotsPerInch));
    case PdmHeightMM:
        return int(std::lround(FSize.height() * 25.4 / FDotsPerInch));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return FDotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
