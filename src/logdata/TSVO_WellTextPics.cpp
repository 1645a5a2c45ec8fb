/*
 * Builds a construction text and moves it by an elevation offset.
 */
#include "logdata/TSVO_WellTextPics.h"

TSVO_WellTextPic::TSVO_WellTextPic(double teufe, int32_t align, int32_t folgDum, int32_t halfDum,
                                   const QString& beschrift, bool drawMurmel)
    : Teufe(teufe), Align(align), FolgDum(folgDum), HalfDum(halfDum), Beschrift(beschrift),
      DrawMurmel(drawMurmel)
{
}

void TSVO_WellTextPic::RecalcElevation(double offset)
{
    Teufe += offset;
    // Depth 2 with offset -3 gives -1, so the text is put at 0 and marked as not drawn.
    if (SVO_DepthBelowZero(Teufe)) {
        Teufe = 0.0;
        DrawElType = svowpdt_nodraw;
    }
}
