#pragma once

#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"

#include <QByteArray>
#include <QColor>

#include <map>
#include <memory>

class TW_Borlex;

// Graphic documents of tests, installed for the fake's lifetime. An object stream that starts with
// Signature is a graphic; any other raises 2816. A graphic fills its rectangle with Fill and, when
// its stream holds "embeds itself", draws a picture of its own stream inset by Inset pixels,
// so that a graphic holding itself recurses. It counts the documents built and drawn and keeps
// the deepest embedding it was drawn at.
class TW_FakeGraphicDocumentFactory : public IBorlexGraphicDocumentFactory
{
public:
    static constexpr const char* Signature = "BORLEX-TEST-GRAPHIC";

    TW_FakeGraphicDocumentFactory();
    ~TW_FakeGraphicDocumentFactory() override;

    QColor Fill = QColor(0, 160, 0);
    int Inset = 4;
    int Built = 0;
    int Drawn = 0;
    int DeepestDraw = 0;

    std::unique_ptr<TW_Borlex> CreateGraphicDocument(const QByteArray& objectStream,
                                                     bool firstCalculation) override;
    bool IsGraphicDocument(const TW_Borlex* object) const override;
    bool DrawGraphicDocument(TW_Borlex& document, TWO_DeviceContext& dc, const QRect& deviceRect,
                             const TWL_ExtendedDrawOptions& options) override;

private:
    // The stream of every document built, by document; entries stay after the documents are freed
    // only until the next one takes the address.
    std::map<const TW_Borlex*, QByteArray> FStreams;
    IBorlexGraphicDocumentFactory* FPrevious = nullptr;
};
