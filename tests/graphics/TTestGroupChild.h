#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <QString>
#include <QStringList>

#include <functional>

class TWClass_GraphicElementAttributes;

// A child element of the group tests: of the kind the test gives, with a largest depth, and it
// writes its name into a shared journal when it is calculated or drawn. A raising child raises
// from its calculation.
class TTestGroupChild : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestGroupChild)

    static std::unique_ptr<TTestGroupChild> Create(uint16_t kind, const QString& name, int32_t x, int32_t y,
                                                   int32_t w, int32_t h, QStringList* journal = nullptr);

    double MaxDepth = 0;
    bool Raises = false;
    QStringList* Journal = nullptr;
    int32_t CalcCount = 0;
    int32_t DrawCount = 0;
    // Runs inside the drawing (a child that draws its own collection again).
    std::function<void()> OnDraw;

    // The name the child links to, like a legend or curve.
    QString LinkTo;
    // Draws through this many generated sub-elements (named "<name>.<n>").
    int32_t SubElements = -1;
    // The attribute type of the child (1 polygon, 2 line); it carries attributes when not 0.
    int32_t AttributeKind = 0;
    TWClass_GraphicElementAttributes* WithAttributes();

    // A variable picture that reports changed archive documents; how often it was asked.
    bool DocumentsChange = false;
    int32_t DocumentsAsked = 0;
    bool DOCUMENTS_ADCDataChanged(TW_Borlex* /*database*/) override
    {
        ++DocumentsAsked;
        return DocumentsChange;
    }
    // A child that draws the series of all frame objects; how often it was redrawn.
    bool AllFrameSeries = false;
    int32_t RedrawCount = 0;
    bool INFO_ElementDrawAllMFrameSeries() const override { return AllFrameSeries; }
    void PropertyChangeRedraw(TW_Borlex* sender) override
    {
        ++RedrawCount;
        TWClass_GraphicElementar::PropertyChangeRedraw(sender);
    }

    // The frame data sources the child uses, its portal HTML and the problem its portal check
    // reports.
    QStringList UsedSources;
    QString Div;
    QString PortalProblem;
    void DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                    QStringList& list) override
    {
        for (QString& source : UsedSources)
            if (!oldName.isEmpty() && !newName.isEmpty() && source == oldName)
                source = newName;
        list.append(UsedSources);
    }
    QString PORTAL_RenderDiv(const TWO_System& /*world*/) override { return Div; }
    void PORTAL_CheckGraphic(QStringList& protocol) override
    {
        if (!PortalProblem.isEmpty())
            protocol.append(PortalProblem);
    }

    double GetMaxTiefe() const override { return MaxDepth; }
    QString Link_LinkToName() const override { return LinkTo; }
    bool Link_IsLinkedTo(const QString& linkToName) const override;
    bool DRAW_UseDrawElements() const override { return SubElements >= 0; }
    void DRAW_GetElementList(TW_Borlex* elementList, const TWO_System& world, uint8_t layer) override;
    TW_Borlex* Attributes() const override;
    int32_t ATTRIBUTES_GetType() const override { return AttributeKind; }
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    bool CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                   const TWL_DrawOptions& drawOpt) override;
};
