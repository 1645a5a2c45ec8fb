#include "geotechnics/ui/TGrainConfigurationImport.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/grainsize/editors/TGrainConfigEditor.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTextButton.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace GrainConfigurationImportDetail {

constexpr uint16_t TextCaption = 5775;
constexpr uint16_t TextImport = 2303;
constexpr uint16_t TextExplanation = 11720;
constexpr uint16_t TextNoFile = 5437;
constexpr uint16_t TextFilter = 5381;
constexpr uint16_t TextInvalidFile = 5455;
constexpr uint16_t TextDone = 1043;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextClose = 1659;
constexpr uint16_t TextHelp = 2684;
constexpr uint16_t HintOK = 11721;
constexpr uint16_t HintClose = 11722;
constexpr uint16_t HintChoose = 11723;
constexpr uint16_t HintHelp = 10303;
constexpr int CommandImage = 38;

} // namespace GrainConfigurationImportDetail

TGrainConfigurationImport::TGrainConfigurationImport(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace GrainConfigurationImportDetail;
    resize(520, 260);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    FMethodIcon = new TBorlexImage(this);
    FMethodIcon->setObjectName(u"MethodIcon"_s);
    if (TBorlexImageList* images = MethodImages())
        FMethodIcon->SetImageFromImageList(*images, CommandImage);
    FMethodIcon->setFixedSize(48, 48);
    top->addWidget(FMethodIcon, 0, Qt::AlignTop);
    FLBHelp = new TBorlexLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    top->addWidget(FLBHelp, 1);
    layout->addLayout(top);
    auto* row = new QHBoxLayout();
    FSpdWXC = new TBorlexSpeedButton(this);
    FSpdWXC->setObjectName(u"spd_WXC"_s);
    row->addWidget(FSpdWXC);
    FLblWXC = new TBorlexLabel(this);
    FLblWXC->setObjectName(u"lbl_WXC"_s);
    row->addWidget(FLblWXC, 1);
    layout->addLayout(row);
    FLblStatus = new TBorlexLabel(this);
    FLblStatus->setObjectName(u"lbl_Status"_s);
    FLblStatus->setWordWrap(true);
    layout->addWidget(FLblStatus);
    layout->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = AddTextButton(this, buttons, u"ButtonOK"_s, TextOK,
                              BorlexStandardIcon(style(), QStyle::SP_DialogOkButton), LocalizedString(HintOK));
    FButtonOK->setDefault(true);
    FButtonOK->setEnabled(false);
    FButtonCancel = AddTextButton(this, buttons, u"ButtonCancel"_s, TextClose,
                                  BorlexStandardIcon(style(), QStyle::SP_DialogCloseButton),
                                  LocalizedString(HintClose));
    FButtonHelp = AddTextButton(this, buttons, u"ButtonHelp"_s, TextHelp,
                                BorlexStandardIcon(style(), QStyle::SP_DialogHelpButton), LocalizedString(HintHelp));
    layout->addLayout(buttons);
    connect(FSpdWXC, &QToolButton::clicked, this, [this] { ApplicationRunGuarded([this] { spd_WXCClick(); }); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
}

TGrainConfigurationImport::~TGrainConfigurationImport() = default;

void TGrainConfigurationImport::CreateHintsAndTags()
{
    using namespace GrainConfigurationImportDetail;
    setWindowTitle(LocalizedString(TextCaption) + u" - "_s + LocalizedString(TextImport));
    FLBHelp->SetCaption(LocalizedString(TextExplanation));
    FLblWXC->SetCaption(FFileName.isEmpty() ? LocalizedString(TextNoFile) : QFileInfo(FFileName).fileName());
    SetChooseButton(FSpdWXC, LocalizedString(HintChoose));
}

bool TGrainConfigurationImport::AcceptWOMClass()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return WOMClass() != nullptr && config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
}

void TGrainConfigurationImport::SetStatus(const QString& text, bool failed)
{
    FLblStatus->SetCaption(text);
    FLblStatus->setStyleSheet(failed ? u"color: red"_s : u"color: black"_s);
}

void TGrainConfigurationImport::ChooseFile(const QString& fileName)
{
    using namespace GrainConfigurationImportDetail;
    FFileName = fileName;
    FLblWXC->SetCaption(QFileInfo(fileName).fileName());
    SetStatus(QString(), false);
    FChosen = TGrainConfigImport::TryLoad(fileName);
    const bool valid = FChosen != nullptr;
    FButtonOK->setEnabled(valid);
    if (!valid)
        SetStatus(LocalizedString(TextInvalidFile), true);
}

void TGrainConfigurationImport::spd_WXCClick()
{
    QString fileName = FFileName;
    if (ExecuteOpenFileDialog(LocalizedString(GrainConfigurationImportDetail::TextFilter), fileName))
        ChooseFile(fileName);
}

void TGrainConfigurationImport::ButtonOKClick()
{
    if (!FChosen)
        return;
    const QString target = BorlexConfig()->ConfigSystem()->GrainConfFile();
    TWClass_GrainConfiguration& configuration = SharedGrainConfiguration();
    // Merged into a copy first: a failed write leaves the configuration as it was.
    const std::unique_ptr<TW_Borlex> copy = configuration.CreateCopy();
    auto* merged = static_cast<TWClass_GrainConfiguration*>(copy.get());
    TGrainConfigImport::Merge(*merged, *FChosen);
    TGrainConfigEditor::Save(*merged, target);
    configuration.AssignClass(merged);
    SetStatus(LocalizedString(GrainConfigurationImportDetail::TextDone), false);
}

void TGrainConfigurationImport::ButtonHelpClick()
{
    ShowHelpTopic(GetHelpID());
}
