/*
 * Shows the calculation protocol of a graphic element in a read-only memo and writes it to a text
 * file on request. SetupEdits fetches the protocol through the inherited FPropBorlex. SaveProtocol
 * takes its text from the memo and not from the element, so the file holds what was last shown.
 */
#include "graphics/elements/base/ui/TWFRM_HintProtokoll.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TSafeFileWriter.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;

namespace TWFRMHintProtokollDetail {

constexpr uint16_t TextProtocol = 6634;
constexpr uint16_t TextSave = 2428;
constexpr uint16_t TextLogFileFilter = 3736;

} // namespace TWFRMHintProtokollDetail

TWFRM_HintProtokoll::TWFRM_HintProtokoll(QWidget* owner) : TWFRM_HintEigenschaften(owner)
{
    using namespace TWFRMHintProtokollDetail;
    SetDesignSize(430, 260);
    QWidget* panel = FindFramePanel();
    FLBProtocol = new TBorlexLabel(panel);
    FLBProtocol->setObjectName(u"LBProtocol"_s);
    FLBProtocol->SetCaption(LocalizedStringColon(TextProtocol));
    FLBProtocol->move(8, 50);
    FMemoProtocol = new TBorlexMemo(panel);
    FMemoProtocol->setObjectName(u"MemoProtocol"_s);
    FMemoProtocol->setReadOnly(true);
    // Without wrapping, one protocol line stays one row on screen, and the permanent scroll bars
    // give access to long rows.
    FMemoProtocol->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMemoProtocol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemoProtocol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemoProtocol->setGeometry(8, 68, 414, 150);
    FBTSave = new TBorlexButton(panel);
    FBTSave->setObjectName(u"BTSave"_s);
    FBTSave->setText(LocalizedString(TextSave) + u"..."_s);
    FBTSave->setToolTip(LocalizedString(TextSave));
    // Without an image list the button keeps its caption and goes without an icon.
    if (const TBorlexImageList* images = GlyphImages())
        FBTSave->setIcon(images->Icon(int(GlyphI_Save)));
    FBTSave->setGeometry(8, 226, 140, 26);
    // The click runs SaveProtocol inside ApplicationRunGuarded; a direct call of the public method
    // goes without that wrapper.
    connect(FBTSave, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { SaveProtocol(); }); });
}

void TWFRM_HintProtokoll::SetupEdits()
{
    const auto* element =
        FPropBorlex ? dynamic_cast<const TWClass_GraphicElementar*>(FPropBorlex->GetParentGraphicElementar()) : nullptr;
    FMemoProtocol->setPlainText(element ? element->GetProtokoll() : QString());
}

void TWFRM_HintProtokoll::SaveProtocol()
{
    QString fileName;
    const bool chosen = ExecuteSaveFileDialog(LocalizedString(TWFRMHintProtokollDetail::TextLogFileFilter), fileName);
    if (chosen && !fileName.isEmpty()) {
        QByteArray bytes;
        const QString text = FMemoProtocol->toPlainText();
        // Splitting an empty text would still give one empty line and so a file with a single line
        // break; with this test the file gets zero bytes.
        if (!text.isEmpty()) {
            for (const QString& line : text.split(u'\n'))
                bytes += line.toUtf8() + '\n';
        }
        TSafeFileWriter::WriteFile(fileName, bytes);
    }
    SetFocusToTreeView();
}
