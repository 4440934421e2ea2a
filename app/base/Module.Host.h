#pragma once
// What the module and preference windows may ask of the window that shows them, and the numbers
// of the modules. The main window implements the host; the windows it shows reach back only
// through this, never through the main window's own header, so the arrows run one way.

#include <QString>

class QObject;
class TModuleForm;

// Module numbers of the client panel.
enum TModuleNumber : int {
    mnAbout = 1,
    mnPrefUI = 2,
    mnPrefHints = 3,
    mnPrefPrinting = 4,
    mnPrefUpdates = 5,
    mnWhatsNew = 9,
    mnAWG = 10,
    mnMetricPrefixes = 11,
    mnCircleCalc = 20,
    mnSphereCalc = 21,
    mnConversions = 50,
};
constexpr int ModuleSlotCount = 100;

class TModuleHost {
public:
    // Every window takes the preferences again: fonts, colours, the number format.
    virtual void UpdatePreferences() = 0;
    // Every window's texts follow the display language.
    virtual void UpdateLanguage() = 0;
    // Module I when it has been created, else nullptr.
    virtual TModuleForm* Module(int I) const = 0;
    // Marks the Setup list's "Updates" item: the website has a newer version.
    virtual void MarkUpdates(const QString& SiteVersion) = 0;
    // What background work (the weekly update check) belongs to: it ends with the host.
    virtual QObject* HostObject() = 0;

protected:
    ~TModuleHost() = default;
};
