/*
 * Edits one XSL text in a memo that fills the page. Changes go to FPropBorlex as they are typed,
 * and SetupEdits brings the stored text back.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_TransStyleSheet.h"

#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_UGL_Conf_TransStyleSheet::TWFRM_UGL_Conf_TransStyleSheet(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(360, 400);
    QWidget* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 4, 7, 7);
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBXSL"_s);
    label->SetCaption(u"XSL:"_s);
    layout->addWidget(label);
    FMemoXSL = new TBorlexMemo(panel);
    FMemoXSL->setObjectName(u"MemoXSL"_s);
    FMemoXSL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long XSL lines stay on one line and scroll sideways, so the line breaks seen are those in
    // the text.
    FMemoXSL->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetControlIdent(FMemoXSL, TWClass_UGL_Conf_TransStyleSheet::PropContent);
    // Stretch 1 gives the memo the height the label leaves.
    layout->addWidget(FMemoXSL, 1);
    connect(FMemoXSL, &QPlainTextEdit::textChanged, this, [this] {
        // Loading the memo fires textChanged too; the setup test keeps that from being stored.
        if (!InSetup() && FPropBorlex)
            FPropBorlex->SetPVString(TWClass_UGL_Conf_TransStyleSheet::PropContent, FMemoXSL->toPlainText());
    });
}

void TWFRM_UGL_Conf_TransStyleSheet::SetupEdits()
{
    const auto* sheet = dynamic_cast<const TWClass_UGL_Conf_TransStyleSheet*>(FPropBorlex);
    // Replacing equal text would lose the caret and the undo history.
    if (sheet && FMemoXSL->toPlainText() != sheet->Content())
        FMemoXSL->setPlainText(sheet->Content());
}
