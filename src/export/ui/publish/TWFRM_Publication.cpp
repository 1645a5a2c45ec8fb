/*
 * Connects the name, symbol and hint controls of the page with a TWClass_Publication. The
 * constructor builds the controls and their handlers; a handler writes its edit straight to the
 * object and then calls PropertyChange(0), so there is no separate save step. SetupEdits goes the
 * other way and fills the controls from the object under a TSetupGuard, and the text handlers
 * leave at once while InSetup() holds. Publication() fetches the object anew for each action, so a
 * frame without a publication ignores edits.
 */
#include "export/ui/publish/TWFRM_Publication.h"

#include "commands/TW_MessageDialogs.h"
#include "export/publications/TW_Publication.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "schema/ui/SchemaFrameHooks.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationDetail {

constexpr uint16_t PublicationTextMethodName = 7457;
constexpr uint16_t PublicationTextMethodSymbol = 2255;
constexpr uint16_t PublicationTextLoadSymbol = 2256;
constexpr uint16_t PublicationTextDeleteSymbol = 2276;
constexpr uint16_t PublicationTextWrongSize = 2271;
constexpr uint16_t PublicationTextPNGFilter = 4908;
constexpr uint16_t PublicationTextHint = 5293;
constexpr uint16_t PublicationTextTranslations = 1880;
constexpr uint16_t PublicationTextFileNotOpened = 2816;
// Entry of the MethodImagesMasked() list that ShowIcon() falls back to when the publication has no
// icon of its own.
constexpr int32_t PublicationImagePublication = 150;
constexpr int PublicationFrameWidth = 440;

} // namespace TWFRM_PublicationDetail

using namespace TWFRM_PublicationDetail;

TWFRM_Publication::TWFRM_Publication(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(PublicationFrameWidth, 300);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBMethodName"_s, LocalizedStringColon(PublicationTextMethodName), 8, 8);
    FEditName = new TBorlexButtonEdit(panel);
    FEditName->setObjectName(u"EditMethodName"_s);
    // The width leaves a margin of 8 on both sides: 440 - 16 = 424, from x = 8 to 432.
    FEditName->setGeometry(8, 26, PublicationFrameWidth - 16, 22);
    FEditName->SetButtonHint(LocalizedString(PublicationTextTranslations));
    FEditName->setToolTip(LocalizedString(PublicationTextMethodName));
    // textEdited reports typing only, not setText(). The name is stored trimmed, but this handler
    // does not rewrite the field: after "Map " the object has "Map" while the blank stays in the
    // field, so the next word can follow.
    connect(FEditName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (InSetup())
            return;
        ApplicationRunGuarded([this, text] {
            if (TWClass_Publication* publication = Publication()) {
                publication->WOMNameLocalizeStrings()->SetString(UserLanguage(), text.trimmed());
                RefreshClassName();
                PropertyChange(0);
            }
        });
    });
    FEditName->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] {
            TWClass_Publication* publication = Publication();
            if (!publication)
                return;
            // Screen position for the dialog, just under the field: with a height of 22 it is the
            // point (5, 27) relative to the field's top left corner.
            const QPoint at = FEditName->mapToGlobal(QPoint(5, FEditName->height() + 5));
            if (ExecuteLocalizeStringsDialog(publication->WOMNameLocalizeStrings(),
                                             LocalizedStringColon(PublicationTextMethodName), at)) {
                // The dialog works on the same strings that the field shows, so after a confirmed
                // change the field has to be read again before the class name is refreshed.
                SetupEdits();
                RefreshClassName();
                PropertyChange(0);
            }
        });
    };

    TBorlexLabel::Place(panel, u"LBMethodSymbol"_s, LocalizedStringColon(PublicationTextMethodSymbol), 8, 60);
    FImageIcon = new TBorlexImage(panel);
    FImageIcon->setObjectName(u"ImageMethodSymbol"_s);
    FImageIcon->setGeometry(8, 80, 52, 52);
    FImageIcon->setToolTip(LocalizedString(PublicationTextMethodSymbol));
    FButtonLoadIcon = new TBorlexButton(panel);
    FButtonLoadIcon->setObjectName(u"ButtonLoadSymbol"_s);
    FButtonLoadIcon->SetCaptionAndGlyph(PublicationTextLoadSymbol, GlyphI_Import);
    FButtonLoadIcon->setGeometry(72, 80, 160, 25);
    FButtonDeleteIcon = new TBorlexButton(panel);
    FButtonDeleteIcon->setObjectName(u"ButtonDeleteSymbol"_s);
    FButtonDeleteIcon->SetCaptionAndGlyph(PublicationTextDeleteSymbol, GlyphI_Delete);
    FButtonDeleteIcon->setGeometry(72, 108, 160, 25);
    connect(FButtonLoadIcon, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { LoadIconClick(); }); });
    connect(FButtonDeleteIcon, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (TWClass_Publication* publication = Publication()) {
                // With the own icon cleared, ShowIcon() puts the standard picture in its place.
                publication->MethodIconImageClear();
                ShowIcon();
                PropertyChange(0);
            }
        });
    });

    TBorlexLabel::Place(panel, u"LBHintText"_s, LocalizedStringColon(PublicationTextHint), 8, 146);
    FMemoHint = new TBorlexMemo(panel);
    FMemoHint->setObjectName(u"MemoHintText"_s);
    FMemoHint->setGeometry(8, 164, PublicationFrameWidth - 16, 96);
    FMemoHint->setToolTip(LocalizedString(PublicationTextHint));
    // Unlike textEdited, textChanged also fires on setPlainText(). Without the InSetup() check,
    // merely filling the page would write the hint back and report a change.
    connect(FMemoHint, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_Publication* publication = Publication()) {
                publication->MethodHintLocalizeStrings()->SetString(
                    UserLanguage(), Ext_TrimRightBlanks(FMemoHint->toPlainText()));
                PropertyChange(0);
            }
        });
    });
    FButtonHintTranslations = new TBorlexButton(panel);
    FButtonHintTranslations->setObjectName(u"ButtonHintTranslations"_s);
    FButtonHintTranslations->SetCaptionAndGlyph(PublicationTextTranslations, GlyphI_Stift);
    // Right-aligned with the memo above: 440 - 168 = 272, and 272 + 160 ends at 432, the memo's
    // right edge.
    FButtonHintTranslations->setGeometry(PublicationFrameWidth - 168, 266, 160, 25);
    connect(FButtonHintTranslations, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            TWClass_Publication* publication = Publication();
            if (!publication)
                return;
            const QPoint at =
                FButtonHintTranslations->mapToGlobal(QPoint(0, FButtonHintTranslations->height()));
            if (ExecuteLocalizeStringsDialog(publication->MethodHintLocalizeStrings(),
                                             LocalizedString(PublicationTextHint), at)) {
                // SetupEdits() sets the memo text under its guard, so the memo's handler stays
                // quiet and the change is reported once, by the call below.
                SetupEdits();
                PropertyChange(0);
            }
        });
    });
}

TWClass_Publication* TWFRM_Publication::Publication() const
{
    // Gives null both when the frame has no object and when the object is of another class, so
    // callers must test the result before using it.
    return dynamic_cast<TWClass_Publication*>(GetPropertyClassObject());
}

void TWFRM_Publication::SetupEdits()
{
    // The guard lasts to the end of the method and has to stand before setPlainText(), which fires
    // the memo's handler.
    TSetupGuard guard(this);
    const TWClass_Publication* publication = Publication();
    if (!publication)
        return;
    FEditName->setText(publication->WOMNameLocalizeStrings()->GetUIString(UserLanguage()));
    FMemoHint->setPlainText(publication->MethodHint());
    ShowIcon();
}

void TWFRM_Publication::ShowIcon()
{
    const TWClass_Publication* publication = Publication();
    // Three cases in order: the publication's own icon, else the standard picture from the image
    // list, else an empty image when there is no list. A missing publication is treated like one
    // without an icon.
    const QImage icon = publication ? publication->GetMethodIconImage() : QImage();
    if (!icon.isNull()) {
        FImageIcon->setPixmap(QPixmap::fromImage(icon));
        return;
    }
    if (const TBorlexImageList* images = MethodImagesMasked())
        FImageIcon->SetImageFromImageList(*images, PublicationImagePublication);
    else
        FImageIcon->clear();
}

void TWFRM_Publication::LoadIconClick()
{
    QString fileName;
    if (ExecuteOpenFileDialog(LocalizedString(PublicationTextPNGFilter), fileName) && !fileName.isEmpty())
        LoadIconFile(fileName);
}

void TWFRM_Publication::LoadIconFile(const QString& fileName)
{
    TWClass_Publication* publication = Publication();
    if (!publication)
        return;
    QFile file(fileName);
    // A file that cannot be opened ends in an exception naming it. The button's path runs inside
    // ApplicationRunGuarded; a direct caller of this public method gets the exception itself.
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(PublicationTextFileNotOpened, {fileName});
    // The publication itself judges the image data. On refusal the method returns before
    // ShowIcon() and PropertyChange(0), so the old symbol stays on show and no change is reported.
    if (!publication->SetMethodIconPNG(file.readAll(), fileName)) {
        MessageBoxRes(PublicationTextWrongSize, PublicationTextLoadSymbol, mtWarning);
        return;
    }
    ShowIcon();
    PropertyChange(0);
}
