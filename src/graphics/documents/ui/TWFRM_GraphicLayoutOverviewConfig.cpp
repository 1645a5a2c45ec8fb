/*
 * Shows a condition text in a memo and writes edits back to the bound configuration as they
 * happen. SetupEdits loads the memo, ConditionChanged stores it and reports the change, and the
 * button runs BuildCondition, which puts the macro editor's result into the memo so that it takes
 * the same storing path. The memo works with plain newlines while the configuration gets carriage
 * return and newline pairs, so both directions convert.
 */
#include "graphics/documents/ui/TWFRM_GraphicLayoutOverviewConfig.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/portal/TW_GraphicLayoutOverviewConfig.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMGraphicLayoutOverviewConfigDetail {

constexpr uint16_t TextCondition = 1948;
constexpr uint16_t TextBuild = 3138;
constexpr uint16_t TextMacro = 1941;
constexpr uint16_t ChangeDocument = 293;

} // namespace TWFRMGraphicLayoutOverviewConfigDetail

TWFRM_GraphicLayoutOverviewConfig::TWFRM_GraphicLayoutOverviewConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicLayoutOverviewConfigDetail;
    SetDesignSize(300, 170);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBCondition"_s);
    label->SetCaption(LocalizedStringColon(TextCondition));
    layout->addWidget(label);
    FMMCondition = new TBorlexMemo(panel);
    FMMCondition->setObjectName(u"MMCondition"_s);
    FMMCondition->setFixedHeight(100);
    // The same property number goes to the macro editor in BuildCondition, so the memo and the
    // editor refer to one property.
    SetControlIdent(FMMCondition, TWClass_GraphicLayoutOverviewConfig::PropObjectCondition);
    layout->addWidget(FMMCondition);
    FBTBuild = new TBorlexButton(panel);
    FBTBuild->setObjectName(u"BTBuild"_s);
    FBTBuild->setText(LocalizedStringEllipsis(TextBuild));
    FBTBuild->setToolTip(LocalizedString(TextBuild));
    // Without an image list the button keeps its text and has no icon.
    if (const TBorlexImageList* images = GlyphImages())
        FBTBuild->setIcon(images->Icon(int(GlyphI_Hammer)));
    layout->addWidget(FBTBuild, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // textChanged also fires when code sets the text, which is why ConditionChanged has to test
    // InSetup() itself.
    connect(FMMCondition, &QPlainTextEdit::textChanged, this, [this] { ConditionChanged(); });
    connect(FBTBuild, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            BuildCondition();
    });
}

TWClass_GraphicLayoutOverviewConfig* TWFRM_GraphicLayoutOverviewConfig::Config() const
{
    // Null when nothing is bound or the object is of another class; the callers test for it.
    return dynamic_cast<TWClass_GraphicLayoutOverviewConfig*>(FPropBorlex);
}

void TWFRM_GraphicLayoutOverviewConfig::SetupEdits()
{
    TWClass_GraphicLayoutOverviewConfig* config = Config();
    QString condition = config ? config->ObjectCondition() : QString();
    // A stored "a\r\nb" is shown as "a\nb"; ConditionChanged turns it back.
    condition.replace(u"\r\n"_s, u"\n"_s);
    FMMCondition->setPlainText(condition);
    FMMCondition->setReadOnly(!config || ShowDisabled());
    FBTBuild->setEnabled(config && !ShowDisabled());
}

void TWFRM_GraphicLayoutOverviewConfig::ConditionChanged()
{
    TWClass_GraphicLayoutOverviewConfig* config = Config();
    // Text loaded during setup must not be written back or reported as a change.
    if (InSetup() || !config || ShowDisabled())
        return;
    // The lines as the layout file keeps them.
    QString condition = FMMCondition->toPlainText().trimmed();
    // Blanks and line breaks at both ends are already gone here, so "a\nb\n" is stored as
    // "a\r\nb".
    condition.replace(u'\n', u"\r\n"_s);
    config->SetObjectCondition(condition);
    PropertyChange(TWFRMGraphicLayoutOverviewConfigDetail::ChangeDocument);
}

void TWFRM_GraphicLayoutOverviewConfig::BuildCondition()
{
    using namespace TWFRMGraphicLayoutOverviewConfigDetail;
    TWClass_GraphicLayoutOverviewConfig* config = Config();
    // This method is public and can be called without the button, so it repeats the test that
    // disables the button in SetupEdits.
    if (!config || ShowDisabled())
        return;
    // The editor works on this copy; if it is cancelled, memo and configuration stay as they were.
    QString macro = config->ObjectCondition();
    if (EditMacroText(config, TWClass_GraphicLayoutOverviewConfig::PropObjectCondition, LocalizedString(TextMacro),
                      GetCenterPos(), macro, tedmt_makro))
        // Stored through the memo's own change.
        FMMCondition->setPlainText(QString(macro).replace(u"\r\n"_s, u"\n"_s));
}
