// What the notifier reads of the messages the core received, and what its window then says: the
// stand-in's own messages sent by Bob's core to Ann's, through the program's hand-over.
#include "../model/ChatTestSupport.h"
#include "NotifierTestSupport.h"
#include "TestRegistry.h"

#include "app/notifier/NotifierValues.h"

#include "WaitLimit.h"
#include <kestrova/conference.h>

using namespace orvelle::test;

class NotifierValuesTest : public QObject {
	Q_OBJECT
private:
	std::unique_ptr<ChatFixture> mFixture;
	std::unique_ptr<QQmlEngine> mEngine;
	Notifier *mNotifier = nullptr;

	void settle() {
		mFixture->exchange(16);
		syncCoreThread();
		QCoreApplication::processEvents();
	}
	// Bob's room with Ann (Bob's core) and Ann's room with Bob.
	std::pair<std::shared_ptr<kestrova::ChatRoom>, std::shared_ptr<kestrova::ChatRoom>> rooms() {
		const auto bob = mFixture->bob();
		const auto bobRoom = inCore<std::shared_ptr<kestrova::ChatRoom>>([&] {
			bob->setDefaultAccount(bob->getAccountList().front());
			return bob->createChatRoom(chatRoomParams(kestrova::ChatParams::Backend::Basic, false),
			                           {kestrova::Address::parse("sip:ann@example.org")});
		});
		settle();
		return {bobRoom, mFixture->createRoom(chatRoomParams(kestrova::ChatParams::Backend::Basic, false),
		                                      {"sip:bob@example.org"})};
	}

	// Bob's message to Ann, made by fill in the core thread; Ann's copy once it arrived.
	std::shared_ptr<kestrova::ChatMessage> annReceives(const std::shared_ptr<kestrova::ChatRoom> &bobRoom,
	                                                   const std::shared_ptr<kestrova::ChatRoom> &annRoom,
	                                                   const std::function<void(kestrova::ChatMessage &)> &fill) {
		runInCoreThread([&] {
			auto message = bobRoom->createEmptyMessage();
			fill(*message);
			message->send();
		});
		settle();
		return inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return annRoom->getLastMessageInHistory(); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<ChatFixture>();
		mEngine = makeModuleEngine();
		mNotifier = new Notifier(mEngine.get());
		App::getInstance()->setNotifier(mNotifier);
	}
	void cleanup() {
		App::getInstance()->setNotifier(nullptr);
		closeAllNotifications(mNotifier);
		mEngine.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		syncCoreThread();
		mFixture.reset();
	}

	void windowTellsWhatArrived_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<bool>("multipart"); // the contents as the parts of one multipart content
		QTest::addColumn<QString>("shown");
		const QList<std::tuple<const char *, const char *, const char *>> rows{
		    {"a text", "text", "See you at noon"},
		    {"a file", "file", "File received!"},
		    // Guards a voice note announced as any file.
		    {"a voice note", "voice", "Voice message received!"},
		    // Guards an invitation alone, which showed no window and played no sound.
		    {"an invitation alone", "invitation", "Meeting invitation"},
		    {"an invitation with a text", "invitation and text", "Join us"}};
		for (const auto &[name, kind, shown] : rows) {
			QTest::addRow("%s", name) << kind << false << shown;
			// Guards a message of one multipart content, which showed no window whatever it held.
			QTest::addRow("%s, in a multipart", name) << kind << true << shown;
		}
	}
	void windowTellsWhatArrived() {
		QFETCH(QString, kind);
		QFETCH(bool, multipart);
		QFETCH(QString, shown);
		kestrova::sim::setFileServer({2, false});
		const auto [bobRoom, annRoom] = rooms();
		const QString folder = mFixture->driver().path("bob/files/");
		QDir().mkpath(folder);
		for (const char *name : {"notes.pdf", "voice.wav"}) {
			QFile file(folder + name);
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write("abc");
		}
		const auto bob = mFixture->bob();
		const auto message = annReceives(bobRoom, annRoom, [&](kestrova::ChatMessage &made) {
			std::list<std::shared_ptr<kestrova::Content>> contents;
			if (kind == "text") contents.push_back(kestrova::Content::createText("See you at noon"));
			if (kind == "file") {
				auto content = bob->createContent();
				content->setType("application");
				content->setSubtype("pdf");
				content->setName("notes.pdf");
				content->setFilePath((folder + "notes.pdf").toStdString());
				content->setSize(3);
				contents.push_back(content);
			}
			if (kind == "voice")
				contents.push_back(kestrova::Content::createVoiceRecording((folder + "voice.wav").toStdString(), 1200));
			if (kind.startsWith("invitation")) {
				auto meeting = std::make_shared<kestrova::ConferenceInfo>();
				meeting->setSubject("Review");
				meeting->setState(kestrova::ConferenceInfo::State::New);
				contents.push_back(kestrova::Content::createIcalendar(meeting));
				if (kind.endsWith("text")) contents.push_back(kestrova::Content::createText("Join us"));
			}
			if (multipart) contents = {kestrova::Content::createMultipart(contents)};
			for (const auto &content : contents)
				made.addFileContent(content);
		});
		QVERIFY(message);
		runInCoreThread([&] { App::getInstance()->notifyReceivedMessages(annRoom, {message}); });
		QTRY_COMPARE_WITH_TIMEOUT(int(notificationWindows().size()), int(QGuiApplication::screens().size()),
		                          waitLimit(5000));
		const QVariantMap data = notificationWindows().first()->property("notificationData").toMap();
		QCOMPARE(data.value("message").toString(), shown);
	}

	// The window of an incoming call names the caller by the address reached, and shows the name
	// the caller gives itself beside it only when that name reads as no other address or host.
	// Regression: a call from evil.example was announced as "paypal.cоm" or "+1 800 555 0100".
	void callWindowNamesTheAddressReached_data() {
		QTest::addColumn<QString>("from");
		QTest::addColumn<QString>("claimed");
		QTest::newRow("a name") << "\"Alice Smith\" <sip:alice@evil.example>"
		                        << "Alice Smith";
		QTest::newRow("a host for a name") << QString::fromUtf8("\"paypal.cоm\" <sip:alice@evil.example>") << "";
		QTest::newRow("an address for a name") << "\"support@bank\" <sip:alice@evil.example>"
		                                       << "";
		QTest::newRow("a number for a name") << "\"+1 800 555 0100\" <sip:alice@evil.example>"
		                                     << "";
		QTest::newRow("no name") << "sip:alice@evil.example"
		                         << "";
	}
	void callWindowNamesTheAddressReached() {
		QFETCH(QString, from);
		QFETCH(QString, claimed);
		const auto ann = mFixture->ann();
		// The program's own road: the core's incoming call reaches the notifier once, as a user's does.
		runInCoreThread([&] { kestrova::sim::peer(from.toStdString())->call(ann, "sip:ann@example.org"); });
		QTRY_COMPARE_WITH_TIMEOUT(int(notificationWindows().size()), int(QGuiApplication::screens().size()),
		                          waitLimit(5000));
		QQuickWindow *window = notificationWindows().first();
		const QVariantMap data = window->property("notificationData").toMap();
		QCOMPARE(data.value("displayName").toString(), QString("alice@evil.example"));
		QCOMPARE(data.value("claimedName").toString(), claimed);
		QQuickItem *caller = findItem(window, "callerName");
		QVERIFY(caller);
		QTRY_COMPARE_WITH_TIMEOUT(caller->property("text").toString(), QString("alice@evil.example"), waitLimit(5000));
		QQuickItem *beside = findItem(window, "claimedName");
		QVERIFY(beside);
		if (claimed.isEmpty()) {
			QCOMPARE(beside->property("text").toString(), QString());
		} else {
			QTRY_VERIFY_WITH_TIMEOUT(beside->isVisible(), waitLimit(5000));
			QVERIFY(beside->property("text").toString().contains(claimed));
		}
	}

	// Guards the notifier deleted by the UI thread's end while the core thread handed it a
	// message: the end clears it, then deletes it, and the hand-over still used it.
	void theEndWaitsForAHandOverInProgress() {
		const auto [bobRoom, annRoom] = rooms();
		const auto message =
		    annReceives(bobRoom, annRoom, [](kestrova::ChatMessage &made) { made.addUtf8TextContent("hello"); });
		QVERIFY(message);
		struct State {
			std::atomic<bool> handing{false}, ending{false}, deleted{false}, usedAfterDeletion{false};
		} state;
		// A notifier that is still at work when the end begins.
		class SlowNotifier : public Notifier {
		public:
			SlowNotifier(QQmlEngine *engine, State &state) : Notifier(engine), mState(state) {
			}
			void notifyReceivedMessages(const ReceivedMessages &) override {
				mState.handing = true;
				while (!mState.ending)
					QThread::yieldCurrentThread();
				QThread::msleep(20);
				if (mState.deleted) mState.usedAfterDeletion = true;
			}
			State &mState;
		};
		App *app = App::getInstance();
		auto *slow = new SlowNotifier(mEngine.get(), state);
		app->setNotifier(slow);
		ThreadHandoff::post(App::getKestrovaThread()->getThreadId(),
		                    [app, annRoom, message] { app->notifyReceivedMessages(annRoom, {message}); });
		QTRY_VERIFY_WITH_TIMEOUT(state.handing, waitLimit(5000));
		state.ending = true;
		app->setNotifier(nullptr); // as the end does, before the engine deletes it
		state.deleted = true;
		syncCoreThread();
		QVERIFY(!state.usedAfterDeletion);
		delete slow;
	}
};

ORVELLE_TEST(NotifierValuesTest)
#include "NotifierValuesTest.moc"
