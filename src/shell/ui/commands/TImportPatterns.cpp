/*
 * Lets the user pick a folder and writes a script file that begins with a fixed header and then
 * goes through the folder's ".WGF" files. The script's name comes from the sign node the command
 * is started on, so AcceptWOMClass must have accepted a node before BtnOKClick does anything.
 * SetSourceDir holds the folder, its caption and the OK button in step. The lines are collected in
 * memory and written in one call at the end, so leaving early does not touch the file.
 */
#include "shell/ui/commands/TImportPatterns.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/elements/signs/TW_SignScripts.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"
#include "shell/objectmanager/TWOMSY_Sign.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TImportPatterns::TImportPatterns(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(460, 240);
    auto* layout = new QVBoxLayout(this);
    const auto label = [&](const QString& name) {
        auto* l = new TBorlexLabel(this);
        l->setObjectName(name);
        l->setWordWrap(true);
        layout->addWidget(l);
        return l;
    };
    FLBTitle = label(u"LBTitle"_s);
    FLBTitle->setStyleSheet(u"font-weight: bold"_s);
    FLBExplanation = label(u"LBExplanation"_s);
    auto* row = new QHBoxLayout();
    FLBSelection = new TBorlexLabel(this);
    FLBSelection->setObjectName(u"LBSelection"_s);
    row->addWidget(FLBSelection, 1);
    FBtnFolder = new TBorlexButton(this);
    FBtnFolder->setObjectName(u"BtnFolder"_s);
    SetChooseButton(FBtnFolder, LocalizedString(10575));
    row->addWidget(FBtnFolder);
    layout->addLayout(row);
    layout->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = new TBorlexButton(this);
    FBtnOK->setObjectName(u"BtnOK"_s);
    buttons->addWidget(FBtnOK);
    FBtnCancel = new TBorlexButton(this);
    FBtnCancel->setObjectName(u"BtnCancel"_s);
    buttons->addWidget(FBtnCancel);
    layout->addLayout(buttons);
    // Stays off until SetSourceDir gets a folder that is not empty.
    FBtnOK->setEnabled(false);
    connect(FBtnFolder, &QPushButton::clicked, this, [this] { FolderButtonClick(); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TImportPatterns::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2303));
    FLBTitle->SetCaption(LocalizedString(2839));
    FLBExplanation->SetCaption(LocalizedString(2840));
    // Without a folder the caption is a text in angle brackets, which tells it apart from a real
    // path.
    FLBSelection->SetCaption(SourceDir.isEmpty() ? u'<' + LocalizedString(2454) + u'>' : SourceDir);
    FBtnOK->setText(LocalizedString(2303));
    FBtnCancel->setText(LocalizedString(1652));
}

// The node must name a script file, because that file is the one BtnOKClick writes. For a node of
// another class the cast gives null, which also clears a node accepted earlier.
bool TImportPatterns::AcceptWOMClass()
{
    Signat = dynamic_cast<TWOMSY_Sign*>(WOMClass());
    return Signat && !Signat->PhysFileName.isEmpty();
}

void TImportPatterns::SetSourceDir(const QString& folder)
{
    SourceDir = folder;
    FLBSelection->SetCaption(folder);
    FBtnOK->setEnabled(!folder.isEmpty());
}

// A cancelled dialog leaves the earlier folder and the button as they were.
void TImportPatterns::FolderButtonClick()
{
    QString folder;
    if (SelectFolderDialogSimple(LocalizedString(1658), folder))
        SetSourceDir(folder);
}

void TImportPatterns::BtnOKClick()
{
    if (!Signat || SourceDir.isEmpty())
        return;
    const QString script = Signat->PhysFileName;
    // Any answer but Yes, closing the box included, returns to the open window with nothing
    // written.
    if (MessageDialogResFmt(2841, {TWVariant(script)}, 1732, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    // Five lines start the script: the source folder and the time as ";" lines, an empty line, the
    // entry with number 0, and another empty line. A folder without matching files still gives a
    // script with just these.
    QStringList lines{u";Source: "_s + SourceDir,
                      u";"_s + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
                      QString(), u"["_s + LocalizedString(1617) + u"#0][TYPNULL][$00FFFFFF]"_s, QString()};
    // Takes files directly in the folder, not in subfolders. The order ignores case, so "b.WGF"
    // comes after "A.WGF" and before "C.WGF".
    QStringList files = QDir(SourceDir).entryList({u"*.WGF"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const int successful = 0;
    try {
        TProgressActionScope progress(2370, int32_t(files.size()), true);
        for (const QString& file : files) {
            ProgressAction_SetActionTxtInc(file);
            // Returns before SignScript_WriteFile is reached, and without accept(), so the window
            // stays open for another try.
            if (UserAbortRequested())
                return;
            lines.append(u";"_s + file);
            // The fill-pattern definition of a prepared graphic is read by the graphic documents,
            // which this version lacks: the file counts as one without a definition.
            lines.append(QString());
        }
        SignScript_WriteFile(script, lines);
    } catch (const std::exception& error) {
        // The error is shown here and the window stays open, with the chosen folder kept.
        ApplicationShowException(error);
        return;
    }
    MessageBoxResFmt(2842,
                     {TWVariant(int32_t(successful)), TWVariant(int32_t(files.size())), TWVariant(script)},
                     2303, mtInformation);
    accept();
}
