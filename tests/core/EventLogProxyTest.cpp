// The paging numbers of the history view: what each setter changes, and what the view hands its
// list.
#include "TestRegistry.h"

#include "core/chat/event/EventLogList.h"
#include "core/chat/event/EventLogProxy.h"

#include <QtTest>

class EventLogProxyTest : public QObject {
	Q_OBJECT
private slots:
	void pagingNumbers_data() {
		QTest::addColumn<QString>("steps");
		QTest::addColumn<int>("initial");
		QTest::addColumn<int>("max");
		QTest::addColumn<int>("step");
		// The list loads with the view's step from the start.
		QTest::newRow("as built") << "" << -1 << -1 << 5;
		QTest::newRow("initial 20 raises max from -1") << "initial 20" << 20 << 20 << 5;
		QTest::newRow("then a step of 20") << "initial 20, step 20" << 20 << 20 << 20;
		QTest::newRow("step 0 ignored") << "step 0" << -1 << -1 << 5;
		QTest::newRow("step -3 ignored") << "step -3" << -1 << -1 << 5;
		QTest::newRow("max 10 lowers initial 20") << "initial 20, max 10" << 10 << 10 << 5;
		QTest::newRow("max above initial keeps it") << "initial 20, max 30" << 20 << 30 << 5;
		QTest::newRow("until 25 with max 20, step 20") << "initial 20, step 20, until 25" << 20 << 45 << 20;
		QTest::newRow("until 5 changes nothing") << "initial 20, step 20, until 5" << 20 << 20 << 20;
	}
	void pagingNumbers() {
		QFETCH(QString, steps);
		QFETCH(int, initial);
		QFETCH(int, max);
		QFETCH(int, step);
		EventLogProxy proxy;
		for (const QString &action : steps.split(", ", Qt::SkipEmptyParts)) {
			const QStringList parts = action.split(' ');
			const int value = parts.at(1).toInt();
			if (parts.first() == "initial")
				proxy.setInitialDisplayItems(value);
			else if (parts.first() == "max")
				proxy.setMaxDisplayItems(value);
			else if (parts.first() == "step")
				proxy.setDisplayItemsStep(value);
			else
				proxy.loadUntil(value);
		}
		QCOMPARE(proxy.getInitialDisplayItems(), initial);
		QCOMPARE(proxy.getMaxDisplayItems(), max);
		QCOMPARE(proxy.getDisplayItemsStep(), step);
		QCOMPARE(proxy.getList()->getDisplayItemsStep(), step);
	}

	void noRoomNoRowsAndNoSearch() {
		EventLogProxy proxy;
		QSignalSpy found(&proxy, &EventLogProxy::indexWithFilterFound);
		QCOMPARE(proxy.getCount(), 0);
		QCOMPARE(proxy.findFirstUnreadIndex(), 0);
		proxy.findIndexCorrespondingToFilter(0); // no text: nothing
		proxy.setFilterText("x");
		proxy.findIndexCorrespondingToFilter(0); // no room: nothing
		QCOMPARE(found.count(), 0);
	}
};

ORVELLE_TEST(EventLogProxyTest)
#include "EventLogProxyTest.moc"
