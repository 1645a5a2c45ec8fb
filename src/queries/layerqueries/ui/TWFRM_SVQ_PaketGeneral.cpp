/*
 * Offers three optional limits, each a check box with a number field beside it. One table in the
 * constructor ties every row to its text, its use flag and its value, and the bindings carry both
 * to and from the object. Enable is the only logic left: it runs at setup and after a box changes.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_PaketGeneral.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexSpinEdit.h"
#include "queries/layerqueries/TW_SVQ_PaketGeneral.h"
#include "queries/ui/QueriesUiControls.h"

#include <cstdint>

using namespace Qt::StringLiterals;

TWFRM_SVQ_PaketGeneral::TWFRM_SVQ_PaketGeneral(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(420, 190);
    QWidget* panel = FindFramePanel();
    PlaceQueryText(panel, u"PN1"_s, LocalizedString(4476) + u' ' + LocalizedString(4477), 8, 8, 404, 50);
    PlaceQueryLabel(panel, u"PN3"_s, LocalizedStringColon(4478), 8, 64);
    // The order of the rows is the numbering 1 to 3 of CheckBox() and ValueEdit(). Their count
    // must stay equal to the 3 of the loops and of the member arrays.
    const struct
    {
        uint16_t Text;
        uint8_t Use;
        uint8_t Value;
        bool Count;
    } rows[] = {
        {4479, TWClass_SVQ_PaketGeneral::PropUseMaechtEinzel, TWClass_SVQ_PaketGeneral::PropMaechtEinzel, false},
        {4470, TWClass_SVQ_PaketGeneral::PropUseMaechtSumme, TWClass_SVQ_PaketGeneral::PropMaechtSumme, false},
        {4467, TWClass_SVQ_PaketGeneral::PropUseAnzahlEinzel, TWClass_SVQ_PaketGeneral::PropAnzahlEinzel, true},
    };
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        // The rows stand at 88, 118 and 148; the number fields start 2 pixels higher to line up
        // with the boxes.
        const int y = 88 + i * 30;
        FCB[i] = PlaceQueryCheckBox(panel, u"P_P3_CB"_s + number, LocalizedString(rows[i].Text), 16, y, 280);
        FRE[i] = new TBorlexSpinEdit(panel);
        FRE[i]->setObjectName(u"P_P3_RE"_s + number);
        FRE[i]->setGeometry(304, y - 2, 100, 22);
        // The number of packets is a whole number; thicknesses have centimetres.
        FRE[i]->SetSpinValueType(rows[i].Count ? vtInteger : vtFloat);
        if (rows[i].Count) {
            // The count is kept as a 16-bit number: a larger one is refused, never wrapped.
            FRE[i]->SetMinValue(0);
            FRE[i]->SetMaxValue(INT16_MAX);
        } else {
            FRE[i]->SetFloatDecimals(2);
        }
        FRE[i]->SetIncrement(1);
        FRE[i]->setAccessibleName(LocalizedString(rows[i].Text));
        // The callback needs no row number, because Enable works out all three fields again.
        BindCheckBox(this, FCB[i], rows[i].Use, PaketGeneralChange, [this] { Enable(); });
        BindNumber(this, FRE[i], rows[i].Value, PaketGeneralChange);
    }
}

void TWFRM_SVQ_PaketGeneral::SetupEdits()
{
    // Enable reads the boxes and not the object, so they must already show the stored flags here.
    Enable();
}

void TWFRM_SVQ_PaketGeneral::Enable()
{
    const bool edit = !ShowDisabled();
    for (int i = 0; i < 3; ++i)
        FRE[i]->setEnabled(edit && FCB[i]->isChecked());
}
