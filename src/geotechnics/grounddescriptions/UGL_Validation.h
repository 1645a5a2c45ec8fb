#pragma once

#include <QString>

class TTW_ValidInfo;
class TWClass_UGL_Description;
class TWClass_UGL_Layer;
class TWClass_UGL_SubLayer;

// The checks of a described layer and sub-layer before they are stored. They never raise: the
// first failure fills the validation record and answers false.
bool UGL_ValidateLayer(TWClass_UGL_Layer& layer, TTW_ValidInfo& validInfo);
bool UGL_ValidateSubLayer(TWClass_UGL_SubLayer& subLayer, TTW_ValidInfo& validInfo);
// The ground types of a description against their own table structures.
bool UGL_ValidateGroundTypes(TWClass_UGL_Description& description, TTW_ValidInfo& validInfo, bool subLayer,
                             double top, double bottom);
// Empty is invalid; without interbedded dictionary every code is valid.
bool UGL_InterbeddedCodeValid(const QString& code, const QString& dictionary);
// The tree name of a description: the interbedding's text, then the ground types' names " / ".
QString UGL_DescriptionName(const TWClass_UGL_Description& description);
