/*
 * Helpers shared by the module windows: a display font built from the stored preferences with a
 * size offset, a way to give one font to a window and the widgets and menus inside it, and a
 * text-only tool button. The base form's help topic is the main window's.
 */
#include "Module.Base.h"

#include "General.Preferences.h"
#include "Orvik.HelpViewer.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>

QFont DisplayFont(int SizeDelta)
{
    const TPreferences& P = Preferences();
    QFont F = QApplication::font();
    if (!P.FontName.isEmpty()) F.setFamily(P.FontName);
    // The offset applies only when a size is set, and the result never drops below 1 point. For
    // example, size 9 with offset -10 gives max(1, -1), which is 1.
    if (P.FontSize > 0) F.setPointSize(std::max(1, P.FontSize + SizeDelta));
    return F;
}

void SetWindowFont(QWidget* Window, const QFont& Font)
{
    Window->setFont(Font);
    for (QWidget* W : Window->findChildren<QWidget*>())
        if (!W->isWindow() || qobject_cast<QMenu*>(W)) W->setFont(Font);
}

QToolButton* BarButton(QWidget* Parent, const QString& Name, const QString& Caption, const QString& Hint)
{
    auto* B = new QToolButton(Parent);
    B->setObjectName(Name);
    B->setText(Caption);
    B->setToolTip(Hint);
    B->setToolButtonStyle(Qt::ToolButtonTextOnly);
    B->setFocusPolicy(Qt::TabFocus);
    B->setAutoRaise(true);
    return B;
}

int TModuleForm::HelpTopic() const { return htMainWindow; }
