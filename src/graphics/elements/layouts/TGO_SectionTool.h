#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TGO_SectionToolItem;
class TWClass_GraphicPage;
class TWClass_PolyPoints;
class TWClass_SignOutLine;

// The connection tool of the graphics window: the user picks layers in several columns of a
// section, left to right, and the tool makes the filled polygon that connects them.
class TGO_SectionTool
{
public:
    TGO_SectionTool();
    ~TGO_SectionTool();
    TGO_SectionTool(const TGO_SectionTool&) = delete;
    TGO_SectionTool& operator=(const TGO_SectionTool&) = delete;

    bool ToolStarted = false;
    // The fill needs no confirmation.
    bool AutoFillOK = false;

    // The picked items, sorted by the left of their rectangles (equal ones in picking order).
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TGO_SectionToolItem* Item(qsizetype index) const;
    TGO_SectionToolItem* AddItem(const TGO_SectionToolItem& item);
    void Reset();
    // Two items picked with the option to connect two by itself.
    bool CheckAutoConnect2() const;
    // The fill of the connection from the signs of the first and the last item; false with fewer
    // than two items or on any failure.
    bool PrepareConnection(TWClass_SignOutLine& resSign);
    // Appends the connection polygon along the tops and back along the bottoms, as the editor's
    // connection border says, with the real-world coordinates of the page.
    void FillPolyPoints(const TWClass_GraphicPage* graphicPage, TWClass_PolyPoints& polyPoints) const;

private:
    std::vector<std::unique_ptr<TGO_SectionToolItem>> FItems;
};
