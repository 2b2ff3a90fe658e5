// The picture of the window: Ctrl+S and the context menu's entry save the
// window as drawn, at the screen's pixels, with the settings and readouts of
// that moment in its text fields; a save that fails leaves no file behind and
// says why. Run at the scale factors the build gives.

#include "main_window.h"
#include "picture_of_window.h"
#include "window_context_menu.h"

#include <start_settings.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Saves pictures of a real main window into a temporary folder and checks the files. The
// constructor gives the window known settings and finds its context menu, whose file chooser each
// test replaces with a lambda, so that no dialog waits for an answer. Saves then go through the
// shortcut, the menu's action or a direct call, and what the folder holds afterwards tells whether
// a file was written. The fixture is built anew for each test, so the folder starts empty.
class WindowPictureTest : public ::testing::Test {
protected:
    WindowPictureTest()
    {
        kondrela::StartSettings settings;
        settings.voltage = 60;
        settings.speed = 3;
        settings.measure = true;
        settings.follow = 12;
        window.applyStartSettings(settings);
        menu = window.findChild<WindowContextMenu*>();
    }

    MainWindow window{nullptr, 7u};
    WindowContextMenu* menu = nullptr;
    QTemporaryDir folder;
};

TEST_F(WindowPictureTest, CtrlSSavesTheWindowAsDrawnWithItsSettings)
{
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->menu()->actions().contains(menu->savePictureAction()));
    window.show();
    // Qt matches a window's shortcuts only while that window is active, so without this wait the
    // key press below could go unheard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (int frame = 0; frame < 20; ++frame)
        window.showNextFrame();

    QString proposed;
    QImage drawn;
    std::string timeShown;
    // Runs inside the key click, before the file is written, and fills the three locals that the
    // checks below compare with the file.
    menu->setPictureFileChooser([&](const QString& name) {
        proposed = name;
        // The window as it stands while the dialog would ask.
        drawn = window.grab().toImage();
        // Copied into a string, so that it keeps the time of this moment whatever the session
        // shows later.
        timeShown = std::string(window.session().time_text());
        return folder.filePath(name);
    });
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);

    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The name carries the voltage, 60, and the followed electron, 12, from the fixture's
    // settings.
    EXPECT_EQ(proposed, QStringLiteral("kondrela-60V-e12-%1.png").arg(today));
    QImageReader reader(folder.filePath(proposed), "png");
    const QImage saved = reader.read();
    ASSERT_FALSE(saved.isNull()) << reader.errorString().toStdString();
    const qreal ratio = window.devicePixelRatioF();
    // Width and height are rounded separately: at a ratio of 1.5, 801 wide gives 1201.5 and so
    // 1202 pixels.
    EXPECT_EQ(saved.size(), QSize(qRound(window.width() * ratio), qRound(window.height() * ratio)));
    // Images of different formats compare unequal, so both are brought to one format and only
    // their colours count.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));

    EXPECT_EQ(saved.text(QStringLiteral("Voltage")), QStringLiteral("60 V"));
    EXPECT_EQ(saved.text(QStringLiteral("Speed")), QStringLiteral("3"));
    EXPECT_EQ(saved.text(QStringLiteral("Measuring")), QStringLiteral("on"));
    EXPECT_EQ(saved.text(QStringLiteral("Followed electron")), QStringLiteral("12"));
    EXPECT_EQ(saved.text(QStringLiteral("Creation Time")), today);
    EXPECT_TRUE(saved.text(QStringLiteral("Software")).startsWith(QStringLiteral("Kondrela")));
    EXPECT_EQ(saved.text(QStringLiteral("Time")).toStdString(), timeShown);
    // The session can be asked after the save because no frame is advanced in between.
    EXPECT_EQ(saved.text(QStringLiteral("Electrons passed")).toStdString(), window.session().passed_text());
    EXPECT_EQ(saved.text(QStringLiteral("Electrons per second")).toStdString(), window.session().rate_text());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{proposed}) << "no file but the picture";
}

TEST_F(WindowPictureTest, TheEntryAddsTheEndingAndAnEmptyAnswerSavesNothing)
{
    ASSERT_NE(menu, nullptr);
    QString answer;
    // Reads the answer by reference, so the assignment further down changes what the second
    // trigger gets.
    menu->setPictureFileChooser([&](const QString&) { return answer; });
    menu->savePictureAction()->trigger();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    answer = folder.filePath(QStringLiteral("class-7b"));
    menu->savePictureAction()->trigger();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("class-7b.png")});
}

TEST_F(WindowPictureTest, AFailedSaveLeavesNoFileAndSaysWhy)
{
    ASSERT_NE(menu, nullptr);
    // A folder that cannot be made: its parent is a file.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    // Opening for writing creates the file, which then stands where the path below needs a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder.filePath(QStringLiteral("blocker/picture.png"));

    QString error;
    EXPECT_FALSE(saveWindowPicture(takeWindowPicture(window), path, &error));
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();

    menu->setPictureFileChooser([&](const QString&) { return path; });
    menu->savePictureAction()->trigger();
    // Found by its object name among the window's children; the trigger must return with the box
    // still open for this line to be reached.
    auto* message = window.findChild<QMessageBox*>(QStringLiteral("pictureNotSaved"));
    ASSERT_NE(message, nullptr) << "the failure is shown";
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains(path)) << message->text().toStdString();
    message->close();
    // Hidden and system entries are listed too, so a leftover temporary file with a dot name would
    // also fail the test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("blocker")})
        << "nothing written beside it either";
}

} // namespace
