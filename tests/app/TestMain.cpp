// The application tests' main: one application object on the offscreen platform (unless another
// platform is asked for), then every test.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", APP_TEST_PLATFORM);
    // The windows follow the desktop's language unless the settings name one: the tests' desktop
    // speaks international English, whatever the machine's (a test of a language sets its own).
    qputenv("LANGUAGE", "en");
    QApplication App(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
