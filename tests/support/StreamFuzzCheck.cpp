/*
 * Feeds fuzz bytes to the object stream reader and, if they load, to the writer, accepting error
 * 1631 from either.
 */
#include "StreamFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StreamFormat.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

void CheckObjectStreamInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const uint8_t format = data[0] % 4;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        // A collection of any class: every class of the table may appear in it.
        std::unique_ptr<TW_Borlex> root = TW_ClassRegistry::Current().CreateClassByNumber(883);
        {
            // The scope closes before the save, so the chosen string format applies to the load
            // alone.
            TWStringFormatScope scope(format);
            root->LoadFromBytes(bytes);
        }
        // The result is dropped; what counts is that the loaded objects can be written again.
        root->SaveToBytes();
    } catch (const EBorlexError& e) {
        if (e.WDError() != 1631) {
            std::fprintf(stderr, "unexpected error %u: %s\n", unsigned(e.WDError()), e.what());
            std::abort();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        std::abort();
    }
}
