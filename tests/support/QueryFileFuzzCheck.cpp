#include "QueryFileFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "querymodel/TW_WQQuery.h"

namespace QueryFileFuzzCheckDetail {

// Reads the bytes into the object; true when it read. Only the stream's own refusals may stop it
// (3208: a class the oldest format's reader does not know, in a file it converts), and the texts
// are Unicode again after the read.
bool ReadRefusingOnlyStreamErrors(TW_Borlex& object, const QByteArray& bytes, const char* what)
{
    bool loaded = false;
    try {
        TBorlexStream stream(bytes);
        object.LoadBorlexClassFromStream(stream);
        loaded = true;
    } catch (const EBorlexError& e) {
        if (e.WDError() != 1627 && e.WDError() != 1631 && e.WDError() != 1633 && e.WDError() != 3208 &&
            e.WDError() != 9553)
            FuzzCheckFailed(
                what, QStringLiteral("unexpected error %1: %2").arg(e.WDError()).arg(QString::fromUtf8(e.what())));
    } catch (const std::exception& e) {
        FuzzCheckFailed(what, QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what()));
    }
    if (StringFormat() != sfUnicode)
        FuzzCheckFailed(what, QStringLiteral("the string format stayed 8-bit"));
    return loaded;
}

// A read object saves to bytes that read again to the same bytes.
template <class T> void CheckSavesAndReadsBack(T& object, const char* what)
{
    try {
        const QByteArray saved = object.SaveToBytes();
        auto again = TW_Borlex::CreateRoot<T>();
        again->LoadFromBytes(saved);
        if (again->SaveToBytes() != saved)
            FuzzCheckFailed(what, QStringLiteral("a saved file reads back differently"));
    } catch (const std::exception& e) {
        FuzzCheckFailed(what, QStringLiteral("a read file does not save and read again: ") +
                                  QString::fromUtf8(e.what()));
    }
}

} // namespace QueryFileFuzzCheckDetail

void CheckQueryFileInput(const uint8_t* data, size_t size)
{
    using namespace QueryFileFuzzCheckDetail;
    const QByteArray bytes = FuzzInputBytes(data, size);
    auto layerQuery = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    if (ReadRefusingOnlyStreamErrors(*layerQuery, bytes, "layer-query file"))
        CheckSavesAndReadsBack(*layerQuery, "layer-query file");

    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    if (!ReadRefusingOnlyStreamErrors(*query, bytes, "query file")) {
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
    CheckSavesAndReadsBack(*query, "query file");
}
