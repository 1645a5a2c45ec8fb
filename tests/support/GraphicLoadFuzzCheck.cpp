#include "GraphicLoadFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "graphics/documents/document/TW_Graphic.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace GraphicLoadFuzzCheckDetail {

// The pictures the check draws: enough to reach every element, small enough for a fuzzer.
constexpr int32_t SmallPictureSide = 64;

} // namespace GraphicLoadFuzzCheckDetail

void CheckGraphicLoadInput(const uint8_t* data, size_t size)
{
    using namespace GraphicLoadFuzzCheckDetail;
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(QStringLiteral("Former content"));
    const QByteArray before = graphic->SaveToBytes();
    TBorlexStream stream(FuzzInputBytes(data, size));
    try {
        graphic->LoadBorlexClassFromStream(stream);
    } catch (const EBorlexError& e) {
        if (e.WDError() == 0)
            FuzzCheckFailed("graphic load", QStringLiteral("an error without a text number: ") + e.Message());
        if (graphic->SaveToBytes() != before)
            FuzzCheckFailed("graphic load", QStringLiteral("a failed load changed the document"));
        if (StringFormat() != sfUnicode)
            FuzzCheckFailed("graphic load", QStringLiteral("a failed load left the 8-bit string format"));
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("graphic load",
                        QStringLiteral("not an EBorlexError: ") + QString::fromUtf8(e.what()));
    }
    // What was loaded saves and reads back to the same stream.
    const QByteArray saved = graphic->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_Graphic>();
    try {
        again->LoadFromBytes(saved);
    } catch (const std::exception& e) {
        FuzzCheckFailed("graphic load",
                        QStringLiteral("the saved document does not load: ") + QString::fromUtf8(e.what()));
    }
    // Nothing is lost or added on the way. (The bytes may differ in order: collections that sort
    // themselves on loading put items of equal keys the other way round each time.)
    if (again->SaveToBytes().size() != saved.size())
        FuzzCheckFailed("graphic load",
                        QStringLiteral("the saved document changed its size when loaded again"));
    // What was loaded calculates and draws: as the picture export sizes its page, and at a fixed
    // small size when that refuses the page.
    const auto draw = [&](const char* what, const std::function<void()>& run) {
        try {
            run();
        } catch (const EBorlexError& e) {
            if (e.WDError() == 0)
                FuzzCheckFailed(what, QStringLiteral("an error without a text number: ") + e.Message());
        } catch (const std::exception& e) {
            FuzzCheckFailed(what, QStringLiteral("not an EBorlexError: ") + QString::fromUtf8(e.what()));
        }
    };
    draw("graphic draw", [&] { (void)graphic->CreateBitmap(SmallPictureSide); });
    draw("graphic draw", [&] {
        (void)graphic->CreateBitmap(graphic->GetFullPageRect(), SmallPictureSide, WLDT_Printer, false, 1, 4,
                                    SmallPictureSide);
    });
    // As the graphics window shows the page enlarged: device coordinates four times the page's.
    draw("graphic draw enlarged", [&] {
        QImage image(SmallPictureSide, SmallPictureSide, QImage::Format_RGB32);
        QPainter painter(&image);
        TWL_DrawOptions options;
        InitDrawOptions(graphic->ActLayer(), options);
        options.OutDest = WLDT_Screen;
        const TWRect page = graphic->GetFullPageRect();
        const auto enlarged = [](int32_t side) {
            return int(std::clamp<int64_t>(int64_t(side) * 4, 1, 1 << 28));
        };
        graphic->StretchDraw(painter, options, true,
                             QRect(0, 0, enlarged(page.Right - page.Left), enlarged(page.Bottom - page.Top)));
    });
}
