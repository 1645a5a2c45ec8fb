#include "HelpPackageFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "help/TW_BorlexHelpContent.h"

#include <QTextDocument>

#include <memory>

using namespace Qt::StringLiterals;

void CheckHelpPackageInput(const uint8_t* data, size_t size)
{
    // One tree for every input: building it is not what is checked.
    static TW_BorlexHelper helper;
    const QByteArray bytes = FuzzInputBytes(data, size);
    try {
        if (!helper.OpenHelpPackage(bytes, u"english.zip"_s))
            return;
        QTextDocument document;
        for (const int32_t id : {56, 6331, 7202}) {
            TW_BorlexHelp* topic = helper.HelpRoot().FindHelpClassByID(id);
            if (!topic)
                FuzzCheckFailed("help package", u"the topic tree lacks %1"_s.arg(id));
            helper.RTFGetDocument(*topic, document);
            helper.RTFReplaceBorlexHelpLinks(document, false);
            TW_BorlexHelper::RTFShowFullTextResults(document, u"proxy"_s, Qt::CaseInsensitive);
        }
        std::vector<TW_BorlexHelp*> found;
        if (TW_BorlexHelp* chapter = helper.HelpRoot().FindHelpClassByID(1744))
            helper.ListViewSearchRTF(*chapter, u"a"_s, Qt::CaseInsensitive, found);
    } catch (const EBorlexError&) {
        // Refused with the program's error: fine.
    } catch (const std::exception& e) {
        FuzzCheckFailed("help package", QString::fromLocal8Bit(e.what()));
    }
}
