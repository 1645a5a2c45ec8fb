/*
 * Answers portal requests from canned data, choosing the answer by the EXECUTE value of the
 * request's INI text. The call count and the request list are updated before the text is parsed,
 * so an unknown request is counted too. FLock guards just the list; Calls is atomic.
 */
#include "TW_FakePortalProducer.h"

#include "foundation/config/TExtMemIniFile.h"
#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <mutex>

using namespace Qt::StringLiterals;

namespace TWFakePortalProducerDetail {

// The buffer writes straight into bytes, so the encoded picture is there once save returns.
QByteArray PngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace TWFakePortalProducerDetail

TW_FakePortalProducer::TW_FakePortalProducer()
    : FBefore(IBorlexPortalProducer::Install(this))
{
}

TW_FakePortalProducer::~TW_FakePortalProducer()
{
    IBorlexPortalProducer::Install(FBefore);
}

// Returns a copy made under the lock, so the caller can walk it while Produce appends.
QStringList TW_FakePortalProducer::Requests() const
{
    const std::lock_guard locker(FLock);
    return FRequests;
}

TAutomationVariant TW_FakePortalProducer::Produce(const QString& requestText, const IBorlexPortalEnvironment& site)
{
    ++Calls;
    {
        const std::lock_guard locker(FLock);
        FRequests.append(requestText);
    }
    TExtMemIniFile ini;
    ini.SetStringsFromString(requestText);
    const QString execute = ini.ReadString(u"Params"_s, u"EXECUTE"_s, QString());
    if (execute == u"ProducePortalImage"_s) {
        if (ini.ReadString(u"Params"_s, u"RESULTTYPE"_s, QString()) == u"PageCount"_s)
            return TAutomationVariant::FromText(PageCount);
        return TAutomationVariant::FromBytes(TWFakePortalProducerDetail::PngBytes());
    }
    if (execute == u"ProducePortalPage"_s) {
        const QString file = ini.ReadString(u"Params"_s, u"TmpImageFileName"_s, QString());
        // Page pictures lie in the site's temporary folder only.
        if (file.startsWith(site.TempFolder())) {
            QFile picture(file);
            if (picture.open(QIODevice::WriteOnly))
                picture.write(TWFakePortalProducerDetail::PngBytes());
        }
        // The template is the answer even when no picture was written, for example for a path
        // outside the folder.
        return TAutomationVariant::FromText(PageTemplate);
    }
    if (execute == u"ProducePortalData"_s)
        return TAutomationVariant::FromBytes(QByteArray("\xEF\xBB\xBF[{\"depth\":1.5,\"name\":\"Ton \xC3\xBC\"}]"));
    // An unknown or absent EXECUTE ends here with a default-constructed variant.
    return TAutomationVariant();
}
