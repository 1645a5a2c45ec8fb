#pragma once

#include "logs/hooks/IBorlexLogDocuments.h"

#include <QString>
#include <QStringList>

// The archive pictures of image logs in tests, installed for the fake's lifetime: every image log
// gets one document item per name in Documents. The document sources asked for are kept in
// Requested.
class TW_FakeLogDocuments : public IBorlexLogDocuments
{
public:
    TW_FakeLogDocuments();
    ~TW_FakeLogDocuments() override;

    QStringList Documents;
    QStringList Requested;

    void PrepareImageLogDocuments(const TWClass_GraphicElementar& element, const QString& documentSource,
                                  TADCGraphicADCs& graphicADCs) override;

private:
    IBorlexLogDocuments* FPrevious = nullptr;
};
