#include "sections/ui/TDlg_CrossSection_ObjectLinkType.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TDlgCrossSectionObjectLinkTypeDetail {

// Sentences joined by blanks, groups of them by an empty line.
QString Explanation(std::initializer_list<std::initializer_list<uint16_t>> paragraphs)
{
    QStringList texts;
    for (const auto& paragraph : paragraphs) {
        QStringList sentences;
        for (const uint16_t text : paragraph)
            sentences.append(LocalizedString(text));
        texts.append(sentences.join(u' '));
    }
    return texts.join(u"\n\n"_s);
}

QLabel* ExplanationLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setContentsMargins(24, 0, 0, 8);
    return label;
}

} // namespace TDlgCrossSectionObjectLinkTypeDetail

using namespace TDlgCrossSectionObjectLinkTypeDetail;

TDlg_CrossSection_ObjectLinkType::TDlg_CrossSection_ObjectLinkType(bool embeddingAllowed, bool link, QWidget* parent)
    : TBorlexDlgForm(parent)
{
    setObjectName(u"Dlg_CrossSection_ObjectLinkType"_s);
    setWindowTitle(LocalizedString(2253));
    auto* layout = new QVBoxLayout(this);
    FEmbed = new QRadioButton(LocalizedString(2154), this);
    FEmbed->setObjectName(u"RBEmb"_s);
    layout->addWidget(FEmbed);
    QLabel* embedText = ExplanationLabel(this, u"LBEmb"_s, Explanation({{2179, 2184}, {2180, 2181}, {2182}}));
    layout->addWidget(embedText);
    FLink = new QRadioButton(LocalizedString(2172), this);
    FLink->setObjectName(u"RBLink"_s);
    layout->addWidget(FLink);
    layout->addWidget(ExplanationLabel(this, u"LBLink"_s, Explanation({{2183, 2186}, {2192, 2193, 2194}})));
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setDefault(true);
    setMinimumWidth(560);
    FEmbed->setEnabled(embeddingAllowed);
    embedText->setEnabled(embeddingAllowed);
    (link || !embeddingAllowed ? FLink : FEmbed)->setChecked(true);
}

bool ExecuteObjectLinkTypeDialog(bool embeddingAllowed, bool& link)
{
    TDlg_CrossSection_ObjectLinkType dialog(embeddingAllowed, link, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    link = dialog.Link()->isChecked();
    return true;
}
