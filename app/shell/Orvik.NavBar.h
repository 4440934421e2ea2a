#pragma once
// The main window's navigation bar: a column of panels of which one is active. The active panel's
// caption heads the bar and its content fills it; below, the panels are offered as buttons. The
// splitter position is the number of panels shown as full-width buttons, the others sit as small
// buttons in one row at the bottom; dragging the grip above the buttons moves it. Collapsed, the
// bar is a narrow strip with the caption "Modules" and the small buttons only.

#include <QWidget>

class QLabel;
class TQelElidedLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

class TNavBar : public QWidget {
    Q_OBJECT
public:
    explicit TNavBar(QWidget* Parent = nullptr);

    // Adds a panel; the first one added becomes active (without an activation signal).
    int AddPanel(const QString& Caption, QWidget* Content);
    int PanelCount() const { return int(FPanels.size()); }
    QWidget* PanelContent(int Index) const;
    QString PanelCaption(int Index) const;
    // A new caption for a panel (the language changed).
    void SetPanelCaption(int Index, const QString& Caption);

    // The panel's hint: the tool tip of its buttons and of its content.
    QString PanelHint(int Index) const;
    void SetPanelHint(int Index, const QString& Hint);

    int ActivePanel() const { return FActive; }
    // Makes a panel active; a change of panel signals PanelActivate.
    void SetActivePanel(int Index);

    int SplitterPosition() const { return FSplitterPosition; }
    // Clamped to 0..PanelCount.
    void SetSplitterPosition(int Value);

    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool Value);

    // The bar font and the panel captions' font, a few points larger.
    void SetFonts(const QFont& BarFont, const QFont& CaptionFont);

    // The full-width and small buttons of a panel (for keyboard and tests).
    QToolButton* LargeButton(int Index) const;
    QToolButton* SmallButton(int Index) const;

    static constexpr int ExpandedWidth = 220;

signals:
    void PanelActivate(int Index);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    struct TPanel {
        QString Caption;
        QString Hint;
        QWidget* Content = nullptr;
        QToolButton* Large = nullptr;
        QToolButton* Small = nullptr;
    };
    void UpdateButtons();

    std::vector<TPanel> FPanels;
    int FActive = -1;
    int FSplitterPosition = 4;
    bool FCollapsed = false;
    int FDragStartY = 0;
    int FDragStartPosition = 0;

    TQelElidedLabel* FCaptionLbl = nullptr;
    QWidget* FModulesLbl = nullptr;
    QToolButton* FCollapseBtn = nullptr;
    QStackedWidget* FStack = nullptr;
    QWidget* FGrip = nullptr;
    QVBoxLayout* FLargeLayout = nullptr;
    QWidget* FSmallRow = nullptr;
    QHBoxLayout* FSmallLayout = nullptr;
    QVBoxLayout* FSmallColumnLayout = nullptr;
    QWidget* FSmallColumn = nullptr;
};
