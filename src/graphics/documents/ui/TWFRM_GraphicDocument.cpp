#include "graphics/documents/ui/TWFRM_GraphicDocument.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMGraphicDocumentDetail {

constexpr uint16_t TextDescription = 1724;
constexpr uint16_t TextComment = 2778;
constexpr uint16_t TextPreview = 3577;
constexpr uint16_t TextCreatePreview = 3581;
constexpr uint16_t TextNoPreview = 3578;
constexpr uint16_t TextUseButton = 3604;
constexpr int MaxDescriptionLength = 255;

constexpr uint16_t ChangeDocument = 293;
constexpr uint16_t ChangeDocumentCaptions = 295;

QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace TWFRMGraphicDocumentDetail

TWFRM_Graphic::TWFRM_Graphic(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicDocumentDetail;
    SetDesignSize(320, 420);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto* description = new TBorlexLabel(panel);
    description->setObjectName(u"LBDescription"_s);
    description->SetCaption(LocalizedStringColon(TextDescription));
    layout->addWidget(description);
    FEDDescription = new TBorlexEdit(panel);
    FEDDescription->setObjectName(u"EDDescription"_s);
    FEDDescription->setMaxLength(MaxDescriptionLength);
    SetControlIdent(FEDDescription, TWClass_Graphic::PropDescription);
    layout->addWidget(FEDDescription);
    auto* comment = new TBorlexLabel(panel);
    comment->setObjectName(u"LBComment"_s);
    comment->SetCaption(LocalizedStringColon(TextComment));
    layout->addWidget(comment);
    FMMComment = new TBorlexMemo(panel);
    FMMComment->setObjectName(u"MMComment"_s);
    FMMComment->setFixedHeight(90);
    layout->addWidget(FMMComment);
    auto* preview = new TBorlexLabel(panel);
    preview->setObjectName(u"LBPreview"_s);
    preview->SetCaption(LocalizedStringColon(TextPreview));
    layout->addWidget(preview);
    FPreview = new QLabel(panel);
    FPreview->setObjectName(u"IMPreview"_s);
    FPreview->setFixedSize(230, 195);
    FPreview->setAlignment(Qt::AlignCenter);
    layout->addWidget(FPreview);
    FLBNoPreview = new TBorlexLabel(panel);
    FLBNoPreview->setObjectName(u"LBNoPreview"_s);
    FLBNoPreview->setWordWrap(true);
    FLBNoPreview->SetCaption(LocalizedString(TextNoPreview) + u' ' + LocalizedString(TextUseButton));
    layout->addWidget(FLBNoPreview);
    FBTPreview = new TBorlexButton(panel);
    FBTPreview->setObjectName(u"BTPreview"_s);
    FBTPreview->setText(LocalizedString(TextCreatePreview));
    FBTPreview->setToolTip(LocalizedString(TextCreatePreview));
    if (const TBorlexImageList* images = GlyphImages())
        FBTPreview->setIcon(images->Icon(int(GlyphI_Foto)));
    layout->addWidget(FBTPreview);
    layout->addStretch(1);

    connect(FEDDescription, &QLineEdit::textChanged, this, [this] { DescriptionChanged(); });
    connect(FMMComment, &QPlainTextEdit::textChanged, this, [this] { CommentChanged(); });
    connect(FBTPreview, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { CreatePreview(); }); });
}

TWClass_Graphic* TWFRM_Graphic::Graphic() const
{
    return dynamic_cast<TWClass_Graphic*>(FPropBorlex);
}

void TWFRM_Graphic::SetupEdits()
{
    TWClass_Graphic* graphic = Graphic();
    if (!graphic)
        return;
    FEDDescription->setText(graphic->Description());
    QString comment = graphic->QVConfig() ? graphic->QVConfig()->Comments() : QString();
    comment.replace(u"\r\n"_s, u"\n"_s);
    comment.replace(u'\r', u'\n');
    FMMComment->setPlainText(comment);
    ShowPreview();
}

void TWFRM_Graphic::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDDescription->setText(LocalizedString(TWFRMGraphicDocumentDetail::TextDescription));
    FPreview->hide();
    FLBNoPreview->show();
}

void TWFRM_Graphic::ShowPreview()
{
    TWClass_Graphic* graphic = Graphic();
    const bool stored = graphic && graphic->QView_HasStoredThumbNeeded();
    if (stored) {
        const QImage& thumb = graphic->QView_ThumbNeeded();
        FPreview->setPixmap(QPixmap::fromImage(thumb).scaled(FPreview->size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
    } else {
        FPreview->clear();
    }
    FPreview->setVisible(stored);
    FLBNoPreview->setVisible(!stored);
}

void TWFRM_Graphic::DescriptionChanged()
{
    TWClass_Graphic* graphic = Graphic();
    if (InSetup() || !graphic)
        return;
    graphic->SetDescription(TWFRMGraphicDocumentDetail::WithoutTrailingBlanks(FEDDescription->text()));
    RefreshClassName();
    PropertyChange(TWFRMGraphicDocumentDetail::ChangeDocumentCaptions);
}

void TWFRM_Graphic::CommentChanged()
{
    TWClass_Graphic* graphic = Graphic();
    if (InSetup() || !graphic || !graphic->QVConfig())
        return;
    // Stored as typed, blanks included; the lines as the layout file keeps them.
    QString comment = FMMComment->toPlainText();
    comment.replace(u'\n', u"\r\n"_s);
    graphic->QVConfig()->SetComments(comment);
    PropertyChange(TWFRMGraphicDocumentDetail::ChangeDocument);
}

void TWFRM_Graphic::CreatePreview()
{
    TWClass_Graphic* graphic = Graphic();
    if (!graphic || ShowDisabled())
        return;
    graphic->QView_MakeStoredThumb();
    ShowPreview();
    PropertyChange(TWFRMGraphicDocumentDetail::ChangeDocument);
}
