#pragma once
// The application object. An error that escapes a handler does not end the
// program: it is reported in a message box titled with the application's
// name, and events go on.

#include <QApplication>
#include <QString>

class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    static void reportError(const QString& message);
};
