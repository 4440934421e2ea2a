#pragma once
// Root classes of the library: every engine object descends from TQelBaseClass, every component
// from TQelBaseComponent. Both keep a notification list: objects that registered to learn that
// this one changed (NotifyChange) or is going away (destruction).

#include "Qel.Globals.h"

#include <QList>

#include <functional>

class TQelBaseClass;
using TQelNotifyEvent = std::function<void(TQelBaseClass* Sender)>;
using TQelLanguageChangeEvent = std::function<void(TQelBaseClass* Sender, TQelLanguage& Language)>;

inline const QString QelLibraryVersion = QStringLiteral("7.0.0 (Beta 1)");

class TQelBaseClass {
public:
    TQelBaseClass() = default;  // the list starts empty; derived constructors call their Reset
    virtual ~TQelBaseClass();   // tells every registered object that this one is going away
    TQelBaseClass(const TQelBaseClass&) = delete;
    TQelBaseClass& operator=(const TQelBaseClass&) = delete;

    // A registered object is being destroyed. Sender is only valid for identity comparison:
    // its derived parts are already gone.
    virtual void ObjectFreed(TQelBaseClass* Sender) {}
    // A registered object has changed.
    virtual void ObjectChanged(TQelBaseClass* Sender) {}
    virtual void Reset() {}

    void RegisterForNotification(TQelBaseClass* GivenClass);
    void UnregisterForNotification(TQelBaseClass* GivenClass);
    void NotifyChange();
    const QList<TQelBaseClass*>& NotificationList() const { return FNotificationList; }

    QString Version() const { return QelLibraryVersion; }

private:
    QList<TQelBaseClass*> FNotificationList;
};

class TQelBaseComponent;

// What a component must implement to be told of other components' changes and destruction.
class IQelComponent {
public:
    virtual ~IQelComponent() = default;
    virtual void ComponentFreed(TQelBaseComponent* Sender) = 0;
    virtual void ComponentChanged(TQelBaseComponent* Sender) = 0;
};

class TQelBaseComponent : public IQelComponent {
public:
    explicit TQelBaseComponent(TQelBaseComponent* Owner = nullptr) : FOwner(Owner) {}
    ~TQelBaseComponent() override;
    TQelBaseComponent(const TQelBaseComponent&) = delete;
    TQelBaseComponent& operator=(const TQelBaseComponent&) = delete;

    void ComponentFreed(TQelBaseComponent* Sender) override {}
    void ComponentChanged(TQelBaseComponent* Sender) override {}
    virtual void Reset() {}

    void RegisterForNotification(TQelBaseComponent* GivenComponent);
    void UnregisterForNotification(TQelBaseComponent* GivenComponent);
    void NotifyChange();
    const QList<TQelBaseComponent*>& NotificationList() const { return FNotificationList; }

    TQelBaseComponent* Owner() const { return FOwner; }
    QString Version() const { return QelLibraryVersion; }

private:
    TQelBaseComponent* FOwner;
    QList<TQelBaseComponent*> FNotificationList;
};

// Base of the persistent option groups of the formatter component.
class TQelBaseSection {
public:
    TQelBaseSection() = default;
    virtual ~TQelBaseSection() = default;
    TQelBaseSection(const TQelBaseSection&) = delete;
    TQelBaseSection& operator=(const TQelBaseSection&) = delete;

    bool Active() const { return FActive; }
    void SetActive(bool Value);
    virtual bool AllDefaults() const { return true; }
    void SetAllDefaults(bool Value);
    virtual void Reset() {}

    std::function<void(TQelBaseSection* Sender)> OnChange;

protected:
    void Changed();
    // Sets an option's field and reports the change; setting the value it has does nothing.
    template <typename T>
    void SetOption(T& Field, const T& Value)
    {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }

private:
    bool FActive = true;
};
