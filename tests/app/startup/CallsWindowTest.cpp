// The program's own calls window on calls with the stand-in's peers: when it closes itself after
// the last call, what a close or a quit asks while calls run, what a transfer shows, and how a
// caller is named.
#include "../NotifierTestSupport.h"
#include "QuitSupport.h"

#include "app/utils/Utils.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceInfoGui.h"

#include "WaitLimit.h"
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QWidget>
#include <kestrova/call.h>
#include <memory>

using namespace orvelle::test;

namespace {
CallCore *shownCall(QQuickWindow *window) {
	auto *gui = qobject_cast<CallGui *>(window->property("call").value<QObject *>());
	return gui ? gui->getCore().get() : nullptr;
}

// The texts of an item and of the items under it, a window's popups among them.
QStringList textsOf(QQuickItem *item) {
	QStringList texts;
	if (!item) return texts;
	if (const QVariant text = item->property("text"); text.typeId() == QMetaType::QString) texts << text.toString();
	for (QQuickItem *child : item->childItems())
		texts << textsOf(child);
	return texts;
}

// The first text holding a character a reader does not see but which turns what the text reads
// as: a control, a line or paragraph separator, a format character. Empty when none does.
QString turnedText(const QStringList &texts) {
	for (const QString &text : texts)
		for (const char32_t c : text.toUcs4())
			switch (QChar::category(c)) {
			case QChar::Other_Control:
			case QChar::Other_Format:
			case QChar::Separator_Line:
			case QChar::Separator_Paragraph:
				return QString::fromLatin1(text.toUtf8().toPercentEncoding(" "));
			default:
				break;
			}
	return QString();
}

// A window with an unsaved draft: its close asks, and the answer is keep.
class Draft : public QWidget {
public:
	bool keep = true;
	int asked = 0;

protected:
	void closeEvent(QCloseEvent *event) override {
		++asked;
		event->setAccepted(!keep);
	}
};
} // namespace

class CallsWindowTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		startProgram();
	}

	// No call and no calls window left for the next test.
	void cleanup() {
		runInCoreThread([] { CoreModel::getInstance()->getCore()->terminateAllCalls(); });
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		app()->closeCallsWindow();
		QTRY_VERIFY_WITH_TIMEOUT(!callsWindow(), waitLimit(5000));
		clearToasts();
	}

	void remoteHangUpClosesAfterTheLongerDelay() {
		const auto call = runningCallTo("sip:erin@remote.example");
		QVERIFY(call);
		QPointer<QQuickWindow> window = callsWindow();
		QObject *timer = named(window, "autoCloseWindow");
		QVERIFY(timer);
		QElapsedTimer elapsed;
		elapsed.start();
		runInCoreThread([&] { kestrova::sim::peer("sip:erin@remote.example")->hangUp(call); });
		QTRY_VERIFY_WITH_TIMEOUT(timer->property("running").toBool(), waitLimit(5000));
		QCOMPARE(timer->property("interval").toInt(), 2500);
		QVERIFY(!named(window, "controlCallButtons")->property("enabled").toBool());
		QTRY_VERIFY_WITH_TIMEOUT(!window, waitLimit(10000));
		QVERIFY2(elapsed.elapsed() >= 2500, qPrintable(QString::number(elapsed.elapsed())));
	}

	void userHangUpClosesAfterTheShorterDelay() {
		QVERIFY(runningCallTo("sip:fay@remote.example"));
		QPointer<QQuickWindow> window = callsWindow();
		QObject *timer = named(window, "autoCloseWindow");
		QObject *endButton = named(window, "endCallButton");
		QVERIFY(endButton);
		QVERIFY(QMetaObject::invokeMethod(endButton, "clicked"));
		QVERIFY(window->property("callTerminatedByUser").toBool());
		// Restarted by the later of the call's end and the list's report that no call is left.
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		QElapsedTimer elapsed;
		elapsed.start();
		QTRY_VERIFY_WITH_TIMEOUT(timer->property("running").toBool(), waitLimit(5000));
		QCOMPARE(timer->property("interval").toInt(), 1500);
		QTRY_VERIFY_WITH_TIMEOUT(!window, waitLimit(10000));
		QVERIFY2(elapsed.elapsed() >= 1400, qPrintable(QString::number(elapsed.elapsed())));
	}

	void callArrivingDuringTheDelayKeepsTheWindow() {
		const auto first = runningCallTo("sip:gus@remote.example");
		QVERIFY(first);
		QPointer<QQuickWindow> window = callsWindow();
		QObject *timer = named(window, "autoCloseWindow");
		QObject *controls = named(window, "controlCallButtons");
		runInCoreThread([&] { kestrova::sim::peer("sip:gus@remote.example")->hangUp(first); });
		QTRY_VERIFY_WITH_TIMEOUT(timer->property("running").toBool(), waitLimit(5000));
		QVERIFY(!controls->property("enabled").toBool());

		QVERIFY(ringingCallFrom("sip:hal@remote.example"));
		QTRY_VERIFY_WITH_TIMEOUT(controls->property("enabled").toBool(), waitLimit(5000));
		// The timer runs out; the shell keeps the window while a call is listed.
		QTRY_VERIFY_WITH_TIMEOUT(!timer->property("running").toBool(), waitLimit(10000));
		QVERIFY(window);
		QCOMPARE(callsWindow(), window.data());
	}

	// A close while calls are listed asks first, saying what it does: the calls window closed as the
	// last window shown, with no tray to bring one back, takes the program with it (guards a
	// question that spoke of the window there, although the program quit once the calls ended).
	void closeWithARunningCallAsksFirst_data() {
		QTest::addColumn<bool>("mainWindowShown");
		QTest::newRow("the main window shown") << true;
		QTest::newRow("the last window shown, no tray") << false;
	}
	void closeWithARunningCallAsksFirst() {
		QFETCH(bool, mainWindowShown);
		const auto running = runningCallTo("sip:ida@remote.example");
		QVERIFY(running);
		QVERIFY(ringingCallFrom("sip:jon@remote.example"));
		QTRY_COMPARE_WITH_TIMEOUT(app()->getCallList()->rowCount(), 2, waitLimit(5000));
		int quits = 0;
		const auto restore = standInForQuitting(quits);
		App::setSystemTrayAvailability([] { return false; });
		if (!mainWindowShown) {
			app()->getMainWindow()->close();
			QVERIFY(!app()->getMainWindow()->isVisible());
		}
		QPointer<QQuickWindow> window = callsWindow();
		QObject *dialog = named(window, "terminateAllCallsDialog");
		QVERIFY(dialog);
		const QString text = mainWindowShown ? "The window is about to be closed. This will end all current calls."
		                                     : "Orvelle is about to quit. This will end all current calls.";

		// Cancel keeps the calls and the window; a quit refused brings the main window back.
		window->close();
		QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), waitLimit(5000));
		QCOMPARE(dialog->property("text").toString(), text);
		QVERIFY(window->isVisible());
		answerDialog(dialog, false);
		QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(app()->getMainWindow()->isVisible(), waitLimit(5000));
		settle();
		QCOMPARE(app()->getCallList()->rowCount(), 2);
		QVERIFY(!window->property("callTerminatedByUser").toBool());
		QVERIFY(window->isVisible());
		QCOMPARE(quits, 0);
		if (!mainWindowShown) {
			app()->getMainWindow()->close();
			QVERIFY(!app()->getMainWindow()->isVisible());
		}

		// Confirm ends every call; the window goes 1500 ms after the last one, the program with it
		// when the question said so.
		window->close();
		QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), waitLimit(5000));
		QCOMPARE(dialog->property("text").toString(), text);
		answerDialog(dialog, true);
		QVERIFY(window->property("callTerminatedByUser").toBool());
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		QCOMPARE(named(window, "autoCloseWindow")->property("interval").toInt(), 1500);
		QTRY_VERIFY_WITH_TIMEOUT(!window, waitLimit(10000));
		// What the window's close set off.
		QCoreApplication::sendPostedEvents(app(), QEvent::MetaCall);
		QCOMPARE(quits, mainWindowShown ? 0 : 1);
	}

	// Guards Cancel on the question of the calls window closed as the last window shown, no tray:
	// the main window stayed hidden, and the window's own close after the call quit unasked.
	void cancelOnTheLastWindowsQuestionKeepsTheProgramShown_data() {
		QTest::addColumn<bool>("ringing");
		QTest::newRow("a call ringing in") << true;
		QTest::newRow("a running call") << false;
	}
	void cancelOnTheLastWindowsQuestionKeepsTheProgramShown() {
		QFETCH(bool, ringing);
		const std::string address = ringing ? "sip:pia@remote.example" : "sip:quy@remote.example";
		const auto call = ringing ? ringingCallFrom(address) : runningCallTo(address);
		QVERIFY(call);
		if (ringing) {
			QTRY_COMPARE_WITH_TIMEOUT(app()->getCallList()->rowCount(), 1, waitLimit(5000));
			QVERIFY(Utils::openCallsWindow(app()->getCallList()->getAt<CallCore>(0)));
		}
		int quits = 0;
		const auto restore = standInForQuitting(quits);
		App::setSystemTrayAvailability([] { return false; });
		// The main window closed while the calls window is shown, then the calls window.
		app()->getMainWindow()->close();
		QVERIFY(!app()->getMainWindow()->isVisible());
		QPointer<QQuickWindow> window = callsWindow();
		QObject *dialog = named(window, "terminateAllCallsDialog");
		QVERIFY(dialog);
		window->close();
		QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), waitLimit(5000));
		QCOMPARE(dialog->property("text").toString(),
		         QString("Orvelle is about to quit. This will end all current calls."));
		// Closed again meanwhile: the question stands, unanswered.
		window->close();
		QVERIFY(dialog->property("opened").toBool());
		QVERIFY(!app()->getMainWindow()->isVisible());
		QCOMPARE(dialog->property("text").toString(),
		         QString("Orvelle is about to quit. This will end all current calls."));
		answerDialog(dialog, false);
		QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), waitLimit(5000));

		// The program runs on, shown: the main window back beside the calls window, the call kept.
		QTRY_VERIFY_WITH_TIMEOUT(app()->getMainWindow()->isVisible(), waitLimit(5000));
		settle();
		QVERIFY(window->isVisible());
		QVERIFY(app()->getCallList()->getHaveCall());
		QCOMPARE(quits, 0);

		// The caller gives up: the calls window closes itself, and nothing quits.
		runInCoreThread([&] { kestrova::sim::peer(address)->hangUp(call); });
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		// No missed call counted for the next test.
		runInCoreThread([] { CoreModel::getInstance()->getCore()->resetMissedCallsCount(); });
		QTRY_VERIFY_WITH_TIMEOUT(!window, waitLimit(10000));
		// What the window's close set off.
		QCoreApplication::sendPostedEvents(app(), QEvent::MetaCall);
		QCOMPARE(quits, 0);
		QVERIFY(app()->getMainWindow()->isVisible());
	}

	// Guards a close of the calls window (alt+F4) while the quit question is up: it counted as the
	// question's Cancel, and left the window's own question ("The window is about to be closed…")
	// open behind it.
	void closeOnTheQuitQuestionIsItsCancel_data() {
		QTest::addColumn<bool>("ringing");
		QTest::newRow("a running call") << false;
		QTest::newRow("a call ringing in") << true;
	}
	void closeOnTheQuitQuestionIsItsCancel() {
		QFETCH(bool, ringing);
		const std::string address = ringing ? "sip:rex@remote.example" : "sip:sue@remote.example";
		const auto call = ringing ? ringingCallFrom(address) : runningCallTo(address);
		QVERIFY(call);
		QTRY_VERIFY_WITH_TIMEOUT(app()->getCallList()->getHaveCall(), waitLimit(5000));
		int quits = 0;
		const auto restore = standInForQuitting(quits);
		requestQuitBy("keys");
		QObject *dialog = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(callsWindow() && (dialog = named(callsWindow(), "terminateAllCallsDialog")) &&
		                             dialog->property("opened").toBool(),
		                         waitLimit(5000));
		QCOMPARE(dialog->property("text").toString(),
		         QString("Orvelle is about to quit. This will end all current calls."));
		QPointer<QQuickWindow> window = callsWindow();

		window->close();
		QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), waitLimit(5000));
		settle();
		QVERIFY2(!dialog->property("visible").toBool(), qPrintable(dialog->property("text").toString()));
		QCOMPARE(quits, 0);
		QVERIFY(window->isVisible());
		QVERIFY(app()->getMainWindow()->isVisible());
		QVERIFY(app()->getCallList()->getHaveCall());
		if (ringing) {
			runInCoreThread([&] { kestrova::sim::peer(address)->hangUp(call); });
			QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
			runInCoreThread([] { CoreModel::getInstance()->getCore()->resetMissedCallsCount(); });
		}
	}

	// Guards the question outliving the calls: once the last call has ended it stayed up, asking
	// to end calls there were none of. It goes, and the quit or the close it asked about goes on.
	void questionGoesWithTheLastCall_data() {
		QTest::addColumn<QString>("asked");
		QTest::addColumn<int>("quitsAfter");
		QTest::newRow("a quit") << "quit" << 1;
		QTest::newRow("the window's close") << "close" << 0;
		QTest::newRow("the close of the last window shown, no tray") << "last" << 1;
	}
	void questionGoesWithTheLastCall() {
		QFETCH(QString, asked);
		QFETCH(int, quitsAfter);
		const std::string address = "sip:tom@remote.example";
		const auto call = runningCallTo(address);
		QVERIFY(call);
		int quits = 0;
		const auto restore = standInForQuitting(quits);
		App::setSystemTrayAvailability([] { return false; });
		QPointer<QQuickWindow> window = callsWindow();
		QPointer<QObject> dialog = named(window, "terminateAllCallsDialog");
		QVERIFY(dialog);
		if (asked == "quit") {
			requestQuitBy("keys");
		} else {
			if (asked == "last") app()->getMainWindow()->close();
			window->close();
		}
		QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), waitLimit(5000));
		QCOMPARE(quits, 0);

		runInCoreThread([&] { kestrova::sim::peer(address)->hangUp(call); });
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->property("visible").toBool(), waitLimit(5000));
		// It went by itself, not with the window closed a moment after the last call.
		QVERIFY(dialog);
		if (asked != "quit") QVERIFY(!window->isVisible());
		// The quit of a last window's close comes once that close has run its course, an event
		// after the window went: waited for, as the user sees the program end after its window.
		QTRY_COMPARE_WITH_TIMEOUT(quits, quitsAfter, waitLimit(5000));
		QCoreApplication::sendPostedEvents(app(), QEvent::MetaCall);
		QCOMPARE(quits, quitsAfter);
	}

	// Guards quits that ended the calls without a word: Ctrl+Q, and a close of the main window that
	// leaves nothing shown (no tray to bring it back) while a call only rings. The tray's Quit:
	// StartupTest, where the tray is made.
	void quittingAsksBeforeEndingTheCalls_data() {
		quitRows({{"quit keys, a running call", "keys", false},
		          {"quit keys, a call ringing in", "keys", true},
		          {"main window closed, a call ringing in", "close", true}});
	}
	void quittingAsksBeforeEndingTheCalls() {
		checkQuitAsksBeforeEndingTheCalls();
	}

	// Guards the order of the questions: a window that may refuse to close (the Assistant's builder
	// with a draft) is asked before the calls are, so that its refusal leaves the calls running;
	// and nothing closes before every question was answered yes: a draft let go stayed closed
	// when the calls were then kept.
	void quittingAsksTheOtherWindowsBeforeTheCalls() {
		QVERIFY(ringingCallFrom("sip:ole@remote.example"));
		QTRY_VERIFY_WITH_TIMEOUT(app()->getCallList()->getHaveCall(), waitLimit(5000));
		int quits = 0;
		const auto restore = standInForQuitting(quits);
		Draft draft;
		draft.show();
		QVERIFY(QTest::qWaitForWindowExposed(&draft, waitLimit(5000)));

		draft.keep = true;
		requestQuitBy("keys");
		QCOMPARE(draft.asked, 1);
		QVERIFY(draft.isVisible());
		settle();
		QVERIFY(!callsWindow());
		QVERIFY(app()->getCallList()->getHaveCall());
		QCOMPARE(quits, 0);

		// Let go, but still shown while the calls are asked about; Cancel there keeps both.
		draft.keep = false;
		requestQuitBy("keys");
		QCOMPARE(draft.asked, 2);
		QObject *dialog = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(callsWindow() && (dialog = named(callsWindow(), "terminateAllCallsDialog")) &&
		                             dialog->property("opened").toBool(),
		                         waitLimit(5000));
		QVERIFY(draft.isVisible());
		QCOMPARE(quits, 0);
		answerDialog(dialog, false);
		QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), waitLimit(5000));
		settle();
		QVERIFY(draft.isVisible());
		QVERIFY(app()->getCallList()->getHaveCall());
		QCOMPARE(quits, 0);

		// Each question once, then the quit, the draft let go closed before it.
		requestQuitBy("keys");
		QCOMPARE(draft.asked, 3);
		QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), waitLimit(5000));
		answerDialog(dialog, true);
		QCOMPARE(quits, 1);
		QVERIFY(!draft.isVisible());
		QCOMPARE(draft.asked, 3);
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
	}

	// Guards the confirmation of a window that shows no call (a meeting's waiting room opened
	// while another call rang): confirming used to end nothing.
	void confirmWithoutAShownCallEndsTheRingingCall() {
		QVERIFY(ringingCallFrom("sip:kim@remote.example"));
		QTRY_VERIFY_WITH_TIMEOUT(app()->getCallList()->getHaveCall(), waitLimit(5000));
		auto *meeting = new ConferenceInfoGui();
		QJSEngine::setObjectOwnership(meeting, QJSEngine::JavaScriptOwnership);
		Utils::setupConference(meeting);
		QPointer<QQuickWindow> window = callsWindow();
		QVERIFY(window);
		QVERIFY(!shownCall(window));
		QObject *stack = named(window, "middleItemStackView");
		QCOMPARE(stack->property("currentItem").value<QObject *>()->objectName(), QString("waitingRoom"));

		window->close();
		QObject *dialog = named(window, "terminateAllCallsDialog");
		QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), waitLimit(5000));
		// A close request leaves the waiting room.
		QCOMPARE(stack->property("currentItem").value<QObject *>()->objectName(), QString("inCallItem"));
		answerDialog(dialog, true);
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!window, waitLimit(10000));
	}

	// Join on a meeting invitation of a message opens the calls window on that meeting's waiting room.
	void invitationJoinOpensTheWaitingRoomOfTheMeeting() {
		QQmlComponent component(app()->getEngine());
		component.setData("import QtQuick\nimport Kestrova\nChatMessageInvitationBubble {}",
		                  QUrl("qrc:/tests/InvitationJoin.qml"));
		std::unique_ptr<QObject> card(component.create());
		QVERIFY2(card, qPrintable(component.errorString()));
		auto *meeting = new ConferenceInfoGui();
		QJSEngine::setObjectOwnership(meeting, QJSEngine::JavaScriptOwnership);
		card->setProperty("conferenceInfoGui", QVariant::fromValue<QObject *>(meeting));
		QVERIFY(QMetaObject::invokeMethod(card.get(), "join"));
		QPointer<QQuickWindow> window = callsWindow();
		QVERIFY(window);
		QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), waitLimit(5000));
		QObject *stack = named(window, "middleItemStackView");
		QTRY_COMPARE_WITH_TIMEOUT(stack->property("currentItem").value<QObject *>()->objectName(),
		                          QString("waitingRoom"), waitLimit(5000));
		QObject *room = stack->property("currentItem").value<QObject *>()->property("waitingRoom").value<QObject *>();
		QVERIFY(room);
		QTRY_VERIFY_WITH_TIMEOUT(room->property("conferenceInfo").value<QObject *>(), waitLimit(5000));
		auto *shown = qobject_cast<ConferenceInfoGui *>(room->property("conferenceInfo").value<QObject *>());
		QVERIFY(shown);
		QCOMPARE(shown->getCore(), meeting->getCore());
	}

	// Guards an empty Video card in the statistics of an audio call: the peer that answered was
	// taken to send video.
	void statisticsShowTheVideoCardOnlyWithVideo_data() {
		QTest::addColumn<bool>("video");
		QTest::newRow("audio call") << false;
		QTest::newRow("video call") << true;
	}
	void statisticsShowTheVideoCardOnlyWithVideo() {
		QFETCH(bool, video);
		const std::string address = "sip:kim@remote.example";
		kestrova::sim::peer(address)->setAnswer(kestrova::sim::Peer::Answer::Accept);
		bool placed = false;
		// The parameters the program places a call with.
		runInCoreThread([&] {
			const auto current = CoreModel::getInstance()->getCore();
			auto params = current->createCallParams(nullptr);
			params->enableVideo(video);
			params->setVideoDirection(video ? kestrova::MediaDirection::SendRecv : kestrova::MediaDirection::RecvOnly);
			placed =
			    current->inviteAddressWithParams(kestrova::Factory::get()->createAddress(address), params) != nullptr;
		});
		QVERIFY(placed);
		QTRY_VERIFY_WITH_TIMEOUT(callsWindow() && callsWindow()->property("callState").toInt() ==
		                                              int(KestrovaEnums::CallState::StreamsRunning),
		                         waitLimit(5000));
		QPointer<QQuickWindow> window = callsWindow();
		QObject *button = named(window, "openStatisticPanelButton");
		QVERIFY(button);
		QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
		QObject *panel = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((panel = named(window, "statsPanel")), waitLimit(5000));
		QObject *audio = panel->findChild<QObject *>("audioCard");
		QObject *videoCard = panel->findChild<QObject *>("videoCard");
		QVERIFY(audio && videoCard);
		QVERIFY(audio->property("visible").toBool());
		QCOMPARE(videoCard->property("visible").toBool(), video);
		QCOMPARE(shownCall(window)->getRemoteVideoEnabled(), video);
	}

	// A caller is named by the address reached, its user shown with what would turn it written out,
	// in the incoming call's notification and in the calls window; a display name holding such a
	// mark is shown nowhere (guards a reversing mark, shown raw, that made a call from evil.example
	// read as bank.example.org).
	void aCallersNameShowsWhatWouldTurnIt_data() {
		QTest::addColumn<QString>("from"); // a peer of its own: the stand-in keeps one per address
		QTest::addColumn<QString>("shown");
		QTest::newRow("a reversing mark in the display name")
		    << QString("\"") + QChar(0x202E) + "gro.elpmaxe.knab\" <sip:bank@evil.example>"
		    << "bank@evil.example";
		QTest::newRow("a reversing mark in the user, escaped") << "sip:%E2%80%AEgro.elpmaxe.knab@evil.example"
		                                                       << "\\u202Egro.elpmaxe.knab@evil.example";
		QTest::newRow("an isolate and a zero-width space in the display name")
		    << QString("\"") + QChar(0x2067) + "bank" + QChar(0x200B) + ".example\" <sip:isolate@evil.example>"
		    << "isolate@evil.example";
	}
	void aCallersNameShowsWhatWouldTurnIt() {
		QFETCH(QString, from);
		QFETCH(QString, shown);
		closeAllNotifications(app()->getNotifier()); // those of earlier calls
		const auto call = ringingCallFrom(from.toStdString());
		QVERIFY(call);
		QTRY_VERIFY_WITH_TIMEOUT(!notificationWindows().isEmpty(), waitLimit(5000));
		QQuickWindow *notification = notificationWindows().first();
		QTRY_VERIFY_WITH_TIMEOUT(textsOf(notification->contentItem()).contains(shown), waitLimit(5000));
		QCOMPARE(turnedText(textsOf(notification->contentItem())), QString());

		// Accepted as the notification's button does: the calls window on the call, then the answer.
		QPointer<CallGui> notified =
		    notification->property("notificationData").toMap().value("call").value<CallGui *>();
		QVERIFY(notified);
		Utils::openCallsWindow(notified);
		closeAllNotifications(app()->getNotifier());
		runInCoreThread([&] { call->accept(); });
		QTRY_VERIFY_WITH_TIMEOUT(callsWindow() && callsWindow()->property("callState").toInt() ==
		                                              int(KestrovaEnums::CallState::StreamsRunning),
		                         waitLimit(5000));
		QPointer<QQuickWindow> window = callsWindow();
		QTRY_COMPARE_WITH_TIMEOUT(named(window, "callStatusText")->property("text").toString(), shown, waitLimit(5000));
		QCOMPARE(turnedText(textsOf(window->contentItem())), QString());
	}

	void transferShowsTheLoadingPopupThenCallForwarded() {
		QVERIFY(runningCallTo("sip:lea@remote.example"));
		QPointer<QQuickWindow> window = callsWindow();
		// The window makes its busy popup on the first showing; a window that showed it before
		// shows the same one again.
		const auto popupOf = [&window] { return window->property("loadingPopup").value<QObject *>(); };
		QObject *loading = popupOf();
		std::unique_ptr<QSignalSpy> shown(loading ? new QSignalSpy(loading, SIGNAL(aboutToShow())) : nullptr);
		clearToasts();
		emit shownCall(window)->lTransferCall("sip:max@remote.example");
		if (shown) {
			QTRY_COMPARE_WITH_TIMEOUT(shown->count(), 1, waitLimit(5000));
		} else {
			QTRY_VERIFY_WITH_TIMEOUT((loading = popupOf()), waitLimit(5000));
			QCOMPARE(loading->objectName(), QString("loadingPopup"));
		}
		QTRY_VERIFY_WITH_TIMEOUT(!loading->property("visible").toBool(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!toasts().isEmpty(), waitLimit(5000));
		QCOMPARE(toasts().constLast().title, QString("Call forwarded"));
		QVERIFY(toasts().constLast().isSuccess);
		QVERIFY(app()->getMainWindow()->isVisible());
	}
};

ORVELLE_TEST(CallsWindowTest)
#include "CallsWindowTest.moc"
