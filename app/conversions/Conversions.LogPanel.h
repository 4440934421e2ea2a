#pragma once
// The conversion log at the foot of the conversions module: a list of lines the user transfers
// conversions and comments to, with its tool bar (log, clear, copy, save, print, comments, hide,
// delete). It lives in memory only; saving writes it to a text file in a chosen encoding.

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QMenu;
class QPrinter;
class QToolButton;
class TGeneralDM;

class TLogPanel : public QWidget {
    Q_OBJECT
public:
    // ConversionText gives the module's conversion text, with abbreviations or with unit names.
    TLogPanel(TGeneralDM& DM, std::function<QString(bool UseAbbrev)> ConversionText, QWidget* Parent = nullptr);

    // Appends a line and selects it.
    void AddLogLine(const QString& Line);
    void LogWithNames();
    void LogWithAbbrevs();
    void ClearLog();
    // Removes the selected line; nothing without one.
    void DeleteLine();
    // The whole log on the clipboard, every line followed by CR LF.
    void CopyLog();
    void SaveLog();
    void PrintLog();
    void AddComments();
    // Flips "Hide Log" and shows or hides the log to match.
    void ToggleHideLog();
    // Shows or hides the log as "Hide Log" says: hidden, only the tool bar with Delete and the
    // show button stays.
    void UpdateHideLog();
    void UpdatePreferences();
    // The panel's height: its tool bar (one row, or more where it wraps) and, while shown, the
    // list, which gives way on a small window (called again when the window's height changes).
    void UpdateHeight();

    QStringList Lines() const;
    QListWidget* LogLB() const { return FLogLB; }
    QToolButton* Button(const QString& Name) const;
    QMenu* LogMenu() const { return FLogMenu; }

    // The save dialog's folder when none was chosen yet: the documents folder, else the program's.
    static QString DefaultSaveFolder();
    static const QString DefaultFileName;

signals:
    // The panel changed height (shown or hidden): the grids above take the rest.
    void HeightChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PaintPreview(QPrinter* Printer);
    void ColorList(bool Focused);

    TGeneralDM& FDM;
    std::function<QString(bool)> FConversionText;
    QWidget* FToolBar = nullptr;
    QLabel* FLogLbl = nullptr;
    QListWidget* FLogLB = nullptr;
    QMenu* FLogMenu = nullptr;
    QToolButton* FLogBtn = nullptr;
    QToolButton* FClearLogBtn = nullptr;
    QToolButton* FCopyLogBtn = nullptr;
    QToolButton* FSaveLogBtn = nullptr;
    QToolButton* FPrintLogBtn = nullptr;
    QToolButton* FCommentsLogBtn = nullptr;
    QToolButton* FHideLogBtn = nullptr;
    QToolButton* FDelLogLine = nullptr;
    QString FLastFolder;
};

// The save dialog of the log: "mesurio-log.txt" in Folder, "Text File" filter, .txt added, asks
// before overwriting, and the "Encoding:" choice (the first preselected). True with the chosen
// file and encoding index when the user saves.
bool ExecuteLogSaveDialog(QWidget* Parent, const QString& Folder, QString& FileName, int& Encoding);
