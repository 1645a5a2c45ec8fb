/*
 * Asks for a yes or no about a data type, with the texts picked from a table by mode. Execute is
 * the modal way in and returns the answer.
 */
#include "measurements/ui/TFrmDatMakAsk.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "measurements/model/TW_MeasurementDataType.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TFrmDatMakAskDetail {

// All four are numbers of localized texts; the mode is a text number too and mostly serves as the
// window title.
struct TModeTexts
{
    uint16_t Mode;
    uint16_t Explanation;
    uint16_t Note;
    uint16_t Question;
};

// The explanation, its note after an empty line, and the question of each mode.
constexpr TModeTexts ModeTexts[] = {
    {6293, 7554, 7557, 7556},
    {6292, 7554, 7557, 7555},
    {7982, 7982, 7983, 7984},
};

TBorlexLabel* AddAskLabel(QWidget* parent, QVBoxLayout* layout, const QString& name)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

} // namespace TFrmDatMakAskDetail

TFrmDatMakAsk::TFrmDatMakAsk(uint16_t mode, const TWClass_MeasurementDataType& dataType, QWidget* parent)
    : TBorlexDlgForm(parent)
{
    using namespace TFrmDatMakAskDetail;
    setObjectName(u"TFrmDatMakAsk"_s);
    // An unknown mode falls back to the first row instead of failing.
    TModeTexts texts = ModeTexts[0];
    for (const TModeTexts& row : ModeTexts) {
        if (row.Mode == mode)
            texts = row;
    }
    // Mode 7982 is also its own explanation, so it borrows title 6293. Mode 6292 is titled 6292,
    // explains with 7554 and 7557 and asks 7555.
    setWindowTitle(LocalizedString(texts.Mode == 7982 ? 6293 : texts.Mode));
    resize(460, 240);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    FLabText = AddAskLabel(this, layout, u"LabText"_s);
    FLabText->SetCaption(LocalizedString(texts.Explanation) + u"\n\n"_s + LocalizedString(texts.Note));
    FLabDatTyp = AddAskLabel(this, layout, u"LabDatTyp"_s);
    FLabDatTyp->SetCaption(dataType.DisplayNameCLDefault());
    FLabAsk = AddAskLabel(this, layout, u"LabAsk"_s);
    // The data type's name goes into the question in single quotes.
    FLabAsk->SetCaption(LocalizedStringFmt(texts.Question,
                                           {TWVariant(u'\'' + dataType.DisplayNameCLDefault() + u'\'')}));
    layout->addStretch(1);
    AddOKCancelButtons(layout, FBtnOk, FBtnCancel);
    FBtnOk->setText(LocalizedString(6353));
    FBtnCancel->setText(LocalizedString(7058));
    // Cancel is the default and has the focus, so pressing Enter straight away does not agree.
    FBtnCancel->setDefault(true);
    FBtnCancel->setFocus();
}

// Anything but OK, closing the window included, returns false.
bool TFrmDatMakAsk::Execute(uint16_t mode, const TWClass_MeasurementDataType& dataType)
{
    TFrmDatMakAsk dialog(mode, dataType, QApplication::activeWindow());
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
