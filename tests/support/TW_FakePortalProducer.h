#pragma once

#include "automationserver/hooks/IBorlexPortalProducer.h"

#include <QStringList>

#include <atomic>
#include <mutex>

// A producer step of the tests' own, installed while it lives: a picture request answers PNG
// bytes (the page count "3" when only that is asked), a page request writes the page picture to
// its temporary file and answers a page template, a data request answers JSON bytes.
class TW_FakePortalProducer : public IBorlexPortalProducer
{
public:
    TW_FakePortalProducer();
    ~TW_FakePortalProducer() override;

    TAutomationVariant Produce(const QString& requestText, const IBorlexPortalEnvironment& site) override;

    QString PageTemplate = QStringLiteral("<html><#QueryFields></html>");
    QString PageCount = QStringLiteral("3");
    std::atomic<int> Calls{0};
    // The request texts, in order.
    QStringList Requests() const;

private:
    IBorlexPortalProducer* FBefore = nullptr;
    mutable std::mutex FLock;
    QStringList FRequests;
};
