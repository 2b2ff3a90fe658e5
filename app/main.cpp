// Starts the program: the application, its name, the window, and the event
// loop until the window is closed.

#include "application_icon.h"
#include "form1.h"
#include "guarded_application.h"

int main(int argc, char* argv[])
{
    GuardedApplication application(argc, argv);
    // Only the name: a display name would be appended to the window's title.
    application.setApplicationName(QStringLiteral("kondrela kovů"));
    application.setWindowIcon(applicationIcon());

    TForm1 Form1;
    Form1.show();
    return application.exec();
}
