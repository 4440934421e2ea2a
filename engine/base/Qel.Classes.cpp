/*
 * Keeps the notification lists of the two root classes and the change reporting of option
 * sections. Registration ignores null and repeated objects, and destruction and NotifyChange walk
 * a copy of the list, so a holder may unregister while it is being told. A section reports a
 * change through OnChange only while it is active.
 */
#include "Qel.Classes.h"

TQelBaseClass::~TQelBaseClass()
{
    // Copy first: a holder may unregister itself while it is told.
    const auto listed = FNotificationList;
    for (TQelBaseClass* Item : listed) Item->ObjectFreed(this);
}

void TQelBaseClass::RegisterForNotification(TQelBaseClass* GivenClass)
{
    // A null or already listed object is ignored, so each holder is told once per event.
    if (GivenClass && !FNotificationList.contains(GivenClass)) FNotificationList.append(GivenClass);
}

void TQelBaseClass::UnregisterForNotification(TQelBaseClass* GivenClass) { FNotificationList.removeOne(GivenClass); }

void TQelBaseClass::NotifyChange()
{
    const auto listed = FNotificationList;
    for (TQelBaseClass* Item : listed) Item->ObjectChanged(this);
}

TQelBaseComponent::~TQelBaseComponent()
{
    // A copy, as in the base class, so a component that unregisters while told cannot disturb the
    // loop.
    const auto listed = FNotificationList;
    for (TQelBaseComponent* Item : listed) Item->ComponentFreed(this);
}

void TQelBaseComponent::RegisterForNotification(TQelBaseComponent* GivenComponent)
{
    if (GivenComponent && !FNotificationList.contains(GivenComponent)) FNotificationList.append(GivenComponent);
}

void TQelBaseComponent::UnregisterForNotification(TQelBaseComponent* GivenComponent)
{
    FNotificationList.removeOne(GivenComponent);
}

void TQelBaseComponent::NotifyChange()
{
    const auto listed = FNotificationList;
    for (TQelBaseComponent* Item : listed) Item->ComponentChanged(this);
}

void TQelBaseSection::SetActive(bool Value)
{
    // Reports even when switching off, unlike Changed, which is silent for an inactive section.
    if (Value == FActive) return;
    FActive = Value;
    if (OnChange) OnChange(this);
}

void TQelBaseSection::SetAllDefaults(bool Value)
{
    // False does nothing: a section can be reset, not marked as changed.
    if (Value) Reset();
}

void TQelBaseSection::Changed()
{
    // The value is already stored by SetOption; an inactive section only stays silent.
    if (FActive && OnChange) OnChange(this);
}
