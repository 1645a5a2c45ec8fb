/*
 * Puts a small picture beside the radio of each data-source kind that the page has.
 */
#include "charts/ui/ChartSourceLegends.h"

#include "gui/BorlexImages.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"

#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

void ChartPage_AddSourceKindLegends(QWidget& page)
{
    const std::pair<const char*, int> legends[] = {
        {"RdB_Location", 97}, {"RdB_Filters", 41}, {"RdB_Samples", 77}, {"RdB_Query", 90}};
    for (const auto& [name, image] : legends) {
        auto* radio = page.findChild<QWidget*>(QString::fromLatin1(name));
        if (!radio)
            continue;
        // The picture gets the radio's own parent, so radio->y() is valid for both and Qt deletes
        // the picture with that parent.
        auto* legend = new TBorlexImage(radio->parentWidget());
        legend->setObjectName(u"Leg_"_s + QString::fromLatin1(name));
        legend->setGeometry(10, radio->y() + 2, 16, 16);
        // Without an image list the label stays, but empty.
        if (PropImages())
            legend->setPixmap(PropImages()->Pixmap(image));
    }
}
