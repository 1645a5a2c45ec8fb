#pragma once

#include <QString>

// What the location object asks of the input-mask registration: the general-data mask used last,
// switching and loading it, and the object type's primary mask. The input masks install the real
// services; the quiet default knows no mask and loads nothing.
class IObjectMaskServices
{
public:
    IObjectMaskServices() = default;
    virtual ~IObjectMaskServices() = default;
    IObjectMaskServices(const IObjectMaskServices&) = delete;
    IObjectMaskServices& operator=(const IObjectMaskServices&) = delete;

    virtual QString LastGeneralDataMask() const;
    virtual void SetLastGeneralDataMask(const QString& descriptor);
    // Loads the general-data mask; raises when it cannot be loaded.
    virtual void LoadGeneralDataMask(const QString& descriptor);
    virtual void PreparePrimaryMask(const QString& objectType);

    // The installed services, else the quiet default.
    static IObjectMaskServices& Current();

private:
    friend class TObjectMaskServicesScope;
    // Makes the services current (none: the default); returns the one it replaces.
    static IObjectMaskServices* Install(IObjectMaskServices* hook);
};

// Makes other services current for their lifetime.
class TObjectMaskServicesScope
{
public:
    explicit TObjectMaskServicesScope(IObjectMaskServices& services);
    ~TObjectMaskServicesScope();
    TObjectMaskServicesScope(const TObjectMaskServicesScope&) = delete;
    TObjectMaskServicesScope& operator=(const TObjectMaskServicesScope&) = delete;

private:
    IObjectMaskServices* FPrevious;
};
