/*
 * Keeps the components of a layer in two orders and prepares their shares for drawing. The weight
 * list sorts by share and can drop small shares and scale the rest; the order list refers to the
 * same objects sorted by Folge, so it must not be used after the weight list has freed them.
 */
#include "logdata/TSVO_ComponentPics.h"

#include "logdata/TSVO_DepthSortedPics.h"

#include <cmath>

void TSVO_ComponentPic::BuildLegendTextFromFillSign()
{
    // Without a main legend sign the present text stays.
    if (FillSign.MainLegendSignsC > 0)
        LegendText = FillSign.MainLegendSigns[0].LegendText;
}

TWVariant TSVO_ComponentPicsWeight::KeyOf(const TSVO_ComponentPic* item) const
{
    return TWVariant::FromInt32(item ? item->Anteil : -1);
}

int TSVO_ComponentPicsWeight::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    // Descending: the largest share first.
    const int32_t a = key1.ToInt32();
    const int32_t b = key2.ToInt32();
    return a > b ? -1 : (a < b ? 1 : 0);
}

int TSVO_ComponentPicsWeight::KeyFamily(const TWVariant& /*key*/) const
{
    return 0;
}

int32_t TSVO_ComponentPicsWeight::EntferneAnteile(uint8_t minProzent)
{
    // Runs backwards because AtFree moves the later items down by one; a forward loop would skip
    // the one after each removal.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TSVO_ComponentPic* component = At(i);
        // The test for -1 is needed: a missing share would otherwise count as below any minimum.
        if (component && component->Anteil != -1 && component->Anteil < minProzent)
            AtFree(i);
    }
    return static_cast<int32_t>(Count());
}

void TSVO_ComponentPicsWeight::NormiereZu100()
{
    const qsizetype n = Count();
    if (n == 0)
        return;
    // Shares 60, 30 and -1 give 33.33 for the missing one and a total of 123.33, so they become
    // 49, 24 and 27.
    const double unknownShare = 100.0 / static_cast<double>(n);
    double total = 0.0;
    for (const TSVO_ComponentPic* component : *this)
        total += component->Anteil == -1 ? unknownShare : static_cast<double>(component->Anteil);
    // Reached only when all shares are given and add up to 0; it prevents a division by zero.
    if (total == 0.0)
        return;
    for (TSVO_ComponentPic* component : *this) {
        const double share = component->Anteil == -1 ? unknownShare : static_cast<double>(component->Anteil);
        // nearbyint rounds halves to the even neighbour in the default rounding mode.
        component->Anteil = static_cast<int32_t>(std::nearbyint(share * 100.0 / total));
    }
}

void TSVO_ComponentPic::RecalcBoreholeAngle(double angleFactor)
{
    HG *= angleFactor;
    LG *= angleFactor;
    Mitte *= angleFactor;
}

void TSVO_ComponentPic::RecalcElevation(double offset)
{
    HG += offset;
    LG += offset;
    // Mitte has to move with the range; nothing is clipped at 0 here.
    Mitte += offset;
}

void TSVO_ComponentPics::RecalcBoreholeAngle(double angleFactor)
{
    RecalcPicsBoreholeAngle(*this, angleFactor);
}

void TSVO_ComponentPics::RecalcElevation(double offset)
{
    RecalcPicsElevation(*this, offset);
}

void TSVO_ComponentPicsWeight::RecalcBoreholeAngle(double angleFactor)
{
    RecalcPicsBoreholeAngle(*this, angleFactor);
}

void TSVO_ComponentPicsWeight::RecalcElevation(double offset)
{
    RecalcPicsElevation(*this, offset);
}

TWVariant TSVO_ComponentPicsOrder::KeyOf(const TSVO_ComponentPic* item) const
{
    return TWVariant::FromInt32(item ? item->Folge : 0);
}

int TSVO_ComponentPicsOrder::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const int32_t a = key1.ToInt32();
    const int32_t b = key2.ToInt32();
    return a < b ? -1 : (a > b ? 1 : 0);
}

int TSVO_ComponentPicsOrder::KeyFamily(const TWVariant& /*key*/) const
{
    return 0;
}

void TSVO_ComponentPicsOrder::AddPicsPointer(const TSVO_ComponentPicsWeight& subPics)
{
    for (TSVO_ComponentPic* component : subPics)
        Insert(component);
}
