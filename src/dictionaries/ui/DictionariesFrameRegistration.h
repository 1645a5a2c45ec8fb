#pragma once

class TBorlexFrameClasses;

// The property frames of dictionaries, their codes, code trees and registration.
void RegisterDictionariesFrameClasses(TBorlexFrameClasses& registry);
