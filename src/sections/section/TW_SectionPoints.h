#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SectionPoint;

// The vertices of a section line, in order.
class TWClass_SectionPoints : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionPoints)

    void InitProperties() override;
    void AfterComplete() override;
    // "Line of section".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 12; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override {}

    TWClass_SectionPoint* Point(qsizetype index) const;
    TWClass_SectionPoint* AddPoint(double x, double y, int32_t papX, int32_t papY, const QString& projectID,
                                   int16_t locationID);
    // The extent of the vertices; without vertices the minima are 1e27 and the maxima -1e27.
    void GetMaxLineKoord(double& minR, double& minH, double& maxR, double& maxH) const;
    // The first vertex at exactly that place.
    TWClass_SectionPoint* FindSectionPoint(double x, double y) const;
    // Writes the line as an ungenerate line file ("1", "x y" per vertex with five decimals and ".",
    // "END", "END"), replacing the file as a whole; a file that cannot be written raises 1709 and
    // keeps what stood there.
    void SaveAsUngenerateLin(const QString& fileName) const;
};
