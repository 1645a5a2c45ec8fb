/*
 * Shows a graphic's stored preview beside a new one and then either stores the new one or undoes
 * it. The constructor creates the new thumbnail in the graphic itself, so the graphic is already
 * changed while the dialog is open, and FOldThumb holds what is needed to go back. The accept and
 * reject overrides settle the outcome, and the destructor does so if neither ran. FFinished keeps
 * a later path from settling it again.
 */
#include "graphicswindow/ui/dialogs/TDlg_GRF_MakeThumb.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/ui/dialogs/QVDialogButtons.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgGRFMakeThumbDetail {

constexpr uint16_t TextCreatePreview = 3581;
constexpr uint16_t TextExistingPreview = 3602;
constexpr uint16_t TextNoPreview = 3578;
constexpr uint16_t TextNewPreview = 3603;
constexpr uint16_t TextApply = 1750;
constexpr uint16_t HintApply = 10765;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t HintCancel = 10766;
// Room for a thumbnail of 230 x 195 and its margins.
constexpr int PreviewWidth = 240;
constexpr int PreviewHeight = 205;

QLabel* PreviewLabel(QGroupBox* group, const QString& name)
{
    auto* layout = new QVBoxLayout(group);
    auto* label = new QLabel(group);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // The label may hold the hint text instead of a picture; wrapping and the minimum size keep
    // its box as roomy as one with a thumbnail.
    label->setWordWrap(true);
    label->setMinimumSize(PreviewWidth, PreviewHeight);
    layout->addWidget(label);
    return label;
}

} // namespace TDlgGRFMakeThumbDetail

TDlg_GRF_MakeThumb::TDlg_GRF_MakeThumb(TWClass_Graphic& graphic, QWidget* parent)
    : TBorlexDlgForm(parent), FGraphic(graphic)
{
    using namespace TDlgGRFMakeThumbDetail;
    setObjectName(u"TDlg_GRF_MakeThumb"_s);
    setWindowTitle(LocalizedString(TextCreatePreview));
    auto* layout = new QVBoxLayout(this);
    auto* pictures = new QHBoxLayout;
    auto* existing = new QGroupBox(LocalizedString(TextExistingPreview), this);
    existing->setObjectName(u"GBExisting"_s);
    LBExisting = PreviewLabel(existing, u"LBExisting"_s);
    auto* fresh = new QGroupBox(LocalizedString(TextNewPreview), this);
    fresh->setObjectName(u"GBNew"_s);
    LBNew = PreviewLabel(fresh, u"LBNew"_s);
    pictures->addWidget(existing);
    pictures->addWidget(fresh);
    layout->addLayout(pictures);

    const QImage stored = graphic.QView_StoredThumb();
    if (stored.isNull())
        LBExisting->setText(LocalizedString(TextNoPreview));
    else
        LBExisting->setPixmap(QPixmap::fromImage(stored));
    // Kept as an image of its own, not as the pointer, and taken before QView_CreateThumb.
    // Afterwards ThumbBitmap gives the new picture, and Cancel would have nothing old to put back.
    if (const QImage* current = graphic.ThumbBitmap())
        FOldThumb = *current;
    graphic.QView_CreateThumb();
    if (const QImage* created = graphic.ThumbBitmap())
        LBNew->setPixmap(QPixmap::fromImage(*created));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtApply = QVDialogButton(this, u"BtApply"_s, TextApply, HintApply, QStyle::SP_DialogApplyButton);
    BtApply->setDefault(true);
    BtCancel = QVDialogButton(this, u"BtCancel"_s, TextCancel, HintCancel, QStyle::SP_DialogCancelButton);
    buttons->addWidget(BtApply);
    buttons->addWidget(BtCancel);
    layout->addLayout(buttons);
    // Both slots are virtual, so these connections reach the overrides below, which store or
    // restore before closing.
    connect(BtApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The graphic is held by reference and may still be used here, so it must outlive the dialog.
TDlg_GRF_MakeThumb::~TDlg_GRF_MakeThumb()
{
    // A dialog that ends without an answer leaves the thumbnail as it found it.
    if (!FFinished)
        FGraphic.QView_RestoreThumb(FOldThumb ? &*FOldThumb : nullptr);
}

void TDlg_GRF_MakeThumb::accept()
{
    if (!FFinished) {
        // Set before storing, so that after a failure the destructor does not restore a second
        // time.
        FFinished = true;
        try {
            FGraphic.QView_MakeStoredThumb();
        } catch (...) {
            // When storing fails, the old thumbnail comes back, the dialog closes as rejected and
            // the exception goes on to the caller. The base class's reject is named directly
            // because the restoring is already done.
            FGraphic.QView_RestoreThumb(FOldThumb ? &*FOldThumb : nullptr);
            TBorlexDlgForm::reject();
            throw;
        }
    }
    TBorlexDlgForm::accept();
}

// QDialog also calls reject for Escape and for closing the window, so these undo the new thumbnail
// just as the button does.
void TDlg_GRF_MakeThumb::reject()
{
    if (!FFinished) {
        FFinished = true;
        // A null pointer stands for a graphic that had no thumbnail before.
        FGraphic.QView_RestoreThumb(FOldThumb ? &*FOldThumb : nullptr);
    }
    TBorlexDlgForm::reject();
}

bool TDlg_GRF_MakeThumb::Execute(TWClass_Graphic& graphic, const QPoint& point, QWidget* parent)
{
    std::unique_ptr<TDlg_GRF_MakeThumb> dialog(
        CreateBorlexForm<TDlg_GRF_MakeThumb>(graphic, parent ? parent : QApplication::activeWindow()));
    // The size must be settled before the move, because centring on the point depends on it.
    dialog->adjustSize();
    dialog->MoveToPosition(point, ewpt_Center);
    return dialog->exec() == QDialog::Accepted;
}
