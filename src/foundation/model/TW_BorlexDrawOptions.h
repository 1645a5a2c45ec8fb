#pragma once

// What a class is drawn with by TW_Borlex::DrawBorlexClass; each kind of drawing has a class of
// its own, told apart by the class that draws.
class TW_BorlexDrawOptions
{
public:
    TW_BorlexDrawOptions() = default;
    virtual ~TW_BorlexDrawOptions() = default;
    TW_BorlexDrawOptions(const TW_BorlexDrawOptions&) = default;
    TW_BorlexDrawOptions& operator=(const TW_BorlexDrawOptions&) = default;
};
