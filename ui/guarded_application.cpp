/*
 * Each event passes through one try block around Qt's own delivery, and both catch branches meet
 * at the same report and return value.
 */
#include "guarded_application.h"

#include <QMessageBox>

#include <exception>

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(tr("Neznámá chyba."));
    }
    // Reached only after an exception: the event counts as unhandled.
    return false;
}

void GuardedApplication::reportError(const QString& message)
{
    QMessageBox::critical(nullptr, applicationName(), message);
}
