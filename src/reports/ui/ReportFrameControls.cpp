/*
 * Builds the labels and radio buttons that report frames share, and translates between a cell
 * format's stored value and its button index. AddCellFormatButtons uses that index as the button's
 * id, so a click handler can pass the id straight to CellFormatOfIndex, while CellFormatIndex
 * serves the way back when a frame is filled.
 */
#include "reports/ui/ReportFrameControls.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace ReportFrameControlsDetail {

// Position is the button index and pairs with the text below; a change here must be repeated in
// CellFormatIndex.
constexpr std::array<uint8_t, 4> CellFormats{2, 0, 4, 8};
constexpr std::array<uint16_t, 4> CellFormatTexts{3444, 3445, 3446, 8163};

} // namespace ReportFrameControlsDetail

TBorlexLabel* AddReportLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* caption = new TBorlexLabel(parent);
    caption->setObjectName(name);
    caption->setText(text);
    caption->setGeometry(left, top, width, 20);
    return caption;
}

TBorlexRadioButton* AddReportRadio(QWidget* parent, const QString& name, const QString& text, int left, int top,
                                   int width)
{
    auto* button = new TBorlexRadioButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setGeometry(left, top, width, 20);
    return button;
}

TCellFormatButtons AddCellFormatButtons(QWidget* group, QButtonGroup* buttons)
{
    using namespace ReportFrameControlsDetail;
    TCellFormatButtons options{};
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows: i = 3 gives left 8 + 1 * 150 = 158 and top 20 + 1 * 24 = 44.
        options[size_t(i)] = AddReportRadio(group, u"RBContentType%1"_s.arg(i), LocalizedString(CellFormatTexts[size_t(i)]),
                                            8 + (i % 2) * 150, 20 + (i / 2) * 24, 146);
        buttons->addButton(options[size_t(i)], i);
    }
    return options;
}

uint8_t CellFormatOfIndex(int index)
{
    // The index must be 0 to 3, as it is not checked; the -1 QButtonGroup reports for no checked
    // button is outside that range.
    return ReportFrameControlsDetail::CellFormats[size_t(index)];
}

int CellFormatIndex(uint8_t format)
{
    switch (format) {
    case 0:
        return 1;
    case 4:
        return 2;
    case 8:
        return 3;
    // Covers the stored 2 as well as unknown values, so 2 and 7 both select button 0.
    default:
        return 0;
    }
}

bool ReportElementInMultiObjectFrame(const TW_Borlex* object)
{
    // A null object, or one without such a parent, leaves element null and the answer is false.
    const auto* element = object ? dynamic_cast<const TWClass_GraphicElementar*>(
                                       object->GetParentClass(TWClass_GraphicElementar::StaticClass()))
                                 : nullptr;
    return element && element->INFO_IsPartOfMFrame();
}
