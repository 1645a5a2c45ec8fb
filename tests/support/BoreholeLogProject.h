#pragma once

#include "BoreholeLogStore.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_SignRegistriesScope.h"

#include <QString>

#include <memory>
#include <vector>

class TWClass_WQResult;

// Fixture boreholes stored as objects 1, 2 ... of the project in the registered database "One"
// over the test's backend, with the default layouts installed into the test folder and the
// default code lists and sign libraries loaded: what the printed borehole log needs, for the log
// tests and for the drawing surface that shows the log.
class BoreholeLogProjectTest : public RegisteredDatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the boreholes and registers the database; false (the reason in WhyNot) when the
    // backend cannot be reached. Result lists the stored boreholes for the layout.
    bool Open(const std::vector<LayerColumnFixture::TFixtureBorehole>& boreholes);

    // Lines added to the main INI file that Open writes (sections of their own).
    QString ExtraIniLines;
    TW_SignRegistriesScope Signs;
    // The installed default borehole log "LAYOUTS/BOREHOLE_LOG.WLO" of the test folder.
    QString Layout;
    QString WhyNot;
    std::unique_ptr<TWClass_WQResult> Result;
};

// Opens the boreholes or ends the test when the backend cannot be reached.
#define BORLEX_OPEN_BOREHOLES_OR_END(boreholes)                                                              \
    if (!Open(boreholes))                                                                                    \
    BORLEX_END_UNREACHABLE(GetParam(), WhyNot)
