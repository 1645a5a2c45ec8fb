/*
 * Holds the quick-view settings of a document as four properties, with the selector classes and
 * the preview picture as child objects reached by property number. The comment text doubles as a
 * small name=value store that GetCommentParam searches line by line.
 */
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/elements/pictures/TW_Picture.h"

#include <QRegularExpression>

BORLEX_CLASS_IMPL(TWClass_GraphicQVConfig, TW_Borlex)

void TWClass_GraphicQVConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GraphicQVClasses>(PropGraphicQVClasses);
    InitBorlexClass<TWClass_Picture>(PropThumb);
    InitProperty<TW_PropertyString>(PropComments);
    InitProperty<TW_PropertyByte>(PropSaveQVWriteProtect);
}

QString TWClass_GraphicQVConfig::GetUserClassName() const
{
    return LocalizedString(3512);
}

void TWClass_GraphicQVConfig::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                               TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_GraphicQVClasses* TWClass_GraphicQVConfig::GraphicQVClasses() const
{
    return ChildAs<TWClass_GraphicQVClasses>(PropGraphicQVClasses);
}

TWClass_Picture* TWClass_GraphicQVConfig::Thumb() const
{
    return ChildAs<TWClass_Picture>(PropThumb);
}

QString TWClass_GraphicQVConfig::GetCommentParam(const QString& name) const
{
    // "\r\n" comes first in the pattern so that a Windows line end counts as one break, not two.
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    const QString wanted = name.trimmed();
    for (const QString& line : Comments().split(lineBreaks)) {
        const qsizetype eq = line.indexOf(u'=');
        // A line without "=" or starting with it has no name and is skipped. Names are compared
        // trimmed, but the value keeps its blanks: "Title = Plan" asked for "title" gives " Plan".
        if (eq > 0 && line.left(eq).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}
