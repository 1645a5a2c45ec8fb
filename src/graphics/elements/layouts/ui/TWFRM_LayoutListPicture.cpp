/*
 * Edits the name of one picture of a layout list and shows a preview of it. SetupEdits fills the
 * field from the edited object; when editing ends, NameChanged stores the new name or refuses one
 * that is taken. The preview box is a plain widget whose paint events arrive in eventFilter, which
 * draws the image that PreviewImage renders at the current size of the box.
 */
#include "graphics/elements/layouts/ui/TWFRM_LayoutListPicture.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace TWFRM_LayoutListPictureDetail {

constexpr uint16_t TextName = 2051;
constexpr uint16_t TextDuplicateNames = 5646;

QString WithoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    // The test end > 0 keeps at() in range and lets a text made up of blanks shrink to an empty
    // one.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// Another picture of the same list already has the name, ignoring case.
bool NameTaken(const TWClass_LayoutListPicture& picture, const QString& name)
{
    const TW_Borlex* pictures = picture.ParentBorlex();
    if (!pictures)
        return false;
    for (qsizetype i = 0; i < pictures->Count(); ++i) {
        // Entries of another type are skipped, and the comparison of pointers leaves out the
        // picture itself. Changing only the case of its own name, "logo" to "Logo", is therefore
        // allowed.
        const auto* other = dynamic_cast<const TWClass_LayoutListPicture*>(pictures->CollectionItemClass(i));
        if (other && other != &picture && other->PictureName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace TWFRM_LayoutListPictureDetail

TWFRM_LayoutListPicture::TWFRM_LayoutListPicture(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_LayoutListPictureDetail;
    SetDesignSize(300, 260);
    QWidget* panel = FindFramePanel();
    FLBName = new TBorlexLabel(panel);
    FLBName->setObjectName(u"LBName"_s);
    FLBName->SetCaption(LocalizedString(TextName) + u':');
    FLBName->move(8, 8);
    FLBName->adjustSize();
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 26, 284, 22);
    FAMon = new QWidget(panel);
    FAMon->setObjectName(u"AMon"_s);
    FAMon->setGeometry(8, 56, 284, 196);
    FAMon->installEventFilter(this);
    // editingFinished comes with Enter or when the field loses the focus, so a half-typed name is
    // not checked against the other pictures.
    connect(FEDName, &QLineEdit::editingFinished, this, [this] { NameChanged(); });
}

void TWFRM_LayoutListPicture::SetupEdits()
{
    if (auto* picture = dynamic_cast<TWClass_LayoutListPicture*>(FPropBorlex))
        FEDName->setText(picture->PictureName());
    // Requested even when there is no picture, so that the box does not keep showing the previous
    // one.
    FAMon->update();
}

void TWFRM_LayoutListPicture::NameChanged()
{
    using namespace TWFRM_LayoutListPictureDetail;
    auto* picture = dynamic_cast<TWClass_LayoutListPicture*>(FPropBorlex);
    if (InSetup() || !picture)
        return;
    const QString name = WithoutTrailingBlanks(FEDName->text());
    // This comparison respects case, so a change of case alone counts as a new name, while leaving
    // the field untouched reports nothing.
    if (name == picture->PictureName())
        return;
    // Layouts find their picture by its name ignoring case: a second picture of that name could
    // never be found.
    if (NameTaken(*picture, name)) {
        // The stored name returns to the field before the refusal is shown. Should the refusal end
        // the editing once more, the guard makes that nested NameChanged return at once.
        const TSetupGuard guard(this);
        FEDName->setText(picture->PictureName());
        RefuseEditValueAt(FEDName, LocalizedString(TextDuplicateNames));
        return;
    }
    picture->SetPictureName(name);
    picture->TreeViewUI_RefreshNodeName();
    PropertyChange(0);
}

QImage TWFRM_LayoutListPicture::PreviewImage() const
{
    QImage image(FAMon->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    auto* entry = dynamic_cast<TWClass_LayoutListPicture*>(FPropBorlex);
    TWClass_Picture* picture = entry ? entry->Picture() : nullptr;
    // Without a picture the result is the plain white image. A box with no width or height gives a
    // null image, which cannot be painted on.
    if (!picture || image.isNull())
        return image;
    QPainter painter(&image);
    {
        // The inner block ends the device context before painter.end(), since it draws through
        // that painter.
        TWO_DeviceContext dc(&painter);
        const TWO_System world = TWO_System::CreatePage(image.width(), image.height());
        const TWL_DrawOptions options;
        // The preview fits the picture centred; the stored option stays as it is.
        TWClass_PictureDrawOptions* drawOptions = picture->PictureDrawOptions();
        // The option belongs to the picture itself, so its value is kept and put back both after
        // drawing and when drawing throws. Otherwise merely showing the preview could change the
        // picture's settings.
        const bool keepAspect = drawOptions->KeepAspect();
        drawOptions->SetKeepAspect(true);
        try {
            picture->PreparePicture();
            picture->WorldDrawDC(world, dc, options, TWRect{0, 0, image.width(), image.height()});
        } catch (...) {
            drawOptions->SetKeepAspect(keepAspect);
            throw;
        }
        drawOptions->SetKeepAspect(keepAspect);
    }
    painter.end();
    return image;
}

bool TWFRM_LayoutListPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FAMon && event->type() == QEvent::Paint) {
        // A picture that cannot be drawn (a broken file) leaves the box white: the paint goes on.
        QImage preview;
        try {
            preview = PreviewImage();
        } catch (const EBorlexError&) {
            preview = QImage(FAMon->size(), QImage::Format_RGB32);
            preview.fill(Qt::white);
        }
        QPainter painter(FAMon);
        painter.drawImage(0, 0, preview);
        // Returning true ends the handling of this event, so the box's own paint handler does not
        // run after it.
        return true;
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}
