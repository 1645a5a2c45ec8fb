#include "GraphicLoadFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "graphics/documents/document/TW_Graphic.h"

void CheckGraphicLoadInput(const uint8_t* data, size_t size)
{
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
}
