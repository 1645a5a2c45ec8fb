/*
 * Writes the fuzz input to a temporary file and reads it twice, each time into a fresh
 * TWClass_XML_TemplateConfig. The first pass loads it as a whole configuration and, if that
 * succeeds, sends it through a save, load and save cycle. The second pass imports the same file as
 * one template and compares the collection's count with the outcome.
 */
#include "XMLTemplatesFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "export/xml/TW_XMLTemplate.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace XMLTemplatesFuzzCheckDetail {

QByteArray SavedBytes(TWClass_XML_TemplateConfig& config, const QString& fileName)
{
    config.SaveBorlexClassToFile(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        FuzzCheckFailed("XMLTemplates", u"the saved file cannot be read"_s);
    return file.readAll();
}

// The reference is the first save, not the fuzz input, which may spell the same configuration in
// other bytes. FIRST.wxc has to be written before it can be loaded into the second object.
void CheckSavesAgain(TWClass_XML_TemplateConfig& config, const QTemporaryDir& folder)
{
    try {
        const QByteArray first = SavedBytes(config, folder.filePath(u"FIRST.wxc"_s));
        auto again = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
        again->LoadBorlexClassFromFile(folder.filePath(u"FIRST.wxc"_s), true);
        if (SavedBytes(*again, folder.filePath(u"SECOND.wxc"_s)) != first)
            FuzzCheckFailed("XMLTemplates", u"a saved configuration saves again to other bytes"_s);
    } catch (const EBorlexError& e) {
        FuzzCheckFailed("XMLTemplates", u"a saved configuration does not load: "_s + e.Message());
    }
}

} // namespace XMLTemplatesFuzzCheckDetail

void CheckXMLTemplatesInput(const uint8_t* data, size_t size)
{
    using namespace XMLTemplatesFuzzCheckDetail;
    QTemporaryDir folder;
    const QString input = folder.filePath(u"FUZZ.wxc"_s);
    {
        // The inner block ends the QFile's life, which flushes and closes it before the load opens
        // the same path. A short write or an error (-1) differs from size and fails here.
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(FuzzInputBytes(data, size)) != qint64(size))
            FuzzCheckFailed("XMLTemplates", u"the input cannot be written"_s);
    }
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    // Stays false after a refusal, so a configuration that was filled only in part is never saved.
    bool loaded = false;
    try {
        config->LoadBorlexClassFromFile(input, true);
        loaded = true;
    } catch (const EBorlexError&) {
    } catch (const std::exception& e) {
        FuzzCheckFailed("XMLTemplates", u"a load raised a foreign error: "_s + QString::fromLocal8Bit(e.what()));
    }
    // Checked after a refused load as well: the format is not read from config, so a load that
    // raises midway must not leave it switched for later readers.
    if (StringFormat() != sfUnicode)
        FuzzCheckFailed("XMLTemplates", u"the string format was left 8-bit"_s);
    if (loaded)
        CheckSavesAgain(*config, folder);

    // The same bytes as a single template: imported whole or not at all.
    auto templates = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    try {
        templates->XML_Documents()->ImportTemplateFile(input);
        // The collection is new, so the count alone tells the outcome: 1 after an import, 0 after
        // a refusal.
        if (templates->XML_Documents()->Count() != 1)
            FuzzCheckFailed("XMLTemplates", u"an imported template is not in the collection once"_s);
    } catch (const EBorlexError&) {
        if (templates->XML_Documents()->Count() != 0)
            FuzzCheckFailed("XMLTemplates", u"a refused template file left a template behind"_s);
    } catch (const std::exception& e) {
        FuzzCheckFailed("XMLTemplates", u"an import raised a foreign error: "_s + QString::fromLocal8Bit(e.what()));
    }
}
