/*
 * Provides a page with a caption and a source text editor, and two variants of it for HTML and
 * JavaScript. The base class builds the controls and handles loading and editing, while the
 * variants supply Text and SetText to reach the property of their own object. SetupEdits loads the
 * editor through Text, and each edit by the user goes back through SetText and is then announced
 * with PropertyChange.
 */
#include "gis/ui/frames/TWFRM_WebMap_Texts.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_WebMap_MapScript.h"
#include "gis/map/TW_WebMap_MasterPage.h"
#include "gui/TBorlexHTMLEdit.h"
#include "gui/TBorlexJavaScriptEdit.h"
#include "gui/TBorlexLabel.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_WebMap_TextsDetail {

constexpr uint16_t TextHTML = 4206;         // "HTML-text"
constexpr uint16_t TextJavaScript = 10125;  // "Javascript for map"
constexpr uint16_t ChangeTemplate = 331;

} // namespace TWFRM_WebMap_TextsDetail

TWFRM_WebMap_Text::TWFRM_WebMap_Text(QWidget* owner, uint16_t captionText, const QString& captionName,
                                     TLanguage language)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 300);
    AlignClient = true;
    ClientAlignFramePanel();
    auto* layout = new QVBoxLayout(FindFramePanel());
    layout->setContentsMargins(4, 4, 4, 4);
    FCaption = new TBorlexLabel(FindFramePanel());
    FCaption->setObjectName(captionName);
    FCaption->setText(LocalizedStringColon(captionText));
    layout->addWidget(FCaption);
    // The language decides only the class of the editor; from here on both are handled alike. The
    // text itself is not loaded here, because Text belongs to the derived class, which is not yet
    // constructed.
    if (language == wml_JavaScript)
        FMemo = new TBorlexJavaScriptEdit(FindFramePanel());
    else
        FMemo = new TBorlexHTMLEdit(FindFramePanel());
    FMemo->setObjectName(u"Memo"_s);
    FMemo->setToolTip(LocalizedString(captionText));
    FCaption->setBuddy(FMemo);
    // Both texts are property 1 of their part.
    SetControlIdent(FMemo, 1);
    layout->addWidget(FMemo, 1);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        ApplicationRunGuarded([this] {
            // Loading the memo also emits textChanged, so without this check showing a text would
            // count as a change. An actual edit stores the whole text each time, not just the part
            // that changed.
            if (InSetup() || !GetPropertyClassObject())
                return;
            SetText(FMemo->toPlainText());
            PropertyChange(TWFRM_WebMap_TextsDetail::ChangeTemplate);
        });
    });
}

void TWFRM_WebMap_Text::SetupEdits()
{
    const TSetupGuard guard(this);
    FMemo->setPlainText(Text());
}

TWFRM_WebMap_MasterPage::TWFRM_WebMap_MasterPage(QWidget* owner)
    : TWFRM_WebMap_Text(owner, TWFRM_WebMap_TextsDetail::TextHTML, u"LB_HTML"_s, wml_HTML)
{
}

QString TWFRM_WebMap_MasterPage::Text() const
{
    const auto* page = dynamic_cast<const TWClass_WebMap_MasterPage*>(GetPropertyClassObject());
    // Without a matching object the text is empty, so SetupEdits clears the memo instead of
    // leaving the text of the previous object.
    return page ? page->HTML() : QString();
}

void TWFRM_WebMap_MasterPage::SetText(const QString& text)
{
    if (auto* page = dynamic_cast<TWClass_WebMap_MasterPage*>(GetPropertyClassObject()))
        page->SetHTML(text);
}

TWFRM_WebMap_MapScript::TWFRM_WebMap_MapScript(QWidget* owner)
    : TWFRM_WebMap_Text(owner, TWFRM_WebMap_TextsDetail::TextJavaScript, u"LB_MemoCaption"_s, wml_JavaScript)
{
}

QString TWFRM_WebMap_MapScript::Text() const
{
    const auto* script = dynamic_cast<const TWClass_WebMap_MapScript*>(GetPropertyClassObject());
    return script ? script->JavaScript() : QString();
}

void TWFRM_WebMap_MapScript::SetText(const QString& text)
{
    // The cast fails for no object as well as for one of another class, and the text is then not
    // stored anywhere.
    if (auto* script = dynamic_cast<TWClass_WebMap_MapScript*>(GetPropertyClassObject()))
        script->SetJavaScript(text);
}
