/*
 * Two property frames edit an embedded layout: the first its name, file and switches, the second
 * the visibility switches of its layer. User input is written to the model first and then reported
 * through PropertyChange, and signals during set-up are ignored. Both frames also copy values to
 * the host layer, which SnippetHostLayer finds in the surrounding document by the snippet's
 * CurrentLayerID. The file dialog can be started by the button or by entering the field, and
 * FInDialog keeps a second one from opening meanwhile.
 */
#include "graphics/documents/ui/TWFRM_EmbeddedLayout.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutLayer.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TW_FieldEntry.h"
#include "gui/TBorlexMemo.h"

#include <QEvent>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace TWFRMEmbeddedLayoutDetail {

constexpr uint16_t TextName = 1087;
constexpr uint16_t TextLayoutName = 5921;
constexpr uint16_t TextOptions = 1367;
constexpr uint16_t TextInformation = 5855;
constexpr uint16_t TextSaveFirst = 2001;
constexpr uint16_t TextSnippets = 1992;
constexpr uint16_t TextLayoutFilter = 1407;

// The snippet's switches: caption and item.
constexpr std::array<std::pair<uint16_t, uint8_t>, 4> SnippetSwitches{{
    {2000, TWClass_EmbeddedLayout::PropIsActive},
    {2058, TWClass_EmbeddedLayout::PropAddFrameQueries},
    {1285, TWClass_EmbeddedLayout::PropForeGround},
    {1147, TWClass_EmbeddedLayout::PropFitToDestination},
}};
// Runs parallel to SnippetSwitches and FSwitches: index 2 is CBForeGround here and PropForeGround
// there. A new switch needs an entry at the same place in each.
constexpr const char16_t* SnippetSwitchNames[] = {u"CBActive", u"CBFrameQueries", u"CBForeGround", u"CBFitToPage"};

// The layer's switches: visible, screen, printer, quick setting.
constexpr uint16_t LayerSwitchTexts[] = {5938, 2023, 2024, 3623};
// The position is the meaning: SetupEdits and SwitchClicked address the boxes by these indexes, so
// reordering the names or texts alone would mislabel the switches.
constexpr const char16_t* LayerSwitchNames[] = {u"CBVisible", u"CBScreen", u"CBPrinter", u"CBQuickSetting"};

TBorlexLabel* MakeLabel(QWidget* panel, const QString& name, uint16_t text, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    label->move(8, top);
    label->SetCaption(LocalizedStringColon(text));
    return label;
}

} // namespace TWFRMEmbeddedLayoutDetail

// Null when the snippet does not lie within a graphic document.
TWClass_Graphic* SnippetHostGraphic(const TWClass_EmbeddedLayout& snippet)
{
    return dynamic_cast<TWClass_Graphic*>(snippet.GetParentClass(TWClass_Graphic::StaticClass()));
}

TWClass_Layer* SnippetHostLayer(const TWClass_EmbeddedLayout& snippet)
{
    TWClass_Graphic* graphic = SnippetHostGraphic(snippet);
    // The range is tested before the cast because narrowing would wrap: -1 would become layer 255
    // and 256 would become layer 0.
    if (!graphic || !graphic->Layers() || snippet.CurrentLayerID < 0 || snippet.CurrentLayerID > 255)
        return nullptr;
    return graphic->Layers()->ByNumber(uint8_t(snippet.CurrentLayerID));
}

// ---- TWFRM_EmbeddedLayout

TWFRM_EmbeddedLayout::TWFRM_EmbeddedLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMEmbeddedLayoutDetail;
    SetDesignSize(330, 300);
    QWidget* panel = FindFramePanel();
    MakeLabel(panel, u"LBName"_s, TextName, 8);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 26, 314, 22);
    FEDName->setToolTip(LocalizedString(TextName));
    SetControlIdent(FEDName, TWClass_EmbeddedLayout::PropName);
    MakeLabel(panel, u"LBFile"_s, TextLayoutName, 54);
    FEDFile = new TBorlexButtonEdit(panel);
    FEDFile->setObjectName(u"EDFile"_s);
    FEDFile->setGeometry(8, 72, 314, 22);
    // The path cannot be typed; it changes only through the dialog in ChooseFile.
    FEDFile->setReadOnly(true);
    FEDFile->SetButtonGlyph(btglyph_3Dots);
    FEDFile->SetButtonHint(LocalizedString(TextLayoutName));
    SetControlIdent(FEDFile, TWClass_EmbeddedLayout::PropLayoutFileName);
    FEDFile->installEventFilter(this);
    FEDFile->OnButtonClick = [this](QObject*) {
        if (!InSetup())
            ApplicationRunGuarded([this] { ChooseFile(); });
    };
    MakeLabel(panel, u"LBOptions"_s, TextOptions, 102);
    // The boxes stand 22 pixels apart from 120 on, so the fourth spans 186 to 206 and just clears
    // the information label at 212. A fifth would need the parts below moved.
    for (size_t i = 0; i < SnippetSwitches.size(); ++i) {
        auto* box = new TBorlexCheckBox(panel);
        box->setObjectName(QString::fromUtf16(SnippetSwitchNames[i]));
        box->setText(LocalizedString(SnippetSwitches[i].first));
        box->setGeometry(8, 120 + 22 * int(i), 314, 20);
        SetControlIdent(box, SnippetSwitches[i].second);
        const uint8_t ident = SnippetSwitches[i].second;
        // clicked, unlike toggled, is not emitted by setChecked, so filling the boxes in
        // SetupEdits does not write back to the snippet.
        connect(box, &QCheckBox::clicked, this, [this, ident](bool checked) {
            if (InSetup() || !Snippet())
                return;
            ApplicationRunGuarded([this, ident, checked] {
                Snippet()->SetPVBoolean(ident, checked);
                PropertyChange(SnippetChange);
            });
        });
        FSwitches[i] = box;
    }
    MakeLabel(panel, u"LBInfo"_s, TextInformation, 212);
    FMMInfo = new TBorlexMemo(panel);
    FMMInfo->setObjectName(u"MMInfo"_s);
    FMMInfo->setGeometry(8, 230, 314, 62);
    FMMInfo->setReadOnly(true);
    FMMInfo->setToolTip(LocalizedString(TextInformation));
    connect(FEDName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
}

TWClass_EmbeddedLayout* TWFRM_EmbeddedLayout::Snippet() const
{
    return dynamic_cast<TWClass_EmbeddedLayout*>(FPropBorlex);
}

// Without a snippet the controls keep their previous contents.
void TWFRM_EmbeddedLayout::SetupEdits()
{
    const TWClass_EmbeddedLayout* snippet = Snippet();
    if (!snippet)
        return;
    FEDName->setText(snippet->Name());
    ShowFile();
    for (size_t i = 0; i < FSwitches.size(); ++i)
        FSwitches[i]->setChecked(snippet->GetPVBoolean(TWFRMEmbeddedLayoutDetail::SnippetSwitches[i].second));
    FMMInfo->setPlainText(snippet->CurrentMessage);
}

// The text shows the file name as the snippet stores it, the tooltip the absolute one. Both are
// cleared without a snippet.
void TWFRM_EmbeddedLayout::ShowFile()
{
    const TWClass_EmbeddedLayout* snippet = Snippet();
    FEDFile->setText(snippet ? snippet->LayoutFileName() : QString());
    FEDFile->setToolTip(snippet ? snippet->GetAbsoluteLayoutFileName() : QString());
}

// After a reload only the message and the class image are renewed, so the name, file and switches
// on display are left alone. Other values of param go to the base class.
void TWFRM_EmbeddedLayout::RefreshPropertyFrameData(int param)
{
    if (param != RefreshAfterReload) {
        TW3PropertyFrame::RefreshPropertyFrameData(param);
        return;
    }
    if (const TWClass_EmbeddedLayout* snippet = Snippet()) {
        const TSetupGuard guard(this);
        FMMInfo->setPlainText(snippet->CurrentMessage);
    }
    RefreshClassImage();
}

void TWFRM_EmbeddedLayout::NameChanged()
{
    TWClass_EmbeddedLayout* snippet = Snippet();
    if (InSetup() || !snippet)
        return;
    QString name = FEDName->text();
    // Trims the copy, not the edit, so a blank typed between two words survives. "Roof  " is
    // stored as "Roof", and a name of blanks alone becomes empty.
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    snippet->SetName(name);
    // The host layer shows the snippet's caption: its name, else its file.
    if (TWClass_Layer* layer = SnippetHostLayer(*snippet))
        layer->SetName(snippet->GetUserClassName());
    RefreshClassName();
    PropertyChange(NameChange);
}

// Reached from the button and, queued, from the event filter. A request that arrives while a
// dialog is open is dropped by the FInDialog test.
void TWFRM_EmbeddedLayout::ChooseFile()
{
    using namespace TWFRMEmbeddedLayoutDetail;
    TWClass_EmbeddedLayout* snippet = Snippet();
    if (!snippet || FInDialog || ShowDisabled())
        return;
    // Set while the dialog is open, also when it fails.
    const QScopedValueRollback<bool> inDialog(FInDialog, true);
    const TWClass_Graphic* host = SnippetHostGraphic(*snippet);
    // A host document without a file name gets a message in place of the dialog, and the snippet
    // stays as it was. A snippet outside a document goes straight to the dialog.
    if (host && snippet->HostFileName().isEmpty()) {
        const QPoint centre = GetCenterPos();
        MessageBoxResAt(TextSaveFirst, TextSnippets, mtInformation, centre.x(), centre.y());
    } else {
        QString fileName = snippet->GetAbsoluteLayoutFileName();
        if (ExecuteOpenFileDialog(LocalizedString(TextLayoutFilter), fileName)) {
            // The choice is stored in relative form, and the absolute name is then renewed from
            // it. Both steps come before ShowFile, which reads the two names.
            snippet->SetLayoutFileName(snippet->GetRelativeLayoutFileName(fileName));
            snippet->RefreshAbsoluteLayoutFileName();
            {
                const TSetupGuard guard(this);
                ShowFile();
            }
            RefreshClassName();
            PropertyChange(SnippetChange);
        }
    }
    // Focus going back to the file field could open the dialog again through eventFilter.
    // FInDialog is still set at this point, as the rollback happens only on leaving the function.
    SetFocusToTreeView();
}

// The call is queued so that the focus event finishes before a modal dialog opens. FInDialog is
// tested here and again in ChooseFile, since the state may change before the queued call runs.
bool TWFRM_EmbeddedLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEDFile && !FInDialog && !InSetup() && FieldEnteredByUser(event))
        QMetaObject::invokeMethod(
            this, [this] { ApplicationRunGuarded([this] { ChooseFile(); }); }, Qt::QueuedConnection);
    return TW3PropertyFrame::eventFilter(watched, event);
}

// ---- TWFRM_EmbeddedLayoutLayer

TWFRM_EmbeddedLayoutLayer::TWFRM_EmbeddedLayoutLayer(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMEmbeddedLayoutDetail;
    // Four switches give a height of 8 + 88 = 96; the last box spans 72 to 92.
    SetDesignSize(300, 8 + 22 * int(FSwitches.size()));
    QWidget* panel = FindFramePanel();
    for (size_t i = 0; i < FSwitches.size(); ++i) {
        auto* box = new TBorlexCheckBox(panel);
        box->setObjectName(QString::fromUtf16(LayerSwitchNames[i]));
        box->setText(LocalizedString(LayerSwitchTexts[i]));
        box->setGeometry(8, 6 + 22 * int(i), 284, 20);
        // All boxes share one ident, so only the index captured by the click handler tells them
        // apart.
        SetControlIdent(box, TWClass_EmbeddedLayoutLayer::PropOptions);
        connect(box, &QCheckBox::clicked, this, [this, i] {
            if (!InSetup())
                ApplicationRunGuarded([this, i] { SwitchClicked(i); });
        });
        FSwitches[i] = box;
    }
}

TWClass_EmbeddedLayoutLayer* TWFRM_EmbeddedLayoutLayer::Switches() const
{
    return dynamic_cast<TWClass_EmbeddedLayoutLayer*>(FPropBorlex);
}

void TWFRM_EmbeddedLayoutLayer::SetupEdits()
{
    const TWClass_EmbeddedLayoutLayer* switches = Switches();
    if (!switches)
        return;
    FSwitches[0]->setChecked(switches->LayerVisible());
    FSwitches[1]->setChecked(switches->LayerScreen());
    FSwitches[2]->setChecked(switches->LayerPrinter());
    FSwitches[3]->setChecked(switches->LayerQuickSetting());
}

// By the time clicked arrives the box has already toggled, so isChecked gives the new state. The
// default branch serves index 3, the quick setting.
void TWFRM_EmbeddedLayoutLayer::SwitchClicked(size_t index)
{
    TWClass_EmbeddedLayoutLayer* switches = Switches();
    if (!switches)
        return;
    const bool on = FSwitches[index]->isChecked();
    switch (index) {
    case 0:
        switches->SetLayerVisible(on);
        break;
    case 1:
        switches->SetLayerScreen(on);
        break;
    case 2:
        switches->SetLayerPrinter(on);
        break;
    default:
        switches->SetLayerQuickSetting(on);
        break;
    }
    // Copies all four values to the host layer, whichever box was clicked. The layer holds screen
    // and printer in the opposite sense, so LayerScreen true becomes SetNoScreen(false). Without a
    // parent snippet or a host layer only the switches object changes.
    const auto* snippet = dynamic_cast<const TWClass_EmbeddedLayout*>(switches->ParentBorlex());
    if (TWClass_Layer* layer = snippet ? SnippetHostLayer(*snippet) : nullptr) {
        layer->SetVisible(switches->LayerVisible());
        layer->SetNoScreen(!switches->LayerScreen());
        layer->SetNoPrinter(!switches->LayerPrinter());
        layer->SetQuickSetting(switches->LayerQuickSetting());
    }
    // Sent last, so a receiver finds the switches and the host layer already in agreement.
    PropertyChange(LayerChange);
}
