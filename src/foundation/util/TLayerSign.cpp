/*
 * Converts a layer's signs to and from the drawable TDrawSign and decides whether two layers draw
 * alike. EqualWith builds a draw sign for each side with CreateMainSign, then, depending on the
 * comparison type, adds the first sub-sign or compares the sub-signs that CalcSubSignsRefs
 * selects. Loops go through UsedMainSigns and UsedSubSigns, so a stored count outside the array's
 * range never becomes an index.
 */
#include "foundation/util/TLayerSign.h"

#include <algorithm>

namespace TLayerSignDetail {

// A main sign counts when it draws something: a sign or a coloured background.
bool IsVisible(const TCodeSignRef& sign)
{
    return sign.Index != 0 || sign.BackColor != SignColorWhite;
}

} // namespace TLayerSignDetail

int TLayerSign::UsedMainSigns() const
{
    return std::clamp<int32_t>(MainSignsC, 0, static_cast<int32_t>(MainSigns.size()));
}

int TLayerSign::UsedSubSigns() const
{
    return std::clamp<int32_t>(SubSignsC, 0, static_cast<int32_t>(SubSigns.size()));
}

void TLayerSign::Reset()
{
    MainSignsC = 0;
    SubSignsC = 0;
    AddSignsC = 0;
    MainLegendSignsC = 0;
    SubLegendSignsC = 0;
}

void TLayerSign::CreateMainSign(int32_t offset, TDrawSign& drawSign) const
{
    drawSign.Reset();
    const int used = UsedMainSigns();
    if (offset >= 0 && offset < used) {
        for (int i = offset; i < used; ++i) {
            const TCodeSignRef& sign = MainSigns[static_cast<size_t>(i)];
            if (!TLayerSignDetail::IsVisible(sign))
                continue;
            drawSign.MainSign[drawSign.MainSignC] = TSignQ{sign.Index, sign.Quantity};
            ++drawSign.MainSignC;
            // Colours come from the entry at offset alone; if that one is invisible and a later
            // one is drawn, the white and black set by Reset stay.
            if (i == offset) {
                drawSign.BackColor = sign.BackColor;
                drawSign.SignColor = sign.SignColor;
            }
        }
        // With nothing visible the background is white anyway, so what this adds is the sign
        // colour of the entry at offset.
        if (drawSign.MainSignC == 0) {
            const TCodeSignRef& first = MainSigns[static_cast<size_t>(offset)];
            drawSign.BackColor = first.BackColor;
            drawSign.SignColor = first.SignColor;
        }
    }
    // The additional signs are copied even when offset lies outside the used main signs.
    drawSign.AddSign = AddSigns;
    drawSign.AddSignC = AddSignsC;
}

void TLayerSign::AddSubSign(TDrawSign& drawSign) const
{
    if (UsedSubSigns() == 0)
        return;
    const TCodeSignRef& first = SubSigns[0];
    if (first.Index == 0 || first.Quantity < 10)
        return;
    // The sub-sign's quantity becomes a two-step value: 12 gives 2, 40 gives 1.
    drawSign.SubSign = TSignQ{first.Index, static_cast<uint8_t>(first.Quantity <= 15 ? 2 : 1)};
}

int32_t TLayerSign::CalcSubSignsRefs(int32_t breakPercent, TSubSignsRefs& theS) const
{
    theS.SubSignsC = 0;
    int32_t sum = 0;
    for (int i = 0; i < UsedSubSigns(); ++i) {
        const TCodeSignRef& sign = SubSigns[static_cast<size_t>(i)];
        if (sign.Index == 0 || sign.Quantity == 0 || sign.Quantity >= 100)
            continue;
        // A sign that does not fit is skipped; a later, smaller one may still fit.
        if (sum + sign.Quantity > breakPercent)
            continue;
        theS.SubSigns[static_cast<size_t>(theS.SubSignsC)] = sign;
        ++theS.SubSignsC;
        // With breakPercent 50 and quantities 30, 25 and 20, the 30 is taken, 25 is passed over
        // because it would make 55, and 20 brings the sum to exactly 50.
        sum += sign.Quantity;
    }
    return sum;
}

void TLayerSign::CreateFromDrawSign(const TDrawSign& inpSgn)
{
    Reset();
    for (int i = 0; i < inpSgn.UsedMainSigns() && MainSignsC < static_cast<int32_t>(MainSigns.size()); ++i) {
        const TSignQ& sign = inpSgn.MainSign[static_cast<size_t>(i)];
        // Only negative indexes are dropped; index 0 stays, since it can still stand for a plain
        // background.
        if (sign.Index < 0)
            continue;
        // Percent and StartPercent are not written here, so the entry keeps whatever it held
        // before.
        TCodeSignRef& target = MainSigns[static_cast<size_t>(MainSignsC)];
        target.Index = sign.Index;
        target.Quantity = sign.Quantity;
        target.BackColor = inpSgn.BackColor;
        target.SignColor = inpSgn.SignColor;
        ++MainSignsC;
    }
    if (inpSgn.SubSign.Index != 0) {
        TCodeSignRef& target = SubSigns[0];
        target.Index = inpSgn.SubSign.Index;
        target.Quantity = inpSgn.SubSign.Quantity;
        target.BackColor = inpSgn.BackColor;
        target.SignColor = inpSgn.SignColor;
        SubSignsC = 1;
    }
}

uint32_t TLayerSign::GetMainBackColor() const
{
    if (UsedMainSigns() > 0 && MainSigns[0].Quantity != 0)
        return MainSigns[0].BackColor;
    return SignColorWhite;
}

void TLayerSign::MergeSignAndBackColor(uint32_t colour)
{
    if (UsedMainSigns() > 0) {
        // If main signs exist but none is visible, nothing is recoloured and no plain sign is
        // created.
        for (int i = 0; i < UsedMainSigns(); ++i) {
            TCodeSignRef& sign = MainSigns[static_cast<size_t>(i)];
            if (TLayerSignDetail::IsVisible(sign))
                sign.BackColor = colour;
        }
        return;
    }
    TCodeSignRef& sign = MainSigns[0];
    sign.Index = 0;
    // The quantity must not be 0, or GetMainBackColor would report white instead of this colour.
    sign.Quantity = 1;
    sign.BackColor = colour;
    sign.Percent = 100;
    sign.StartPercent = 0;
    MainSignsC = 1;
}

bool TLayerSign::EqualWith(const TLayerSign& other, int32_t breakPercent, TLayerSignType layerSignType) const
{
    TDrawSign own;
    TDrawSign others;
    CreateMainSign(0, own);
    other.CreateMainSign(0, others);
    switch (layerSignType) {
    case dlogst_merge:
        // The sub-sign becomes part of each draw sign here, so the one comparison below covers it
        // too.
        AddSubSign(own);
        other.AddSubSign(others);
        return own.EqualWith(others);
    case dlogst_nen: {
        if (!own.EqualWith(others))
            return false;
        TSubSignsRefs ownSubs;
        TSubSignsRefs otherSubs;
        const int32_t ownSum = CalcSubSignsRefs(breakPercent, ownSubs);
        const int32_t otherSum = other.CalcSubSignsRefs(breakPercent, otherSubs);
        return ownSum == otherSum && ownSubs.EqualWith(otherSubs);
    }
    case dlogst_maincols:
        return own.EqualWith(others);
    // Any other comparison type treats the layers as equal without looking at the signs.
    default:
        return true;
    }
}
