#pragma once

#include "logs/hooks/IBorlexVarPictureQueries.h"
#include "querymodel/TLoadedSingleQueryResults.h"

#include <QString>
#include <QStringList>

// The frame-query runner of variable pictures in tests, installed for the fake's lifetime: every
// element has a data database, and every query answers one record per entry of Values in a field
// named Field; with NoResult it answers none at all. The query asked for is kept.
class TW_FakeVarPictureQueries : public IBorlexVarPictureQueries
{
public:
    TW_FakeVarPictureQueries();
    ~TW_FakeVarPictureQueries() override;

    bool HasDataDatabase(const TWClass_DrawVarPicture& element) const override;
    TLoadedSingleQueryResult* FrameResult(const TWClass_DrawVarPicture& element,
                                          const QString& sourceName) override;

    QString Field = QStringLiteral("FILE");
    QStringList Values;
    bool NoResult = false;
    QString AskedSource;

private:
    TLoadedSingleQueryResult FResult;
    IBorlexVarPictureQueries* FPrevious = nullptr;
};
