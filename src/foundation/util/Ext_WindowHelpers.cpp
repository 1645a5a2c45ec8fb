/*
 * Places windows, fills menu actions and loads icons as images, in free functions that share no
 * state. A menu text given by number is looked up first and then split into caption and shortcut
 * by the same function that takes plain texts. A program's icon is found by its canonical path:
 * the desktop entries are read folder by folder, the first entry that starts the program is
 * chosen, and its icon is loaded from a file or the theme and painted on a square canvas. The icon
 * functions report the failures they detect as null images.
 */
#include "foundation/util/Ext_WindowHelpers.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/Ext_DesktopEntries.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QPainter>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace ExtWindowHelpersDetail {

constexpr int ExeIconSize = 32;

// The canonical path of a program named by a desktop entry; empty when it is not found.
QString ProgramPath(const QString& program)
{
    if (program.isEmpty())
        return QString();
    // A bare name such as "gimp" is searched for in the executable path; an absolute one is taken
    // as it stands.
    const QString path = QFileInfo(program).isAbsolute() ? program : QStandardPaths::findExecutable(program);
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

// canonicalProgram must not be empty: a program that cannot be found also resolves to an empty
// path and would compare equal.
bool EntryStartsProgram(const TDesktopEntry& entry, const QString& canonicalProgram)
{
    // Only the first argument of Exec is compared, so "env prog" matches env; TryExec is the
    // second chance.
    const QStringList arguments = DesktopExecArguments(entry.Exec);
    if (!arguments.isEmpty() && ProgramPath(arguments.first()) == canonicalProgram)
        return true;
    return !entry.TryExec.isEmpty() && ProgramPath(entry.TryExec) == canonicalProgram;
}

QImage IconImage(const QString& icon)
{
    if (icon.isEmpty())
        return QImage();
    if (QFileInfo(icon).isAbsolute()) {
        QImage image = IconFileBitmap(icon);
        // The longer side becomes 32: a 64 x 32 picture shrinks to 32 x 16.
        return image.isNull()
                   ? image
                   : image.scaled(ExeIconSize, ExeIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Theme icons need the GUI application's icon engines.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QImage();
    const QIcon themed = QIcon::fromTheme(icon);
    return themed.isNull() ? QImage() : themed.pixmap(ExeIconSize, ExeIconSize).toImage();
}

} // namespace ExtWindowHelpersDetail

bool FitWindowToScreen(const QPoint& point, int mode, int width, int height, QPoint& pos,
                       const QSize& desktop, const std::optional<QRect>& mainForm)
{
    if (mode == 0 || point.x() < 0 || point.y() < 0)
        return false;
    QPoint result = mode == 2 ? point - QPoint(width / 2, height / 2) : point;
    // With a 1000 x 800 desktop and no main form, a 200 x 200 window at (900, 700) moves to (800,
    // 595).
    if (result.x() + width > desktop.width())
        result.setX(desktop.width() - width);
    int bottomLimit = desktop.height();
    if (mainForm) {
        const int rightLimit = mainForm->left() + mainForm->width() - 5;
        bottomLimit = mainForm->top() + mainForm->height();
        if (result.x() + width > rightLimit)
            result.setX(rightLimit - width);
    }
    if (result.y() + height > bottomLimit - 5)
        result.setY(bottomLimit - height - 5);
    // Raising to 0 comes last, so a window larger than the limits starts at the edge and sticks
    // out to the right or below.
    pos = QPoint(std::max(result.x(), 0), std::max(result.y(), 0));
    return true;
}

void SetMenuItemCaptionShortCut(QAction& item, const QString& text)
{
    if (text.isEmpty())
        return;
    const qsizetype marker = text.indexOf(u"|s"_s);
    if (marker < 0) {
        item.setText(text);
        item.setShortcut(QKeySequence());
        return;
    }
    // In "Save|sCtrl+S" the marker is at 4, so the caption is "Save" and the shortcut text starts
    // at 6.
    item.setText(text.left(marker));
    item.setShortcut(QKeySequence::fromString(text.mid(marker + 2), QKeySequence::PortableText));
}

void SetMenuItemTextByID(QAction& item, uint16_t textId)
{
    SetMenuItemCaptionShortCut(item, LocalizedString(textId));
}

QChar Ext_LocaleDecimalSeparator()
{
    return UserFormatSettings().DecimalSeparator;
}

QImage IconFileBitmap(const QString& fileName)
{
    if (fileName.isEmpty())
        return QImage();
    QImageReader reader(fileName);
    return reader.read();
}

QImage ExeIconBitmap(const QString& fileName)
{
    if (fileName.isEmpty())
        return QImage();
    const QString program = QFileInfo(fileName).canonicalFilePath();
    if (program.isEmpty())
        return QImage();
    for (const QString& folder : DesktopEntryFolders()) {
        const QFileInfoList files = QDir(folder).entryInfoList({u"*.desktop"_s}, QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            const std::optional<TDesktopEntry> entry = ReadDesktopEntry(file.filePath());
            if (!entry || !ExtWindowHelpersDetail::EntryStartsProgram(*entry, program))
                continue;
            const QImage icon = ExtWindowHelpersDetail::IconImage(entry->Icon);
            // The first matching entry decides; later entries are not tried when its icon fails to
            // load.
            if (icon.isNull())
                return QImage();
            QImage bitmap(ExtWindowHelpersDetail::ExeIconSize, ExtWindowHelpersDetail::ExeIconSize,
                          QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, and an icon smaller than the canvas leaves some
            // of them uncovered.
            bitmap.fill(Qt::transparent);
            QPainter painter(&bitmap);
            painter.drawImage(0, 0, icon);
            return bitmap;
        }
    }
    return QImage();
}
