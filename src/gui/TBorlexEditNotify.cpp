/*
 * Checks an edit's text as a file or folder name and shows the outcome as a small picture beside
 * the edit. DoChange picks image and hint by CheckMethod, lets the handler alter both, then stores
 * the index and fills the label.
 */
#include "gui/TBorlexEditNotify.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"

#include <QFileInfo>
#include <QLabel>

namespace TBorlexEditNotifyDetail {

constexpr int32_t ImageValid = 364;
constexpr int32_t ImageInvalid = 420;
constexpr uint16_t TextFileMissing = 3692;
constexpr uint16_t TextFolderMissing = 8212;
constexpr uint16_t TextFileExists = 10105;

} // namespace TBorlexEditNotifyDetail

TBorlexEditNotify::TBorlexEditNotify(QWidget* owner) : FOwner(owner)
{
    // The label is a child of the owner's parent, which may delete it first; the QPointer then
    // turns null, and the destructor and both methods allow for that.
    FValidationImage = new QLabel(owner->parentWidget());
    FValidationImage->setFixedSize(16, 16);
    FValidationImage->setAttribute(Qt::WA_TranslucentBackground);
    // Without a parent, show would open the label as a window of its own.
    if (owner->parentWidget())
        FValidationImage->show();
    DoResize();
}

TBorlexEditNotify::~TBorlexEditNotify()
{
    delete FValidationImage.data();
}

void TBorlexEditNotify::DoChange(const QString& text)
{
    using namespace TBorlexEditNotifyDetail;
    int32_t imageIndex = -1;
    QString hint;
    switch (CheckMethod) {
    case scm_FileName:
        if (!text.isEmpty()) {
            if (QFileInfo(text).isFile()) {
                imageIndex = ImageValid;
            } else {
                imageIndex = ImageInvalid;
                hint = LocalizedStringFmt(TextFileMissing, {TWVariant(text)});
            }
        }
        break;
    case scm_FolderName:
        if (QFileInfo(text).isDir()) {
            imageIndex = ImageValid;
        } else {
            imageIndex = ImageInvalid;
            hint = LocalizedStringFmt(TextFolderMissing, {TWVariant(text)});
        }
        break;
    case scm_FileNameNotExists:
        if (!text.isEmpty()) {
            if (QFileInfo(text).isFile()) {
                imageIndex = ImageInvalid;
                hint = LocalizedStringFmt(TextFileExists, {TWVariant(text)});
            } else {
                imageIndex = ImageValid;
            }
        }
        break;
    case scm_None:
        break;
    }
    // The handler runs before the index is stored, so ImageIndex and the label reflect its
    // changes. Under scm_None it starts from -1 and an empty hint and can do the whole check
    // itself.
    if (OnRefreshValidationImage)
        OnRefreshValidationImage(FOwner, text, imageIndex, hint);
    FImageIndex = imageIndex;
    if (!FValidationImage)
        return;
    FValidationImage->setToolTip(hint);
    const TBorlexImageList* images = PropImages();
    // Index -1 gives an empty pixmap, which clears the previous picture.
    FValidationImage->setPixmap(images && imageIndex >= 0 ? images->Pixmap(imageIndex) : QPixmap());
    FValidationImage->update();
}

void TBorlexEditNotify::DoResize()
{
    // An owner at 10, 20 and 100 wide puts the image at 115, 22.
    if (FValidationImage)
        FValidationImage->move(FOwner->x() + FOwner->width() + 5, FOwner->y() + 2);
}
