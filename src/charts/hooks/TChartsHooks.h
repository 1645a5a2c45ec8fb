#pragma once

// The charts' answers to the layers below: the ion balance of the text token "%IONB" and the points
// of an analysis in the ion diagrams.
class TChartsHooks
{
public:
    // Makes the charts' hooks current for the program's lifetime; Remove restores what they
    // replaced.
    static void Install();
    static void Remove();
};
