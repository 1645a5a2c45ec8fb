/*
 * Writes the input to a file in a temporary folder and runs the report template engine over it. A
 * refusal ends the run once its error number and the extraction folder are tested. Otherwise the
 * texts read right after opening are the reference for two comparisons: after prepare and reset,
 * and after a save that a second engine opens.
 */
#include "OdtPackageFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "export/publications/TW_BorlexOpenDocumentText.h"
#include "foundation/errors/EBorlexError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <exception>

using namespace Qt::StringLiterals;

void CheckOdtPackageInput(const uint8_t* data, size_t size)
{
    // Declared before the engines and so destroyed after them; the folder is removed only when
    // they are gone.
    QTemporaryDir dir;
    if (!dir.isValid())
        FuzzCheckFailed("report template", u"no temporary folder"_s);
    const QString file = dir.filePath(u"input.odt"_s);
    {
        // The inner block closes the file, which flushes its buffer, before the engine opens it by
        // name.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            FuzzCheckFailed("report template", u"cannot write "_s + file);
    }
    const QString folder = dir.filePath(u"work"_s);
    auto engine = TW_Borlex::CreateRoot<TWCLASS_BorlexOpenDocumentText>();
    try {
        engine->OpenDocument(file, folder);
    } catch (const EBorlexError& e) {
        if (e.WDError() != 1044)
            FuzzCheckFailed("a template was refused with another error", e.Message());
        if (!QDir(folder).isEmpty())
            FuzzCheckFailed("a refused template left files", folder);
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("opening a template raised a foreign exception", QString::fromUtf8(e.what()));
    }
    try {
        // Read before PrepareDocument, which may change the texts; ResetDocument has to bring back
        // exactly these.
        const QString content = engine->Document();
        const QString styles = engine->Styles();
        engine->PrepareDocument();
        (void)engine->FindCommands(u"(?im)#Borlex:gettext.*?#"_s);
        (void)engine->PropertiesValuesFilled();
        engine->ResetDocument();
        if (engine->Document() != content || engine->Styles() != styles)
            FuzzCheckFailed("a reset template did not come back", engine->FileName());
        const QString written = dir.filePath(u"written.odt"_s);
        engine->SaveToFile(written);
        auto again = TW_Borlex::CreateRoot<TWCLASS_BorlexOpenDocumentText>();
        // A folder of its own keeps the first engine's extracted files out of the second reading.
        again->OpenDocument(written, dir.filePath(u"again"_s));
        if (again->Document() != content || again->Styles() != styles)
            FuzzCheckFailed("a written template did not read back", written);
    } catch (const std::exception& e) {
        FuzzCheckFailed("an opened template raised", QString::fromUtf8(e.what()));
    }
}
