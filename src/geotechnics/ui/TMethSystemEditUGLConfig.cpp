#include "geotechnics/ui/TMethSystemEditUGLConfig.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/editors/TUGLConfigEditor.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexTextButton.h"
#include "gui/commands/TBorlexOpenMethods.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace MethSystemEditUGLConfigDetail {

constexpr uint16_t TextCaption = 5853;
constexpr uint16_t TextCloseOthers = 2570;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t HintOK = 11726;
constexpr uint16_t HintCancel = 11727;

} // namespace MethSystemEditUGLConfigDetail

TMethSystemEditUGLConfig::TMethSystemEditUGLConfig(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace MethSystemEditUGLConfigDetail;
    resize(353, 123);
    auto* layout = new QVBoxLayout(this);
    FUGLList = new TBorlexListBox(this);
    FUGLList->setObjectName(u"UGLList"_s);
    layout->addWidget(FUGLList, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = AddTextButton(this, buttons, u"ButtonOK"_s, TextOK,
                              BorlexStandardIcon(style(), QStyle::SP_DialogOkButton), LocalizedString(HintOK));
    FButtonOK->setDefault(true);
    FButtonCancel = AddTextButton(this, buttons, u"ButtonCancel"_s, TextCancel,
                                  BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton),
                                  LocalizedString(HintCancel));
    layout->addLayout(buttons);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FUGLList, &QListWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
}

void TMethSystemEditUGLConfig::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(MethSystemEditUGLConfigDetail::TextCaption));
}

bool TMethSystemEditUGLConfig::AcceptWOMClass()
{
    using namespace MethSystemEditUGLConfigDetail;
    if (!WOMClass())
        return false;
    // The configuration is shared by every open window: it is edited only while no other is open.
    if (BorlexMethods().ActiveMethodCount() > 1) {
        MessageBoxRes(TextCloseOthers, TextCaption, mtInformation);
        return false;
    }
    return true;
}

void TMethSystemEditUGLConfig::InitAfterShow()
{
    FUGLList->clear();
    FUGLList->addItems(TUGLConfigEditor::Descriptors());
    FButtonOK->setEnabled(FUGLList->count() > 0);
    if (FUGLList->count() > 0)
        FUGLList->setCurrentRow(0);
}

void TMethSystemEditUGLConfig::ButtonOKClick()
{
    using namespace MethSystemEditUGLConfigDetail;
    const TUGLConfigs* configs = TUGLConfigs::Current();
    const int row = FUGLList->currentRow();
    if (!configs || row < 0 || row >= configs->Count())
        return;
    const TUGLFile& file = configs->File(row);
    // The window closes with OK whether or not the configuration was confirmed.
    const auto close = qScopeGuard([this] { accept(); });
    if (!ExecuteClassPropertiesDialog(file.UGL_Conf.get(), LocalizedString(TextCaption), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, TPropertyEditOptions{}, 900, 700,
                                      350))
        return;
    TUGLConfigEditor::Save(*file.UGL_Conf, BorlexConfig()->ConfigSystem()->SyslibFolder(), file.UGL_Descriptor);
    PostBorlexMessage({bmc_DictionariesChanged, 0, {}});
}
