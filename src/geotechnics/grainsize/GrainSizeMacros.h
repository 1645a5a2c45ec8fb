#pragma once

#include <QString>

#include <utility>
#include <vector>

// The text macros of a grain-size analysis: a macro stands in a text as its name framed by two
// "$" signs ("$%GRAIN_U$") and is replaced wherever it stands, its case ignored.

using TGrainMacroValues = std::vector<std::pair<QString, QString>>;

// Replaces the macros in the order given.
QString GrainReplaceMacros(const QString& text, const TGrainMacroValues& values);
