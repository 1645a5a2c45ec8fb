/*
 * Runs one input through three readers of the legacy stream format: as an object tree, as a scene
 * file and as a file opened by name. They run one after the other and share state that outlives a
 * single read, namely the string format, the loaded family versions and the scene version switch.
 * That is why the checks look at this state after a read as well as at the error raised. A tree
 * that reads is also converted into the current class where its root type has a converter.
 */
#include "LegacyStreamFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "documents/TW_DocumentStructure.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StreamFormat.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"
#include "import/TLegacyImport.h"
#include "import/legacy/TLegacyDictionaries.h"
#include "import/legacy/TLegacyDrawing.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyQueries.h"
#include "import/legacy/TLegacyScenes.h"
#include "import/legacy/convert/TLegacyDictionaryConverter.h"
#include "import/legacy/convert/TLegacyDrawingConverter.h"
#include "import/legacy/convert/TLegacyGraphicConverter.h"
#include "import/legacy/convert/TLegacyQueryConverter.h"
#include "querymodel/TW_WQQuery.h"

#include <QTemporaryDir>

namespace LegacyStreamFuzzCheckDetail {

// The detail text is built before the call even when the condition holds, so it must be valid to
// compute on the good path too.
void Expect(bool condition, const QString& detail)
{
    if (!condition)
        FuzzCheckFailed("legacy stream", detail);
}

// The errors a damaged legacy stream may give.
bool IsReaderError(uint16_t number)
{
    return number == 1631 || number == 3208;
}

// Call this only once the 8-bit TWStringFormatScope has ended, otherwise the scope's own setting
// is reported as a leftover.
void CheckUnicode(const char* where)
{
    Expect(StringFormat() == sfUnicode,
           QStringLiteral("the string format stayed 8-bit after ") + QString::fromLatin1(where));
}

// Works in two phases: reading under the 8-bit format, then converting under Unicode. The root is
// declared outside the first try block so that it outlives the format scope, the stream and the
// reader.
void ReadTree(const QByteArray& bytes)
{
    std::unique_ptr<TSObject> root;
    try {
        // The scope sits inside the try block, so unwinding restores the format before a handler
        // runs and before CheckUnicode looks at it.
        TWStringFormatScope format(sfAnsiSystem);
        TBorlexStream stream(bytes);
        TSReader reader(stream, sfAnsiSystem);
        root = reader.Get();
    } catch (const EBorlexError& e) {
        Expect(IsReaderError(e.WDError()),
               QStringLiteral("unexpected error %1: %2").arg(e.WDError()).arg(QString::fromUtf8(e.what())));
    } catch (const std::exception& e) {
        FuzzCheckFailed("legacy stream",
                        QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what()));
    }
    CheckUnicode("a tree");
    // The root is still null when the read failed with an accepted error, and then there is
    // nothing to convert.
    if (!root)
        return;
    // A tree that reads converts or fails with an error of its own, never a crash.
    try {
        // The first matching cast wins, so a type derived from another one in this chain has to be
        // tested before its base. A root of a type not listed here is read but not converted.
        if (dynamic_cast<TWBO_DIC*>(root.get())) {
            auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
            ConvertLegacyDictionary(*root, *dictionary);
        } else if (dynamic_cast<TWBO_DicReg*>(root.get())) {
            auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
            ConvertLegacyDictionaryRegistration(*root, *registration);
        } else if (dynamic_cast<TWQ_ObjQuery*>(root.get())) {
            auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
            ConvertLegacyQuery(*root, *query);
        } else if (dynamic_cast<TADCDocumentTree*>(root.get())) {
            auto structure = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
            ConvertLegacyDocumentStructure(*root, *structure);
        } else if (dynamic_cast<TPALO_UserPals*>(root.get())) {
            auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
            ConvertLegacyUserPalette(*root, *palette);
        } else if (dynamic_cast<TAllSgn*>(root.get())) {
            auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
            ConvertLegacySignLib(*root, *library);
        } else if (dynamic_cast<TAllSym*>(root.get())) {
            auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
            ConvertLegacySymbolLib(*root, *library);
        } else if (dynamic_cast<TWL_Coll*>(root.get())) {
            auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
            ConvertLegacyGraphic(*root, *graphic);
        } else if (dynamic_cast<TWL_LayoutList*>(root.get())) {
            auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
            ConvertLegacyLayoutList(*root, *list);
        }
    } catch (const EBorlexError&) {
    }
}

// A scene list read as a file of its own (the version switch on) leaves the graphic family's
// version and the switch as they were, whatever the bytes hold.
void ReadSceneFile(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return;
    // The class number is the first two bytes, low byte first: 1D 0C gives 0x0C1D = 3101 and 25 0C
    // gives 0x0C25 = 3109. The casts to uint8_t keep a byte from 0x80 up from being sign-extended
    // where char is signed.
    const int classNumber = uint8_t(bytes[0]) | (uint8_t(bytes[1]) << 8);
    if (classNumber != 3101 && classNumber != 3109)
        return;
    const QString graphic = QStringLiteral("Borlex20-CADGRF");
    // Taken here and not at program start, since the tree read that ran earlier on the same bytes
    // may have set another version.
    const TSTMVersion before = TLegacyFamilies::Loaded(graphic);
    try {
        TWStringFormatScope format(sfAnsiSystem);
        TBorlexStream stream(bytes);
        TSReader reader(stream, sfAnsiSystem);
        ReadLegacySceneFile(reader);
    } catch (const EBorlexError& e) {
        Expect(IsReaderError(e.WDError()),
               QStringLiteral("unexpected error %1: %2").arg(e.WDError()).arg(QString::fromUtf8(e.what())));
    }
    const TSTMVersion after = TLegacyFamilies::Loaded(graphic);
    Expect(before.VHi == after.VHi && before.VLo == after.VLo,
           QStringLiteral("a scene file left the graphic version changed"));
    Expect(!LegacySceneVersionSwitch(), QStringLiteral("a scene file left the version switch on"));
    CheckUnicode("a scene file");
}

void ReadFiles(const QByteArray& bytes)
{
    // Only inputs that start like one of the three files are worth the file.
    static const TSTMIdf identifiers[] = {
        TSTMIdf::Make(QStringLiteral("Borlex20-IXFLTS"), 0, 1),
        TSTMIdf::Make(QStringLiteral("Borlex20-DTOPTIONS"), 1, 3),
        TSTMIdf::Make(QStringLiteral("Borlex20-Methoden"), 1, 0),
    };
    for (const TSTMIdf& idf : identifiers) {
        // Each identifier gets a stream of its own, so a probe starts at the first byte whatever
        // an earlier probe has read.
        TBorlexStream probe(bytes);
        if (!probe.HasCorrectHeader(idf))
            continue;
        // Being static, the folder is created at the first input that matches and reused by later
        // ones; it is removed when the program ends. All three kinds of file are written under the
        // same name.
        static QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("legacy.sys"));
        {
            // The inner block ends the output stream before the loader opens the file.
            TBorlexStream out(bytes);
            out.SaveToFile(file);
        }
        try {
            LoadStreamObjectFromFile(idf, file, 1630);
        } catch (const EBorlexError& e) {
            // The loader may fail with any error number here, but its error list must hold at
            // least two entries.
            Expect(e.Errors().size() >= 2, QStringLiteral("a failed file load says too little"));
        }
        CheckUnicode("a file");
    }
}

} // namespace LegacyStreamFuzzCheckDetail

void CheckLegacyStreamInput(const uint8_t* data, size_t size)
{
    // Registration comes before the first read, because the reader can only build registered
    // classes. It runs again for every input.
    RegisterLegacyImport();
    const QByteArray bytes = FuzzInputBytes(data, size);
    LegacyStreamFuzzCheckDetail::ReadTree(bytes);
    LegacyStreamFuzzCheckDetail::ReadSceneFile(bytes);
    LegacyStreamFuzzCheckDetail::ReadFiles(bytes);
}
