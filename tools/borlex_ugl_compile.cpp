// Build tool: compiles the readable ground-description configuration (class XML, for example
// syslib/grounddescriptions/W1GROUND.xml) with its stylesheets into the system library file
// "<descriptor>.UGL".
//
//   borlex_ugl_compile <configuration.xml> <output .UGL>
//
// The class XML leaves the stylesheet texts of the standards' default sets empty: they are the files
// "<source name>_MAINLAYER.xsl" and "<source name>_SUBLAYER.xsl" beside the source, so that they stay
// readable and xsltproc runs them as they are. Every stylesheet of the configuration is compiled
// before anything is written; one that does not compile stops the build.

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BorlexUglCompileDetail {

[[noreturn]] void Fail(const QString& message)
{
    throw EBorlexError::CreateStr(message);
}

QString ReadStylesheet(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(u"the stylesheet %1 cannot be read"_s.arg(fileName));
    return QString::fromUtf8(file.readAll());
}

void FillStylesheet(TWClass_UGL_Conf_TransStyleSheet& sheet, const QString& fileName)
{
    if (sheet.Content().isEmpty())
        sheet.SetContent(ReadStylesheet(fileName));
}

void CheckStylesheets(const TWClass_UGL_Conf_Standard& standard, const TWClass_UGL_Conf_TransStyleSheets& set)
{
    for (const TWClass_UGL_Conf_TransStyleSheet* sheet : {set.MainLayerXSL(), set.SubLayerXSL()}) {
        if (sheet->Content().isEmpty())
            continue;
        try {
            sheet->Compiled();
        } catch (const std::exception& e) {
            Fail(u"a stylesheet of set \"%1\" of standard \"%2\" does not compile: %3"_s.arg(
                set.Name(), standard.Name(), QString::fromUtf8(e.what())));
        }
    }
}

} // namespace BorlexUglCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexUglCompileDetail;
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_ugl_compile <configuration.xml> <output .UGL>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        const QFileInfo source(QString::fromLocal8Bit(argv[1]));
        std::unique_ptr<TWClass_UGL_Conf> configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
        configuration->LoadFromClassXMLFile(source.filePath());
        const TWClass_UGL_Conf_Standards* standards = configuration->UGL_Conf_Standards();
        if (standards->Count() == 0)
            Fail(u"the configuration holds no standard"_s);
        const QString base = source.dir().filePath(source.completeBaseName());
        qsizetype sets = 0;
        for (qsizetype i = 0; i < standards->Count(); ++i) {
            const TWClass_UGL_Conf_Standard* standard = standards->Item(i);
            TWClass_UGL_Conf_TransStyleSheets* defaultSet = standard->UGL_Conf_TransStyleSheets();
            FillStylesheet(*defaultSet->MainLayerXSL(), base + u"_MAINLAYER.xsl"_s);
            FillStylesheet(*defaultSet->SubLayerXSL(), base + u"_SUBLAYER.xsl"_s);
            CheckStylesheets(*standard, *defaultSet);
            ++sets;
            const TWClass_UGL_Conf_ExtendedTransStyleSheets* extended = standard->UGL_Conf_ExtendedTransStyleSheets();
            for (qsizetype j = 0; j < extended->Count(); ++j, ++sets)
                CheckStylesheets(*standard, *extended->Item(j));
        }
        configuration->SaveConfigFile(QString::fromLocal8Bit(argv[2]));
        std::printf("borlex_ugl_compile: %lld standards, %lld stylesheet sets\n",
                    static_cast<long long>(standards->Count()), static_cast<long long>(sets));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_ugl_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
