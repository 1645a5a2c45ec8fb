/*
 * Computes its answers from the public state fields at the moment of the call, so whoever changes
 * a field has to ask again. StatusLines and CalculateEnabled share ScripterExists and the same
 * limit on the input records, so Calculate is never offered while a line shows ImageMissing. The
 * static methods do not touch that state: they turn scripts and macro text into captions and
 * parameter strings and keep the user's parameter in the registry.
 */
#include "export/gridding/TW_SurferExportControl.h"

#include "export/gridding/TW_CommandScript.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"

#include <QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

namespace TWSurferExportControlDetail {

QString UnquotedPath(QString text)
{
    text = text.trimmed();
    // The size check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        text = text.mid(1, text.size() - 2);
    return text;
}

const QString RegistryKey = u"ChildWindows\\"_s;
const QString RegistrySection = u"SurferInterface"_s;

} // namespace TWSurferExportControlDetail

std::vector<TSurferExportStatusLine> TSurferExportControl::StatusLines() const
{
    std::vector<TSurferExportStatusLine> lines;
    if (TemplateChosen)
        lines.push_back({LocalizedString(8152), ImageSatisfied});
    else
        lines.push_back({LocalizedString(8151), ImageMissing});
    if (ScripterExists())
        lines.push_back({LocalizedString(8148), ImageSatisfied});
    else
        lines.push_back({LocalizedStringFmt(3692, {TWSurferExportControlDetail::UnquotedPath(ScripterPath)}),
                         ImageMissing});
    // A single record is not enough: the line turns satisfied from two records on, as in
    // CalculateEnabled.
    if (InputRecords > 1)
        lines.push_back({LocalizedString(8153), ImageSatisfied});
    else
        lines.push_back({LocalizedString(8154), ImageMissing});
    if (SingleQueries > 1)
        lines.push_back({LocalizedString(8156), ImageNote});
    if (ViewerEmpty)
        lines.push_back({LocalizedString(8157), ImageNote});
    else
        lines.push_back({LocalizedString(8158), ImageSatisfied});
    return lines;
}

bool TSurferExportControl::ScripterExists() const
{
    const QString path = TWSurferExportControlDetail::UnquotedPath(ScripterPath);
    // A folder of that name does not count, and an empty path is answered without asking the file
    // system.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool TSurferExportControl::CalculateEnabled() const
{
    return !Running && TemplateChosen && ScripterExists() && InputRecords > 1;
}

QStringList TSurferExportControl::TemplateNames(const TWClass_CommandScripts* scripts)
{
    QStringList names;
    if (!scripts)
        return names;
    for (qsizetype i = 0; i < scripts->ScriptCount(); ++i) {
        const TWClass_CommandScript* script = scripts->Script(i);
        // A null entry gets the caption too instead of being skipped, so list index i stays the
        // index of script i.
        const QString name = script ? script->DisplayName() : QString();
        names.append(name.isEmpty() ? LocalizedString(5740) : name);
    }
    return names;
}

QString TSurferExportControl::ParameterFromMacroText(const QString& text)
{
    QString parameter = text;
    parameter.replace(u'[', u'$');
    parameter.replace(u']', u'$');
    return parameter;
}

QString TSurferExportControl::ReadUserParameter()
{
    try {
        const QString value = ExtReg_ReadString(TWSurferExportControlDetail::RegistryKey,
                                                TWSurferExportControlDetail::RegistrySection, u"Parameter"_s,
                                                QString::fromUtf16(DefaultSurferParameter));
        // A stored but empty parameter counts as none.
        return value.isEmpty() ? QString::fromUtf16(DefaultSurferParameter) : value;
    } catch (const std::exception&) {
        return QString::fromUtf16(DefaultSurferParameter);
    }
}

void TSurferExportControl::WriteUserParameter(const QString& parameter)
{
    ExtReg_WriteString(TWSurferExportControlDetail::RegistryKey, TWSurferExportControlDetail::RegistrySection,
                       u"Parameter"_s, parameter);
}
