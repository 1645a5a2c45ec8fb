/*
 * Builds the top parts of an agency command window, the picture with its help text and a bold
 * caption, and appends them to the window's layout; the texts are left to the caller.
 */
#include "agency/ui/AgencyWindowHead.h"

#include "gui/BorlexImages.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TBorlexLabel* AddAgencyWindowHead(QWidget& window, QVBoxLayout& layout, int commandImage, TBorlexImage*& icon)
{
    auto* top = new QHBoxLayout();
    icon = new TBorlexImage(&window);
    icon->setObjectName(u"MethodIcon"_s);
    // Without an image list the icon stays empty, but its fixed size keeps the help text in place.
    if (TBorlexImageList* images = MethodImages())
        icon->SetImageFromImageList(*images, commandImage);
    icon->setFixedSize(48, 48);
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* help = new TBorlexLabel(&window);
    help->setObjectName(u"LBHelp"_s);
    help->setWordWrap(true);
    top->addWidget(help, 1);
    layout.addLayout(top);
    return help;
}

TBorlexLabel* AddAgencyTracingCaption(QWidget& window, QVBoxLayout& layout)
{
    auto* caption = new TBorlexLabel(&window);
    caption->setObjectName(u"TracingCaption"_s);
    // Changing a copy of the label's font keeps its family and size.
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout.addWidget(caption);
    return caption;
}
