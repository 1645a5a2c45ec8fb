#pragma once

#include "automationserver/bridge/TAutomationVariant.h"

#include <QString>

class TWVariant;

// Reading and inserting model objects by object path: the path is the class XML of a
// TWClass_BorlexObjectPath whose first step names "BorlexApplication"; it comes back rewritten
// with every step's state and message.
class TInterface_API
{
public:
    // The class XML of the object the path leads to; Null when a step failed.
    static TAutomationVariant API_ReadObject(QString& borlexObjectPath);
    // Inserts the object described by the class XML of objectData at the place the path names.
    static void API_InsertObject(QString& borlexObjectPath, const TAutomationVariant& objectData);
    // The object data as the insert takes it: a text as it is, bytes as UTF-8 text, an integer as
    // its number in decimal, Null as Null.
    static TWVariant ObjectData(const TAutomationVariant& objectData);
};
