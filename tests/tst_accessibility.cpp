// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QAccessible>
#include <QLocale>
#include <QTest>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "gamewindow.h"
#include "placewords.h"
#include "spoken.h"
#include "translations.h"

namespace {
// Qt makes the interface on the first query and keeps it in its own cache, so the tests hold it
// without deleting it. The result is null for an object that has none; the role and name test
// checks for that before using it.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Takes the events Qt would send a screen reader while it lives. Qt sends
// them only while its platform says a screen reader listens.
class EventLog
{
public:
    // The lists are static and outlive each log, so they are emptied first, or a test would see
    // the events of the one before it. Two logs alive at once would share the lists, so a test
    // keeps one at a time.
    EventLog()
    {
        events().clear();
        said().clear();
        platform()->setActive(true);
        previous_ = QAccessible::installUpdateHandler(&record);
    }
    // The previous handler goes back before the platform is switched off. The lists are not
    // cleared here. The platform is left inactive whatever its state was before the log.
    ~EventLog()
    {
        QAccessible::installUpdateHandler(previous_);
        platform()->setActive(false);
    }

    // Static because Qt's update handler is a plain function pointer: record() gets no object to
    // store into.
    static QList<QPair<QAccessible::Event, QString>> &events()
    {
        static QList<QPair<QAccessible::Event, QString>> list;
        return list;
    }
    // What a screen reader was told to say: a notification shown with its
    // name, or (Qt 6.8 on) an announcement.
    static QStringList &said()
    {
        static QStringList list;
        return list;
    }

private:
    static QPlatformAccessibility *platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }

    // Every event lands in events(), in order of arrival; only spoken ones also reach said(). The
    // cast to a text event is valid only for TextUpdated, so the type is tested first and other
    // events carry an empty text.
    static void record(QAccessibleEvent *event)
    {
        const QString text = event->type() == QAccessible::TextUpdated
                                 ? static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted()
                                 : QString();
        events().append({event->type(), text});
        // An event can come without an interface, hence the null test before its role is asked.
        QAccessibleInterface *iface = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
            said().append(iface->text(QAccessible::Name));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // An announcement carries its words in the event itself, so no interface is needed. The
        // event type exists from Qt 6.8 on, and older builds rely on the notification branch
        // alone.
        if (event->type() == QAccessible::Announcement)
            said().append(static_cast<QAccessibleAnnouncementEvent *>(event)->message());
#endif
    }

    // Kept so that the destructor can undo the installation; null means no handler was installed
    // before.
    QAccessible::UpdateHandler previous_ = nullptr;
};
}  // namespace

// Each test opens its own GameWindow, so no play state passes from one to the next; only the
// display name set in initTestCase() is common to all. The expected sentences are the untranslated
// ones, so these tests must run before a translation is installed.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // What the program's start-up gives the task bar, and the window when it has no caption.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Nocturo"));
    }

    // Each row runs the test once with a fresh window. The component column holds object names,
    // which the test uses to find the widget.
    void componentsTellTheirRoleAndName_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("window") << "frmMain" << QAccessible::Window << "Nocturo";
        QTest::newRow("target") << "TPaper" << QAccessible::Graphic << "ターゲット";
        QTest::newRow("guide") << "lblGuide" << QAccessible::StaticText << "Click me!";
        QTest::newRow("panel") << "Panel1" << QAccessible::Grouping << "操作パネル";
        QTest::newRow("version") << "Label2" << QAccessible::StaticText << "Version " NOCTURO_VERSION;
        QTest::newRow("start") << "btnStart" << QAccessible::Button << "開始";
        QTest::newRow("memo") << "MemoGuidance" << QAccessible::EditableText << "使い方";
    }

    void componentsTellTheirRoleAndName()
    {
        QFETCH(QString, component);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        GameWindow game;
        // findChild() searches descendants only, so the window itself has to be matched by its own
        // name.
        QObject *object = component == game->objectName() ? game.window.get() : game->findChild<QObject *>(component);
        QVERIFY(object);
        QAccessibleInterface *iface = accessible(object);
        QVERIFY(iface);
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    void windowKeepsTheProgramsNameWithoutACaption()
    {
        GameWindow game;
        game->btnStart->click();
        // Checked first, so that the name compared next cannot have come from the title.
        QVERIFY(game->windowTitle().isEmpty());
        QCOMPARE(accessible(game.window.get())->text(QAccessible::Name), QStringLiteral("Nocturo"));
    }

    void memoReadsAsReadOnlyTextLineByLine()
    {
        GameWindow game;
        QAccessibleInterface *memo = accessible(game->MemoGuidance);
        QAccessibleTextInterface *text = memo->textInterface();
        QVERIFY(text);
        QVERIFY(memo->state().readOnly && memo->state().multiLine && !memo->state().focusable);
        const QString whole = game->MemoGuidance->toPlainText();
        QCOMPARE(text->characterCount(), whole.size());
        QCOMPARE(text->text(0, text->characterCount()), whole);
        QStringList lines;
        // textAtOffset() writes the line's bounds into start and end, and end becomes the next
        // offset. For "ab\ncd\n" the offsets are 0 and 3, and the loop stops at 6. An end that did
        // not advance would keep it running for ever.
        for (int offset = 0, start = 0, end = 0; offset < whole.size(); offset = end)
            lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).remove('\n');
        // The last line break ends the last line; it starts none of its own.
        QStringList expected = whole.split('\n');
        // split() leaves an empty piece after the final break: "ab\ncd\n" gives "ab", "cd" and "".
        // This relies on the guidance text ending with a line break.
        expected.removeLast();
        QCOMPARE(lines, expected);
    }

    void memoCharactersLieOnTheirInk()
    {
        GameWindow game;
        Memo *memo = game->MemoGuidance;
        const QImage img = memo->grab().toImage();
        // Counts the pixels darker than grey 200. QRect's bottom() and right() are the last pixels
        // inside, so the loops include them. Box and image share coordinates only while the grab
        // has one pixel per widget unit.
        auto inkIn = [&](QRect box) {
            int ink = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    ink += qGray(img.pixel(x, y)) < 200;
            return ink;
        };
        // Each line's first visible character, down the lines.
        const QStringList lines = memo->toPlainText().split('\n');
        // offset is where the current line starts in the whole text; lastTop begins at -1 so that
        // a first line at the very top still passes.
        int offset = 0, lastTop = -1;
        for (const QString &line : lines) {
            int at = 0;
            // White space leaves no ink to find, so it is skipped, and a blank line is not
            // measured at all. In "ab\n\n cd" the third line starts at offset 4 and its first
            // visible character is at 5.
            while (at < line.size() && line.at(at).isSpace())
                ++at;
            if (at < line.size()) {
                const QRect box = memo->characterRect(offset + at);
                QVERIFY2(box.top() > lastTop && memo->rect().contains(box), qPrintable(line));
                QVERIFY2(inkIn(box) > 3, qPrintable(line));
                // The way back: the middle of a character's box must lead to the same offset that
                // gave the box.
                QCOMPARE(memo->offsetAt(box.center()), offset + at);
                lastTop = box.top();
            }
            // The extra one is the line break that split() removed; blank lines count it too.
            offset += line.size() + 1;
        }
        // The edge and the blank below the text hold no character.
        QCOMPARE(memo->offsetAt(QPoint(1, 1)), -1);
        QCOMPARE(memo->offsetAt(QPoint(memo->width() / 2, memo->height() - 4)), -1);
        // The screen reader's coordinates are the screen's.
        const QRect first = memo->characterRect(0);
        QCOMPARE(accessible(memo)->textInterface()->characterRect(0),
                 QRect(memo->mapToGlobal(first.topLeft()), first.size()));
    }

    // The game says what a player who cannot see needs: where the target is
    // when play begins and after each move, each hit, the panel's return.
    void theGameSaysWhatHappens()
    {
        GameWindow game;
        // Created after the window, so that events from its opening are not in the log.
        const EventLog log;
        // Builds the expected sentence from where the target is now, so it has to be called after
        // a move and before the next one.
        const auto place = [&](const char *sentence) {
            return QString::fromStdString(rules::placeWords(
                sentence, rules::kPlaceWords, {game.targetPos().x(), game.targetPos().y()},
                {game->outerWidth(), game->outerHeight()}, {game->TPaper->width(), game->TPaper->height()}));
        };
        game->btnStart->click();
        const QString play = place(rules::kPlaySaid);
        QVERIFY2(play.contains(QStringLiteral("% from the left, ")), qPrintable(play));
        clickAt(game.window.get(), game.onTarget());
        // The hit is handled over time; the waiting caption's return marks the point where the new
        // place can be read.
        QTRY_VERIFY(game->lblGuide->text() == kWaitingCaption);
        const QString moved = place(rules::kMoveSaid);
        doubleClickAt(game.window.get(), QPoint(game->width() - 4, 4));
        QTRY_VERIFY(game->Panel1->isVisible());
        // The whole list is compared, so a missing, repeated or misplaced sentence fails.
        QCOMPARE(EventLog::said(), (QStringList{play, QString::fromLatin1(rules::kHitSaid), moved,
                                                QString::fromLatin1(rules::kPanelSaid)}));
    }

    void memoTellsOfANewText()
    {
        GameWindow game;
        const EventLog log;
        game->MemoGuidance->setPlainText(QStringLiteral("新しい\nテキスト"));
        // The same text again must stay silent: one event is expected for the two calls, with both
        // lines in a single insertion.
        game->MemoGuidance->setPlainText(QStringLiteral("新しい\nテキスト"));
        QCOMPARE(EventLog::events(), (QList<QPair<QAccessible::Event, QString>>{
                                         {QAccessible::TextUpdated, QStringLiteral("新しい\nテキスト")}}));
    }
};

// What is only spoken, in Japanese under a Japanese locale: its own run, as
// the translation stays installed for the program's life.
class TestSpokenLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The locale and the translation are in place before the window is built.
    void descriptionsAreInThePlayersLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        installTranslations();
        GameWindow game;
        const QString start = accessible(game->btnStart)->text(QAccessible::Description);
        const QString exit = accessible(game->btnExit)->text(QAccessible::Description);
        QCOMPARE(start, QStringLiteral("ゲームを はじめる"));
        // The exit button's wording is left open; it only has to exist and differ from the start
        // button's.
        QVERIFY(exit != start && !exit.isEmpty());
        // The names the screen shows stay the design's.
        QCOMPARE(accessible(game->btnStart)->text(QAccessible::Name), QStringLiteral("開始"));
    }
};

// The order matters: the second run installs a translation that would change the sentences the
// first run expects. The statuses are combined with "or", so a failure in either run makes the
// program's result nonzero.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestAccessibility accessibility;
    int status = QTest::qExec(&accessibility, argc, argv);
    TestSpokenLanguage language;
    status |= QTest::qExec(&language, argc, argv);
    return status;
}
#include "tst_accessibility.moc"
