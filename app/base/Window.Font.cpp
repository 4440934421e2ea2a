/*
 * Builds the display font from the preferences and spreads a font over a window's controls.
 */
#include "Window.Font.h"

#include "General.Preferences.h"

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QWidget>

QFont DisplayFont(int SizeDelta)
{
    const TPreferences& P = Preferences();
    QFont F = QApplication::font();
    if (!P.FontName.isEmpty()) F.setFamily(P.FontName);
    // For example, FontSize 9 with SizeDelta 4 gives 13 points; a FontSize of 0 keeps the
    // application size and ignores SizeDelta.
    if (P.FontSize > 0) F.setPointSize(std::max(1, P.FontSize + SizeDelta));
    return F;
}

void SetWindowFont(QWidget* Window, const QFont& Font)
{
    Window->setFont(Font);
    // Child windows keep their own font; menus are excepted.
    for (QWidget* W : Window->findChildren<QWidget*>())
        if (!W->isWindow() || qobject_cast<QMenu*>(W)) W->setFont(Font);
}
