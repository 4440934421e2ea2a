#pragma once
// Acting on a window that the code under test opens and runs modally (its exec returns only when
// it closes): a watcher polls from the window's own event loop and acts once the window is shown
// and active, so keys and shortcuts reach it as they do from the keyboard. Nothing here waits a
// fixed time: on a busy machine the window only takes longer to come up.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

template <class T = QWidget>
class TModalWatch {
public:
    using TFind = std::function<T*()>;

    // Act runs once on the first window Find gives that is visible and active (by default the
    // modal window in front, when it is a T). Watching stops with that, or when the watcher goes.
    explicit TModalWatch(std::function<void(T*)> Act, TFind Find = FrontModal, int TimeoutMs = 20000)
        : FAct(std::move(Act)), FFind(std::move(Find)), FTimeoutMs(TimeoutMs), FPoll(std::make_unique<QTimer>())
    {
        QObject::connect(FPoll.get(), &QTimer::timeout, FPoll.get(), [this] { Poll(); });
        FPoll->start(5);
    }

    // Whether Act has run.
    bool Done() const { return FDone; }

    static T* FrontModal() { return qobject_cast<T*>(QApplication::activeModalWidget()); }

private:
    void Poll()
    {
        T* W = FFind();
        if (!W || !W->isVisible()) return;
        if (!FSeen.isValid()) {
            FSeen.start();
            W->activateWindow();
        }
        if (!W->isActiveWindow()) {
            if (FSeen.elapsed() < FTimeoutMs) return;
            // Never active: fail, and close it so that the code under test goes on.
            FPoll->stop();
            ADD_FAILURE() << W->metaObject()->className() << " showed but never became the active window";
            if (auto* D = qobject_cast<QDialog*>(W)) D->reject();
            return;
        }
        FPoll->stop();
        FDone = true;
        FAct(W);
    }

    std::function<void(T*)> FAct;
    TFind FFind;
    int FTimeoutMs;
    QElapsedTimer FSeen;
    bool FDone = false;
    std::unique_ptr<QTimer> FPoll;
};

// For a test that sets up the answer before the action that opens the window: the watcher lives
// until EndModalWatches, which the fixture calls when the test ends.
inline std::vector<std::unique_ptr<TModalWatch<QWidget>>>& PendingModalWatches()
{
    static std::vector<std::unique_ptr<TModalWatch<QWidget>>> Watches;
    return Watches;
}
inline void WhenModal(std::function<void(QWidget*)> Act)
{
    PendingModalWatches().push_back(std::make_unique<TModalWatch<QWidget>>(std::move(Act)));
}
// Every watcher must have acted: a window the test waited for that never showed is a failure.
inline void EndModalWatches()
{
    for (const auto& W : PendingModalWatches())
        EXPECT_TRUE(W->Done()) << "a modal window the test waited for never showed";
    PendingModalWatches().clear();
}
