/*
 * Tracks the layout files open at the moment as a stack, so that Enter can refuse a repeated or
 * too deeply nested file.
 */
#include "graphics/elements/portal/TEmbeddedLayoutChain.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"

using namespace Qt::StringLiterals;

TEmbeddedLayoutChain::TEmbeddedLayoutChain(const QString& hostFileName) : FFiles{hostFileName} {}

void TEmbeddedLayoutChain::Enter(const QString& absoluteName)
{
    const bool repeated = FFiles.contains(absoluteName, Qt::CaseInsensitive);
    if (repeated || Depth() >= MaxNesting) {
        const QString refusal = LocalizedStringFmt(2003, {TWVariant(u'"' + absoluteName + u'"')});
        // Thrown before the append, so a refused file needs no Leave. The last entry is the file
        // that embeds it.
        throw EBorlexError::Create(2003, MessageForm(FFiles.last(), refusal));
    }
    FFiles.append(absoluteName);
}

void TEmbeddedLayoutChain::Leave()
{
    // The host stays, which keeps FFiles.last() valid in Enter.
    if (FFiles.size() > 1)
        FFiles.removeLast();
}

QString TEmbeddedLayoutChain::MessageForm(const QString& hostFileName, const QString& message)
{
    return LocalizedStringColonBlank(2015) + u'"' + hostFileName + u"\":\r\n"_s + message;
}
