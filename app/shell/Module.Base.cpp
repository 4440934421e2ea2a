#include "Module.Base.h"

#include "General.Preferences.h"
#include "Orvik.HelpViewer.h"

#include <QApplication>

QFont DisplayFont(int SizeDelta)
{
    const TPreferences& P = Preferences();
    QFont F = QApplication::font();
    if (!P.FontName.isEmpty()) F.setFamily(P.FontName);
    if (P.FontSize > 0) F.setPointSize(std::max(1, P.FontSize + SizeDelta));
    return F;
}

int TModuleForm::HelpTopic() const { return htMainWindow; }
