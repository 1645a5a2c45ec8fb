/*
 * Exports the symbol library behind the bound tree node. AcceptWOMClass keeps that node in
 * SymbolTab, and BtnOKClick uses its SymDesc as the key both to load the library and to find it in
 * the registry. The constructor only builds the controls; their texts come from
 * CreateHintsAndTags, which needs them to exist.
 */
#include "shell/ui/commands/TMeth_ExportCGMSymbols.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "shell/objectmanager/TWOMSY_Symbol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_ExportCGMSymbolsDetail {

constexpr uint16_t TextExport = 4182;
constexpr uint16_t TextExplanation = 4183;
constexpr uint16_t TextComplete = 4184;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextHintOK = 10304;
constexpr uint16_t TextHintCancel = 10305;

// Makes a button with an icon and no text. The parent owns the button; the layout only places it.
TBorlexButton* DialogButton(QWidget* parent, QBoxLayout* layout, const QString& name,
                            QStyle::StandardPixmap picture)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setIcon(BorlexStandardIcon(parent->style(), picture));
    layout->addWidget(button);
    return button;
}

} // namespace TMeth_ExportCGMSymbolsDetail

TMeth_ExportCGMSymbols::TMeth_ExportCGMSymbols(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMeth_ExportCGMSymbolsDetail;
    resize(440, 200);
    auto* layout = new QVBoxLayout(this);
    FLBTitle = new TBorlexLabel(this);
    FLBTitle->setObjectName(u"LBTitle"_s);
    FLBTitle->setStyleSheet(u"font-weight: bold"_s);
    layout->addWidget(FLBTitle);
    FLBExplanation = new TBorlexLabel(this);
    FLBExplanation->setObjectName(u"LBExplanation"_s);
    FLBExplanation->setWordWrap(true);
    layout->addWidget(FLBExplanation);
    layout->addStretch();
    // Created without a parent; addLayout below hands it to the outer layout, which then owns it.
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = DialogButton(this, buttons, u"BtnOK"_s, QStyle::SP_DialogOkButton);
    FBtnOK->setDefault(true);
    FBtnCancel = DialogButton(this, buttons, u"BtnCancel"_s, QStyle::SP_DialogCancelButton);
    layout->addLayout(buttons);
    // The result is dropped here; it serves code that calls BtnOKClick directly.
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Sets only texts, so it can be called again to relabel the window without building anything
// twice.
void TMeth_ExportCGMSymbols::CreateHintsAndTags()
{
    using namespace TMeth_ExportCGMSymbolsDetail;
    setWindowTitle(LocalizedString(TextExport));
    FLBTitle->SetCaption(LocalizedString(TextExport));
    FLBExplanation->SetCaption(LocalizedString(TextExplanation));
    FBtnOK->setText(LocalizedString(TextOK));
    FBtnOK->setToolTip(LocalizedString(TextHintOK));
    FBtnCancel->setText(LocalizedString(TextCancel));
    FBtnCancel->setToolTip(LocalizedString(TextHintCancel));
}

bool TMeth_ExportCGMSymbols::AcceptWOMClass()
{
    // A node of another type sets SymbolTab to null, so no earlier node is left behind; BtnOKClick
    // tests the pointer again.
    SymbolTab = dynamic_cast<TWOMSY_Symbol*>(WOMClass());
    // An empty SymDesc is refused because there would be no key to load a library by.
    return SymbolTab && !SymbolTab->SymDesc.isEmpty();
}

bool TMeth_ExportCGMSymbols::BtnOKClick()
{
    using namespace TMeth_ExportCGMSymbolsDetail;
    TSGN_SymReg* registry = SymbolRegistry();
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Everything needed is checked before the first step, so a failure here has loaded and written
    // nothing.
    if (!SymbolTab || !registry || !config || !config->ConfigSystem())
        return false;
    const QString folder = config->ConfigSystem()->CGMLibFolder();
    try {
        // Loading has to come first: the lookup below searches the registry by the same SymDesc,
        // and only a library found there is exported.
        registry->LoadSymbolLib(SymbolTab->SymDesc, false);
        const TWClass_SymbolLib* library = registry->FindSymbolLib(SymbolTab->SymDesc);
        if (!library)
            return false;
        library->CreateCGM(folder);
    } catch (const std::exception& error) {
        // Caught here because the click handler has no guard of its own, and an exception must not
        // leave a Qt slot. Load and write errors both end here.
        ApplicationShowException(error);
        return false;
    }
    // Reached only when CreateCGM returned without throwing. The message comes before accept(),
    // while the dialog is still open.
    MessageBoxResFmt(TextComplete, {TWVariant(folder)}, TextExport, mtInformation);
    accept();
    return true;
}
