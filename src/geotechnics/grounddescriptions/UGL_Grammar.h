#pragma once

#include <QString>

#include <cstdint>

// The endings by which adjectives agree with the main ground type in Portuguese (translation
// type 8: one letter) and Russian (22: two letters). Grammar types: 1 masculine, 2 feminine,
// 3 neuter, 4 plural; others have no ending.
QString UGL_GrammarEnding(int32_t translationType, int32_t grammarType);
// The text with its last letter (Portuguese) or last two letters (Russian) replaced by the ending;
// unchanged for other translation types.
QString UGL_ApplyGrammarEnding(int32_t translationType, int32_t grammarType, const QString& text);
