// The help's keyboard page names every key of the conversions window's key table, and the main
// window's keys for the finder and the favourites.

#include "ConversionsFixture.h"

#include <QKeySequence>
#include <QTextBrowser>

namespace {

class KeysHelpTest : public ConversionsFixture {};

TEST_F(KeysHelpTest, KeyboardPageListsEveryKeyOfTheWindow)
{
    TConversionsForm& C = Open();
    ASSERT_TRUE(THelpForm::HasTopic(9110));
    const QString Page = ShowHelpTopic(9110)->Browser()->toPlainText();
    QStringList Keys;
    for (const TConversionsForm::TModuleKey& K : C.ModuleKeys())
        Keys << QKeySequence(K.Mods | Qt::Key(K.Key)).toString(QKeySequence::PortableText);
    Keys << "Ctrl+F"
         << "Shift+Enter"
         << "Alt+P"
         << "Ctrl+1"
         << "Ctrl+9";
    for (const QString& K : Keys) EXPECT_TRUE(Page.contains(K)) << K.toStdString();
}

}  // namespace
