/*
 * Pins down the message boxes of the editor: ShowMsg turns a number into title, text, buttons and
 * icon, and hands back the answer as a number. ScriptedDialogs stands in for the user, recording
 * what is shown and supplying prepared answers, so no window opens.
 */
#include "app/messages.h"
#include "scripted_dialogs.h"

#include <QtTest>

using B = Dialogs::Buttons;
using I = Dialogs::Icon;
// QtTest can carry these two enums through addColumn and QFETCH only once they are declared as
// metatypes.
Q_DECLARE_METATYPE(Dialogs::Buttons)
Q_DECLARE_METATYPE(Dialogs::Icon)

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void catalogue_data();
    void catalogue();
    void extraTextIsAppendedDirectly();
    void answersAreReturned();
    void invalidDivideMessage();
};

// The texts are compared character by character, spelling included, so a reworded message fails
// its row until both places agree.
void TestMessages::catalogue_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<B>("buttons");
    QTest::addColumn<I>("icon");
    QTest::newRow("0") << 0 << "Communication Port Error" << B::Ok << I::Exclamation;
    QTest::newRow("1") << 1 << "File Read Error" << B::RetryCancel << I::Exclamation;
    QTest::newRow("2") << 2 << "File Write Error" << B::RetryCancel << I::Exclamation;
    QTest::newRow("3") << 3 << "ID3 Missmacth!" << B::Ok << I::Exclamation;
    QTest::newRow("4") << 4 << "Receive Data Error" << B::Ok << I::Exclamation;
    QTest::newRow("5") << 5 << "Data Receive Completed" << B::Ok << I::Information;
    QTest::newRow("6") << 6 << "Power OFF and Power ON QX-2480!" << B::OkCancel << I::Information;
    QTest::newRow("7") << 7 << "Communication Error" << B::Ok << I::Exclamation;
    QTest::newRow("8") << 8 << "Data Send Error" << B::Ok << I::Exclamation;
    QTest::newRow("9") << 9 << "Data Send Completed" << B::Ok << I::Information;
    QTest::newRow("10") << 10 << "Prease Close the Subwindow" << B::Ok << I::Critical;
    QTest::newRow("11") << 11 << "Already Running QX2480 Editor" << B::Ok << I::Exclamation;
    QTest::newRow("12") << 12 << "Data Changed, Quit Without Saving?" << B::OkCancel
                        << I::Information;
    QTest::newRow("13") << 13 << "Data Changed, Continue to Read other File Without Saving?"
                        << B::OkCancel << I::Information;
    QTest::newRow("14") << 14 << "Data Changed, Continue to Download Without Saving?" << B::OkCancel
                        << I::Information;
    // 15 and -1 lie just outside the range 0 to 14, and both must give the fallback text instead
    // of reading past the catalogue.
    QTest::newRow("15") << 15 << "msg err" << B::Ok << I::Exclamation;
    QTest::newRow("-1") << -1 << "msg err" << B::Ok << I::Exclamation;
}

void TestMessages::catalogue() {
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(B, buttons);
    QFETCH(I, icon);
    ScriptedDialogs dialogs;
    ShowMsg(dialogs, number);
    // Checked before shown[0] is used, since the index is valid only if a dialog was recorded.
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("QX_2480"));
    QCOMPARE(dialogs.shown[0].text, text);
    QCOMPARE(dialogs.shown[0].buttons, buttons);
    QCOMPARE(dialogs.shown[0].icon, icon);
}

void TestMessages::extraTextIsAppendedDirectly() {
    ScriptedDialogs dialogs;
    ShowMsg(dialogs, MsgFileReadError, QStringLiteral("/home/op/radio.eep"));
    // No space or line break is put between message and extra text, so a caller who wants one must
    // pass it in.
    QCOMPARE(dialogs.texts(), QStringList{"File Read Error/home/op/radio.eep"});
}

void TestMessages::answersAreReturned() {
    ScriptedDialogs dialogs;
    // The answers are used up in this order, one for each ShowMsg call: Cancel comes back as 2, Ok
    // as 1 and Retry as 4.
    dialogs.answers << Dialogs::Cancel << Dialogs::Ok << Dialogs::Retry;
    QCOMPARE(ShowMsg(dialogs, MsgQuitWithoutSaving), 2);
    QCOMPARE(ShowMsg(dialogs, MsgQuitWithoutSaving), 1);
    QCOMPARE(ShowMsg(dialogs, MsgFileReadError), 4);
}

void TestMessages::invalidDivideMessage() {
    ScriptedDialogs dialogs;
    // This message has a function of its own and no number in the table above, but shares the
    // title.
    ShowInvalidDivideMsg(dialogs);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("QX_2480"));
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("Memory Divide Data Error"));
    QCOMPARE(dialogs.shown[0].buttons, B::Ok);
}

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
