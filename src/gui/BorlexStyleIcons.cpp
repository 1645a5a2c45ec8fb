/*
 * Builds a standard icon from the PNG pictures that Qt carries for its common style. PictureName
 * turns the kind into a base name, ReadPicture loads that name at one size, and BorlexStandardIcon
 * collects the sizes in one icon. A kind without a name falls back to the style's own icon, as
 * does a name with a picture that cannot be read.
 */
#include "gui/BorlexStyleIcons.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace BorlexStyleIconsDetail {

// The name of the common style's pictures of the kind, or none.
QString PictureName(QStyle::StandardPixmap kind)
{
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    switch (kind) {
    case QStyle::SP_ArrowRight:
        return u"right"_s;
    case QStyle::SP_ArrowLeft:
        return u"left"_s;
    case QStyle::SP_ArrowDown:
        return u"down"_s;
    case QStyle::SP_ArrowUp:
        return u"up"_s;
    // Forward and back follow the reading direction, while the plain left and right arrows above
    // stay as they are.
    case QStyle::SP_ArrowForward:
        return rightToLeft ? u"left"_s : u"right"_s;
    case QStyle::SP_ArrowBack:
        return rightToLeft ? u"right"_s : u"left"_s;
    case QStyle::SP_MediaPlay:
        return u"media-play"_s;
    case QStyle::SP_FileDialogDetailedView:
        return u"viewdetailed"_s;
    case QStyle::SP_FileDialogContentsView:
        return u"filecontents"_s;
    case QStyle::SP_TitleBarMaxButton:
        return u"titlebar-max"_s;
    case QStyle::SP_DialogCloseButton:
        return u"standardbutton-close"_s;
    case QStyle::SP_DialogHelpButton:
        return u"standardbutton-help"_s;
    default:
        return QString();
    }
}

QImage ReadPicture(const QString& name, int size)
{
    // "right" at size 16 reads "right-16.png".
    QImageReader reader(u":/qt-project.org/styles/commonstyle/images/"_s + name + u'-' +
                            QString::number(size) + u".png"_s,
                        "png");
    // With detection off the reader takes the given format as it is and does not examine the
    // content.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace BorlexStyleIconsDetail

QIcon BorlexStandardIcon(const QStyle* style, QStyle::StandardPixmap kind)
{
    using namespace BorlexStyleIconsDetail;
    const QString name = PictureName(kind);
    if (name.isEmpty() || !QIcon::themeName().isEmpty() || style->name() != "fusion"_L1)
        return style->standardIcon(kind);
    QIcon icon;
    for (const int size : {16, 32}) {
        const QImage picture = ReadPicture(name, size);
        // One unreadable size gives up the whole icon, so the result never holds only some of its
        // sizes.
        if (picture.isNull())
            return style->standardIcon(kind);
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}
