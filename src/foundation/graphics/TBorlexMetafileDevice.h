#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>

#include <memory>

class TBorlexMetafileEngine;
class TMetafileRecorder;

// A paint device whose painter writes a Windows metafile: an enhanced metafile (EMF) or a
// placeable Windows metafile (WMF), as GDI records through libUEMF. What the painter draws stays
// vector drawing and text stays text, so that other programs can edit what they import.
//
//   TBorlexMetafileDevice device(TBorlexMetafileDevice::Emf, QSize(21000, 29700), 2540);
//   QPainter painter(&device);
//   ... draw ...
//   painter.end();
//   const QByteArray bytes = device.Finish();
class TBorlexMetafileDevice : public QPaintDevice
{
public:
    enum TFormat : uint8_t
    {
        Emf,
        Wmf,
    };

    // A page of the size in device units, dotsPerInch of them in an inch. A WMF page is at most
    // 32767 units on each side.
    TBorlexMetafileDevice(TFormat format, const QSize& size, int dotsPerInch);
    ~TBorlexMetafileDevice() override;
    TBorlexMetafileDevice(const TBorlexMetafileDevice&) = delete;
    TBorlexMetafileDevice& operator=(const TBorlexMetafileDevice&) = delete;

    QPaintEngine* paintEngine() const override;

    // The file's bytes, once the painter has ended.
    QByteArray Finish();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize FSize;
    int FDotsPerInch;
    std::unique_ptr<TMetafileRecorder> FRecorder;
    std::unique_ptr<TBorlexMetafileEngine> FEngine;
};
