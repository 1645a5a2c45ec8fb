// Build tool: compiles the readable file-name import standards (syslib/documents/CoreRegEx.tsv,
// described there) into the configuration file "CoreRegEx.cfg" of the default installation, an
// object stream with its header. Every expression is compiled as the import compiles it and must
// name the groups of its kind, so that a broken standard stops the build.
//
//   borlex_coreregex_compile <CoreRegEx.tsv> <output CoreRegEx.cfg>
#include "BorlexToolSources.h"

#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "documents/standards/TW_DocumentImportRegExStandards.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/Ext_Regex.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_coreregex_compile <CoreRegEx.tsv> <CoreRegEx.cfg>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        const QString source = QString::fromLocal8Bit(argv[1]);
        auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
        int defaults = 0;
        for (const TToolSourceLine& line : ReadToolSource(source)) {
            const QString where = source + u':' + QString::number(line.Number);
            if (line.Cells.size() != 5)
                ToolSourceFail(
                    where, u"a standard has a name, a kind, a default mark, an example and an expression"_s);
            TWClass_DocumentImportRegExStandard* standard = standards->AddStandard();
            standard->SetName(line.Cells.at(0));
            const QString kind = line.Cells.at(1);
            if (kind == u"depth"_s)
                standard->SetDIRSType(TDIRSType::dirs_Depth);
            else if (kind == u"general"_s)
                standard->SetDIRSType(TDIRSType::dirs_standard);
            else
                ToolSourceFail(where, u"the kind is \"depth\" or \"general\""_s);
            if (line.Cells.at(2) != u"0"_s && line.Cells.at(2) != u"1"_s)
                ToolSourceFail(where, u"the default mark is 0 or 1"_s);
            standard->SetIsDefault(line.Cells.at(2) == u"1"_s);
            defaults += standard->IsDefault() ? 1 : 0;
            standard->SetExample(line.Cells.at(3));
            standard->SetRegEx(line.Cells.at(4));
            TTW_ValidInfo info;
            if (!standard->ClassIsValid(info))
                ToolSourceFail(where, u"the expression lacks the groups of its kind"_s);
            const TExtRegex expression(standard->RegEx().trimmed().toLower(), TExtRegex::rxo_CaseInsensitive,
                                       standard->Name());
            if (!expression.Matches(standard->Example(), standard->Example()))
                ToolSourceFail(where, u"the expression does not match its example"_s);
        }
        if (defaults > 1)
            ToolSourceFail(source, u"at most one standard is the default"_s);
        standards->SaveBorlexClassToFile(QString::fromLocal8Bit(argv[2]));
    } catch (const EBorlexError& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        std::fprintf(stderr, "borlex_coreregex_compile: error %d: %s\n", int(e.WDError()),
                     qPrintable(lines.join(u"; "_s)));
        return 1;
    }
    return 0;
}
