#include "graphics/documents/ui/TWFRM_GraphicExtConfig.h"

#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMGraphicExtConfigDetail {

constexpr uint16_t TextPortal = 5914;
constexpr uint16_t TextOverview = 8876;
constexpr uint16_t TextSnippets = 1999;
constexpr uint16_t TextParameters = 5912;
constexpr uint16_t ChangeRecalculateAll = 292;
constexpr uint16_t ChangeDocument = 293;
constexpr uint16_t ChangeSnippets = 301;
// The class of a layout list, whose layouts take no snippets.
constexpr char LayoutListClass[] = "TWClass_LayoutList";

bool InLayoutList(const TW_Borlex* object)
{
    for (const TW_Borlex* parent = object ? object->ParentBorlex() : nullptr; parent; parent = parent->ParentBorlex())
        if (parent->ClassType().Name() == QLatin1String(LayoutListClass))
            return true;
    return false;
}

} // namespace TWFRMGraphicExtConfigDetail

TWFRM_GraphicExtConfig::TWFRM_GraphicExtConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicExtConfigDetail;
    AlignClient = true;
    SetDesignSize(320, 260);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    const auto box = [&](const char* name, uint16_t text, uint8_t ident) {
        auto* b = new TBorlexCheckBox(panel);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(LocalizedString(text));
        SetControlIdent(b, ident);
        layout->addWidget(b);
        connect(b, &QCheckBox::toggled, this, [this, b] { SwitchChanged(b); });
        return b;
    };
    FCBPortal = box("CBPortal", TextPortal, TWClass_GraphicExtConfig::PropEnablePortalFunctions);
    FCBOverview = box("CBOverview", TextOverview, TWClass_GraphicExtConfig::PropLayoutOverviewConfiguration);
    FCBSnippets = box("CBSnippets", TextSnippets, TWClass_GraphicExtConfig::PropEnableEmbeddedLayouts);
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBParameters"_s);
    label->SetCaption(LocalizedStringColon(TextParameters));
    layout->addWidget(label);
    FMMParameters = new TBorlexMemo(panel);
    FMMParameters->setObjectName(u"MMParameters"_s);
    SetControlIdent(FMMParameters, TWClass_GraphicExtConfig::PropGraphicExtParameters);
    layout->addWidget(FMMParameters, 1);
    connect(FMMParameters, &QPlainTextEdit::textChanged, this, [this] { ParametersChanged(); });
}

TWClass_GraphicExtConfig* TWFRM_GraphicExtConfig::Config() const
{
    return dynamic_cast<TWClass_GraphicExtConfig*>(FPropBorlex);
}

void TWFRM_GraphicExtConfig::SetupEdits()
{
    const TWClass_GraphicExtConfig* config = Config();
    if (!config)
        return;
    FCBPortal->setChecked(config->EnablePortalFunctions());
    FCBOverview->setChecked(config->LayoutOverviewConfiguration());
    FCBSnippets->setChecked(config->EnableEmbeddedLayouts());
    FCBSnippets->setVisible(!TWFRMGraphicExtConfigDetail::InLayoutList(config));
    QStringList lines;
    if (const auto* list = dynamic_cast<const TWClass_StringList*>(config->GraphicExtParameters()))
        for (qsizetype i = 0; i < list->Count(); ++i)
            lines.append(list->GetString(i));
    FMMParameters->setPlainText(lines.join(u'\n'));
}

void TWFRM_GraphicExtConfig::SwitchChanged(TBorlexCheckBox* box)
{
    using namespace TWFRMGraphicExtConfigDetail;
    TWClass_GraphicExtConfig* config = Config();
    if (InSetup() || !config)
        return;
    uint16_t code = ChangeDocument;
    if (box == FCBPortal) {
        config->SetEnablePortalFunctions(box->isChecked());
        code = ChangeRecalculateAll;
    } else if (box == FCBOverview) {
        config->SetLayoutOverviewConfiguration(box->isChecked());
    } else {
        config->SetEnableEmbeddedLayouts(box->isChecked());
        code = ChangeSnippets;
    }
    // The switched settings appear in or leave the tree.
    config->TreeViewUI_DeleteChildNodes();
    config->TreeViewUI_AddChildNodes();
    PropertyChange(code);
}

void TWFRM_GraphicExtConfig::ParametersChanged()
{
    TWClass_GraphicExtConfig* config = Config();
    auto* list = config ? dynamic_cast<TWClass_StringList*>(config->GraphicExtParameters()) : nullptr;
    if (InSetup() || !list)
        return;
    const QString text = FMMParameters->toPlainText().trimmed();
    list->FreeAll();
    if (!text.isEmpty())
        for (const QString& line : text.split(u'\n'))
            list->AddString(line);
    PropertyChange(TWFRMGraphicExtConfigDetail::ChangeDocument);
}
