// The delivery reports of one state, as the tabs of the message details show them.
#include "TestRegistry.h"

#include "core/chat/message/imdn/ImdnStatusProxy.h"

#include <QSignalSpy>
#include <QtTest>

using State = KestrovaEnums::ChatMessageState;

namespace {
const QList<ImdnStatus> Reports{{"sip:a@example.org", State::StateDisplayed, QDateTime::fromSecsSinceEpoch(10)},
                                {"sip:b@example.org", State::StateDeliveredToUser, QDateTime::fromSecsSinceEpoch(20)},
                                {"sip:c@example.org", State::StateDisplayed, QDateTime::fromSecsSinceEpoch(30)}};

QStringList shown(const ImdnStatusProxy &proxy) {
	QStringList addresses;
	for (int row = 0; row < proxy.rowCount(); ++row)
		addresses << proxy.data(proxy.index(row, 0), 0).value<ImdnStatus>().address;
	return addresses;
}
} // namespace

class ImdnStatusProxyTest : public QObject {
	Q_OBJECT
private slots:
	void showsTheReportsOfOneState_data() {
		QTest::addColumn<QList<ImdnStatus>>("reports");
		QTest::addColumn<State>("filter");
		QTest::addColumn<QStringList>("addresses");
		QTest::newRow("displayed, in order")
		    << Reports << State::StateDisplayed << QStringList{"sip:a@example.org", "sip:c@example.org"};
		QTest::newRow("received") << Reports << State::StateDeliveredToUser << QStringList{"sip:b@example.org"};
		QTest::newRow("a state none has") << Reports << State::StateNotDelivered << QStringList{};
		QTest::newRow("no reports") << QList<ImdnStatus>{} << State::StateDisplayed << QStringList{};
	}
	void showsTheReportsOfOneState() {
		QFETCH(QList<ImdnStatus>, reports);
		QFETCH(State, filter);
		QFETCH(QStringList, addresses);
		ImdnStatusProxy proxy;
		proxy.setImdnStatusList(reports);
		proxy.setFilter(filter);
		QCOMPARE(shown(proxy), addresses);
		QCOMPARE(proxy.getCount(), addresses.size());
		// The other way round: the filter first, then the reports.
		ImdnStatusProxy later;
		later.setFilter(filter);
		later.setImdnStatusList(reports);
		QCOMPARE(shown(later), addresses);
	}

	void writesAnnounceAsTheyShould() {
		ImdnStatusProxy proxy;
		QSignalSpy reports(&proxy, &ImdnStatusProxy::imdnStatusListChanged);
		QSignalSpy filter(&proxy, &ImdnStatusProxy::filterChanged);
		QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
		proxy.setImdnStatusList(Reports);
		proxy.setImdnStatusList(Reports); // the same list again still resets
		QCOMPARE(reports.count(), 2);
		QVERIFY(resets.count() >= 2);
		QCOMPARE(proxy.getImdnStatusList(), Reports);
		proxy.setFilter(State::StateDisplayed);
		proxy.setFilter(State::StateDisplayed);
		QCOMPARE(filter.count(), 1);
		QCOMPARE(proxy.getCount(), 2);
		proxy.setFilter(State::StateDeliveredToUser);
		QCOMPARE(filter.count(), 2);
		QCOMPARE(shown(proxy), QStringList{"sip:b@example.org"});
	}
};

ORVELLE_TEST(ImdnStatusProxyTest)
#include "ImdnStatusProxyTest.moc"
