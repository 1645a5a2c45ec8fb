#include "QueryFileFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "querymodel/TW_WQQuery.h"

namespace QueryFileFuzzCheckDetail {

// The same bytes as a layer query: its own stream errors only, Unicode texts again after the read,
// and a read query saves and reads back unchanged.
void CheckLayerQueryInput(const QByteArray& bytes)
{
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    bool loaded = false;
    try {
        TBorlexStream stream(bytes);
        query->LoadBorlexClassFromStream(stream);
        loaded = true;
    } catch (const EBorlexError& e) {
        if (e.WDError() != 1627 && e.WDError() != 1631 && e.WDError() != 1633 && e.WDError() != 3208 &&
            e.WDError() != 9553)
            FuzzCheckFailed("layer-query file", QStringLiteral("unexpected error %1: %2")
                                                     .arg(e.WDError())
                                                     .arg(QString::fromUtf8(e.what())));
    } catch (const std::exception& e) {
        FuzzCheckFailed("layer-query file", QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what()));
    }
    if (StringFormat() != sfUnicode)
        FuzzCheckFailed("layer-query file", QStringLiteral("the string format stayed 8-bit"));
    if (!loaded)
        return;
    try {
        const QByteArray saved = query->SaveToBytes();
        auto again = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        again->LoadFromBytes(saved);
        if (again->SaveToBytes() != saved)
            FuzzCheckFailed("layer-query file", QStringLiteral("a saved layer query reads back differently"));
    } catch (const std::exception& e) {
        FuzzCheckFailed("layer-query file", QStringLiteral("a read layer query does not save and read again: ") +
                                                QString::fromUtf8(e.what()));
    }
}

} // namespace QueryFileFuzzCheckDetail

void CheckQueryFileInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzInputBytes(data, size);
    QueryFileFuzzCheckDetail::CheckLayerQueryInput(bytes);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    bool loaded = false;
    try {
        TBorlexStream stream(bytes);
        query->LoadBorlexClassFromStream(stream);
        loaded = true;
    } catch (const EBorlexError& e) {
        // 3208: a class the oldest format's reader does not know, in a file it converts.
        if (e.WDError() != 1627 && e.WDError() != 1631 && e.WDError() != 1633 && e.WDError() != 3208 &&
            e.WDError() != 9553)
            FuzzCheckFailed(
                "query file",
                QStringLiteral("unexpected error %1: %2").arg(e.WDError()).arg(QString::fromUtf8(e.what())));
    } catch (const std::exception& e) {
        FuzzCheckFailed("query file", QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what()));
    }
    if (StringFormat() != sfUnicode)
        FuzzCheckFailed("query file", QStringLiteral("the string format stayed 8-bit"));
    if (!loaded) {
        if (query->IsLoaded() || query->UnloadedBytes() != bytes)
            FuzzCheckFailed("query file", QStringLiteral("a refused query does not keep its bytes"));
        try {
            query->SaveToBytes();
        } catch (const EBorlexError& e) {
            if (e.WDError() == 1631)
                return;
        }
        FuzzCheckFailed("query file", QStringLiteral("a refused query was written"));
    }
    try {
        const QByteArray saved = query->SaveToBytes();
        auto again = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        again->LoadFromBytes(saved);
        if (again->SaveToBytes() != saved)
            FuzzCheckFailed("query file", QStringLiteral("a saved query reads back differently"));
    } catch (const std::exception& e) {
        FuzzCheckFailed("query file", QStringLiteral("a read query does not save and read again: ") +
                                          QString::fromUtf8(e.what()));
    }
}
