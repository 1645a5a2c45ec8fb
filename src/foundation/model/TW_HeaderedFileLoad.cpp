/*
 * Loads an object from a file, choosing the text format by whether the expected header is present.
 */
#include "foundation/model/TW_HeaderedFileLoad.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_StreamFormat.h"

void LoadHeaderedOrOlderFile(TW_Borlex& object, const QString& fileName, const TSTMIdf& identifier,
                             bool& withoutHeader)
{
    TBorlexStream stream;
    stream.LoadFromFile(fileName);
    try {
        if (stream.HasCorrectHeader(identifier)) {
            stream.CheckStream(identifier);
            TWStringFormatScope unicode(sfUnicode);
            object.LoadBorlexClassFromStream(stream);
        } else {
            // The header test may have moved the position, and a file without a header has its
            // data from the first byte.
            stream.SetPosition(0);
            // The older files hold 8-bit texts and no header; the scope sets Unicode back.
            TWStringFormatScope ansi(sfAnsiSystem);
            // True only while the object loads, so that code called from there can see it; the
            // handler below clears it when loading raises.
            withoutHeader = true;
            object.LoadBorlexClassFromStream(stream);
            withoutHeader = false;
        }
    } catch (...) {
        withoutHeader = false;
        throw;
    }
}
