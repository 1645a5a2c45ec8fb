#pragma once

#include <QString>

#include <memory>

class TBorlexStream;

// One undo step of a graphic: the whole graphic in object-stream form and the name the undo menu
// shows.
class TWLO_BackStep
{
public:
    TWLO_BackStep();
    ~TWLO_BackStep();
    TWLO_BackStep(const TWLO_BackStep&) = delete;
    TWLO_BackStep& operator=(const TWLO_BackStep&) = delete;

    std::unique_ptr<TBorlexStream> TheStream;
    QString StepName;
};
