#pragma once

#include "automationserver/bridge/TAutomationVariant.h"

#include <QString>

class IBorlexPortalEnvironment;

// The producer step of the portal's request worker: it takes a data-request text ("[Params]"
// EXECUTE=ProducePortalImage, ...) and the folders of the request's site, and answers a text, bytes
// or Null. This program answers Null (the quiet default), so the handlers send empty pages or
// fail as their request says; a host that serves the portal installs one that runs the request.
class IBorlexPortalProducer
{
public:
    IBorlexPortalProducer() = default;
    virtual ~IBorlexPortalProducer() = default;
    IBorlexPortalProducer(const IBorlexPortalProducer&) = delete;
    IBorlexPortalProducer& operator=(const IBorlexPortalProducer&) = delete;

    // May be called on several threads at once.
    virtual TAutomationVariant Produce(const QString& /*requestText*/, const IBorlexPortalEnvironment& /*site*/)
    {
        return TAutomationVariant();
    }

    static IBorlexPortalProducer& Current();
    // Makes the hook current (none: the Null default) and returns the one it replaces.
    static IBorlexPortalProducer* Install(IBorlexPortalProducer* hook);
};
