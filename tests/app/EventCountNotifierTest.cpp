// The count of events waiting for the user and the badge label that shows it.
#include "../tool/CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "app/event-count/EventCountNotifier.h"

#include <QtTest>

using namespace orvelle::test;

namespace {
// Both chats are off by default, so a test that sets unread messages must also turn one on for
// them to count.
struct FakeSource : EventCountSource {
	int missedCalls = 0;
	int unreadMessages = 0;
	bool standardChat = false;
	bool secureChat = false;
	int getMissedCallsCount() const override {
		return missedCalls;
	}
	int getUnreadChatMessageCount() const override {
		return unreadMessages;
	}
	bool getStandardChatEnabled() const override {
		return standardChat;
	}
	bool getSecureChatEnabled() const override {
		return secureChat;
	}
};
} // namespace

class EventCountNotifierTest : public QObject {
	Q_OBJECT
private slots:
	// Unread messages count if either chat is on: 3 calls and 2 messages give 5, but 3 with both
	// off. Missed calls count regardless.
	void countsMissedCallsAndUnreadMessagesWhileChatIsOn_data() {
		QTest::addColumn<int>("missedCalls");
		QTest::addColumn<int>("unreadMessages");
		QTest::addColumn<bool>("standardChat");
		QTest::addColumn<bool>("secureChat");
		QTest::addColumn<int>("count");
		QTest::newRow("nothing waiting") << 0 << 0 << true << true << 0;
		QTest::newRow("standard chat on") << 3 << 2 << true << false << 5;
		QTest::newRow("secure chat on") << 3 << 2 << false << true << 5;
		QTest::newRow("chat off") << 3 << 2 << false << false << 3;
		QTest::newRow("messages only") << 0 << 7 << true << true << 7;
	}
	void countsMissedCallsAndUnreadMessagesWhileChatIsOn() {
		QFETCH(int, missedCalls);
		QFETCH(int, unreadMessages);
		QFETCH(bool, standardChat);
		QFETCH(bool, secureChat);
		QFETCH(int, count);
		auto source = std::make_shared<FakeSource>();
		source->missedCalls = missedCalls;
		source->unreadMessages = unreadMessages;
		source->standardChat = standardChat;
		source->secureChat = secureChat;
		EventCountNotifier notifier;
		notifier.setEventCountSource(source);
		// No count is negative, so a lambda that never ran would show up as -1. The local is
		// captured by reference and read right after, which relies on runInCoreThread() returning
		// only once the lambda is done.
		int counted = -1;
		runInCoreThread([&] { counted = notifier.getCurrentEventCount(); });
		QCOMPARE(counted, count);
	}

	void countsNothingWithoutSource() {
		EventCountNotifier notifier;
		// Starts at -1 because the expected result is 0, which an untouched zero would imitate.
		int counted = -1;
		runInCoreThread([&] { counted = notifier.getEventCount(); });
		QCOMPARE(counted, 0);
	}

	void countOutsideTheCoreThreadIsReportedButGiven() {
		auto source = std::make_shared<FakeSource>();
		source->missedCalls = 4;
		EventCountNotifier notifier;
		notifier.setEventCountSource(source);
		// Created just before the call, so that only messages from here on are counted.
		MessageCapture capture;
		QCOMPARE(notifier.getEventCount(), 4);
		// The message carries the signature of the base class method, so renaming that method or
		// class changes the text expected here.
		QCOMPARE(capture.count(QtCriticalMsg, "int AbstractEventCountNotifier::getEventCount() const"), 1);
	}

	void badgeLabel_data() {
		QTest::addColumn<int>("count");
		QTest::addColumn<QString>("label");
		QTest::newRow("none") << 0 << QString();
		QTest::newRow("negative") << -2 << QString();
		QTest::newRow("one") << 1 << QString("1");
		QTest::newRow("in full") << 1234 << QString("1234");
	}
	void badgeLabel() {
		QFETCH(int, count);
		QFETCH(QString, label);
		EventCountNotifier notifier;
		// Gives the label a value first. Without it the rows that expect an empty label would pass
		// even if the second call did nothing.
		notifier.notifyEventCount(7);
		notifier.notifyEventCount(count);
		QCOMPARE(notifier.getBadgeLabel(), label);
	}

	void labelIsAnnouncedOnChange() {
		EventCountNotifier notifier;
		QSignalSpy changed(&notifier, &EventCountNotifier::badgeLabelChanged);
		// The label goes "5", "5", empty, empty, "2". The second 5 changes nothing, and -1 gives
		// the same empty label as 0, which leaves three signals for five calls.
		for (int count : {5, 5, 0, -1, 2})
			notifier.notifyEventCount(count);
		QCOMPARE(changed.size(), 3);
		QCOMPARE(changed.at(0).at(0).toString(), QString("5"));
		QCOMPARE(changed.at(1).at(0).toString(), QString());
		QCOMPARE(changed.at(2).at(0).toString(), QString("2"));
	}

	void appOwnsOne() {
		EventCountNotifier *notifier = App::getInstance()->getEventCountNotifier();
		QVERIFY(notifier);
		// The parent owns the notifier, so it is deleted with the App and callers must not delete
		// it.
		QCOMPARE(notifier->parent(), App::getInstance());
	}
};

ORVELLE_TEST(EventCountNotifierTest)
#include "EventCountNotifierTest.moc"
