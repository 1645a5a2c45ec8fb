#include "graphicswindow/ui/dialogs/TDLGGRF_SaveQVLayout.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/ui/dialogs/QVDialogButtons.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDLGGRFSaveQVLayoutDetail {

constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextTheLayout = 3558;
constexpr uint16_t TextWasChanged = 3559;
constexpr uint16_t TextSource = 3564;
constexpr uint16_t TextSaveChanges = 3560;
constexpr uint16_t TextSaveNewName = 3561;
constexpr uint16_t TextSaveAsFile = 3568;
constexpr uint16_t TextDiscard = 3563;
constexpr uint16_t TextSaveAs = 1675;
constexpr uint16_t TextHowToSave = 3569;
constexpr uint16_t TextSaveQuestion = 3570;
constexpr uint16_t TextNameNeeded = 1643;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextLayoutExists = 3565;
constexpr uint16_t TextFileExists = 3566;
constexpr uint16_t TextUseAnotherName = 3567;
constexpr int SourceLineMax = 65;

// A source line longer than the dialog shows: its first characters and "..." where it is cut.
QString ShortenedLine(const QString& line)
{
    if (line.size() <= SourceLineMax)
        return line;
    return line.left(SourceLineMax - 3) + u"..."_s;
}

void RefuseName(const QString& text)
{
    MessageDialogText(text, LocalizedString(TextInputControl), {mbOK}, mbOK, mtWarning);
}

} // namespace TDLGGRFSaveQVLayoutDetail

TDLGGRF_SaveQVLayout::TDLGGRF_SaveQVLayout(TQVLayoutSaveDlgType dialogType, const TWClass_QVLayout& entry,
                                           QWidget* parent)
    : TBorlexDlgForm(parent), FDialogType(dialogType), FEntry(entry)
{
    using namespace TDLGGRFSaveQVLayoutDetail;
    setObjectName(u"TDLGGRF_SaveQVLayout"_s);
    const bool saveAs = dialogType == qvldt_saveas;
    setWindowTitle(LocalizedString(saveAs ? TextSaveAs : TextConfirmation));
    auto* layout = new QVBoxLayout(this);
    LBFirst = new QLabel(saveAs ? LocalizedString(TextHowToSave) : LocalizedStringColon(TextTheLayout), this);
    LBFirst->setObjectName(u"LBFirst"_s);
    LBName = new QLabel(entry.GetUserClassName(), this);
    LBName->setObjectName(u"LBName"_s);
    QFont bold = LBName->font();
    bold.setBold(true);
    LBName->setFont(bold);
    LBThird = new QLabel(LocalizedString(saveAs ? TextSaveQuestion : TextWasChanged), this);
    LBThird->setObjectName(u"LBThird"_s);
    const QString source = entry.ParentWLL() ? entry.ParentWLL()->ClassFileName() : entry.LayoutFileName();
    const QString sourceLine = LocalizedString(TextSource) + u": "_s + source;
    LBSource = new QLabel(ShortenedLine(sourceLine), this);
    LBSource->setObjectName(u"LBSource"_s);
    if (sourceLine.size() > SourceLineMax)
        LBSource->setToolTip(sourceLine);
    layout->addWidget(LBFirst);
    layout->addWidget(LBName);
    layout->addWidget(LBThird);
    layout->addWidget(LBSource);

    auto* choices = new QGridLayout;
    choices->setColumnStretch(1, 1);
    auto* group = new QButtonGroup(this);
    int row = 0;
    const auto place = [&](QRadioButton* option, TQVClickLabel* label) {
        group->addButton(option);
        choices->addWidget(option, row, 0, Qt::AlignTop);
        choices->addWidget(label, row, 1);
        ++row;
    };
    RBSave = AddChoice(u"RBSave"_s, TextSaveChanges, LBSave);
    place(RBSave, LBSave);
    RBNewName = AddChoice(u"RBNewName"_s, TextSaveNewName, LBNewName);
    place(RBNewName, LBNewName);
    EdName = new QLineEdit(this);
    EdName->setObjectName(u"EdName"_s);
    choices->addWidget(EdName, row++, 1);
    RBSaveAsFile = AddChoice(u"RBSaveAsFile"_s, TextSaveAsFile, LBSaveAsFile);
    place(RBSaveAsFile, LBSaveAsFile);
    RBDiscard = AddChoice(u"RBDiscard"_s, TextDiscard, LBDiscard);
    place(RBDiscard, LBDiscard);
    layout->addLayout(choices);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtOK = QVDialogOKButton(this);
    BtCancel = QVDialogCancelButton(this);
    buttons->addWidget(BtOK);
    buttons->addWidget(BtCancel);
    layout->addLayout(buttons);
    connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);

    if (saveAs) {
        for (QWidget* control : {static_cast<QWidget*>(RBSave), static_cast<QWidget*>(LBSave),
                                 static_cast<QWidget*>(RBDiscard), static_cast<QWidget*>(LBDiscard)})
            control->setEnabled(false);
        RBNewName->setChecked(true);
    } else {
        RBSave->setChecked(true);
    }
    UpdateControls();
}

QRadioButton* TDLGGRF_SaveQVLayout::AddChoice(const QString& name, uint16_t textId, TQVClickLabel*& label)
{
    auto* option = new QRadioButton(this);
    option->setObjectName(name);
    // The option's words stand in the label beside it, word-wrapped; the button keeps them as its
    // tooltip and accessible name.
    option->setToolTip(LocalizedString(textId));
    option->setAccessibleName(LocalizedString(textId));
    label = new TQVClickLabel(LocalizedString(textId), this);
    label->setObjectName(u"LB"_s + name.mid(2));
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    label->OnClick = [option] { option->click(); };
    connect(option, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    return option;
}

TQVClickLabel* TDLGGRF_SaveQVLayout::LabelOf(QRadioButton* option) const
{
    if (option == RBSave)
        return LBSave;
    if (option == RBNewName)
        return LBNewName;
    if (option == RBSaveAsFile)
        return LBSaveAsFile;
    if (option == RBDiscard)
        return LBDiscard;
    return nullptr;
}

void TDLGGRF_SaveQVLayout::UpdateControls()
{
    const bool newName = RBNewName->isChecked();
    EdName->setEnabled(newName);
    if (newName && isVisible())
        EdName->setFocus();
}

void TDLGGRF_SaveQVLayout::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    if (RBNewName->isChecked())
        EdName->setFocus();
}

int32_t TDLGGRF_SaveQVLayout::Answer() const
{
    if (RBSave->isChecked())
        return qvlsa_SaveOver;
    if (RBNewName->isChecked())
        return qvlsa_SaveAsNewName;
    if (RBSaveAsFile->isChecked())
        return qvlsa_SaveAsFile;
    return qvlsa_Discard;
}

QString TDLGGRF_SaveQVLayout::NewName() const
{
    return Ext_TrimBlanks(EdName->text());
}

bool TDLGGRF_SaveQVLayout::NameAccepted()
{
    using namespace TDLGGRFSaveQVLayoutDetail;
    const QString name = NewName();
    if (name.isEmpty()) {
        RefuseName(LocalizedString(TextNameNeeded));
        EdName->setFocus();
        return false;
    }
    if (FEntry.HasSaveAsNewName(name)) {
        RefuseName(LocalizedStringFmt(TextLayoutExists, {name}) + u' ' + LocalizedString(TextUseAnotherName));
        EdName->setFocus();
        return false;
    }
    if (!FEntry.ParentWLL()) {
        const QString fileName = FEntry.GetSaveAsNewFileName(name);
        if (QFileInfo::exists(fileName)) {
            RefuseName(LocalizedStringFmt(TextFileExists, {fileName}) + u' ' +
                       LocalizedString(TextUseAnotherName));
            EdName->setFocus();
            return false;
        }
    }
    return true;
}

void TDLGGRF_SaveQVLayout::accept()
{
    if (RBNewName->isChecked() && !NameAccepted())
        return;
    TBorlexDlgForm::accept();
}

int32_t TDLGGRF_SaveQVLayout::Execute(TQVLayoutSaveDlgType dialogType, const TWClass_QVLayout& entry,
                                      const QPoint& point, QString& newName, QWidget* parent)
{
    std::unique_ptr<TDLGGRF_SaveQVLayout> dialog(CreateBorlexForm<TDLGGRF_SaveQVLayout>(
        dialogType, entry, parent ? parent : QApplication::activeWindow()));
    dialog->adjustSize();
    dialog->MoveToPosition(point, ewpt_Center);
    if (dialog->exec() != QDialog::Accepted)
        return qvlsa_Cancel;
    const int32_t answer = dialog->Answer();
    newName = answer == qvlsa_SaveAsNewName ? dialog->NewName() : QString();
    return answer;
}
