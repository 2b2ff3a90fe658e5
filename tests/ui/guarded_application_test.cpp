#include "guarded_application.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

namespace {

class FailingReceiver : public QObject {
public:
    int events_handled = 0;

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++events_handled;
        if (events_handled == 1)
            throw std::runtime_error("Dělení nulou.");
        return true;
    }
};

// The error is shown in a box titled with the application's name; once the
// box is closed the program goes on delivering events.
TEST(GuardedApplication, ReportsAnErrorFromAHandlerAndGoesOn)
{
    QString title;
    QString text;
    QTimer::singleShot(0, [&title, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });

    FailingReceiver receiver;
    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &first);
    EXPECT_EQ(title, QStringLiteral("kondrela kovů"));
    EXPECT_EQ(text, QStringLiteral("Dělení nulou."));

    QEvent second(QEvent::User);
    EXPECT_TRUE(QCoreApplication::sendEvent(&receiver, &second));
    EXPECT_EQ(receiver.events_handled, 2);
}

} // namespace
