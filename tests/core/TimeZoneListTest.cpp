// The time-zone chooser's rows: the fill on the thread pool, the zones left out, the order, the
// display text, the roles, the lookup of a zone's row and the proxy's row of the system zone.
#include "core/timezone/TimeZoneProxy.h"

#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

using orvelle::test::waitLimit;

namespace {
QSharedPointer<TimeZoneModel> zone(const char *id) {
	return QSharedPointer<TimeZoneModel>::create(QTimeZone(id));
}

TimeZoneModel *modelAt(const QAbstractItemModel &model, int row) {
	return model.data(model.index(row, 0), 1).value<TimeZoneModel *>();
}

int rowOf(const QAbstractItemModel &model, const QByteArray &id) {
	for (int row = 0; row < model.rowCount(); ++row)
		if (modelAt(model, row)->getTimeZone().id() == id) return row;
	return -1;
}

// A filled list, then the fixture rows in its place.
QSharedPointer<TimeZoneList> listOf(const QList<QSharedPointer<TimeZoneModel>> &rows) {
	auto list = TimeZoneList::create();
	QSignalSpy reset(list.get(), &QAbstractItemModel::modelReset);
	if (!QTest::qWaitFor([&] { return reset.count() > 0; }, waitLimit(30000))) return nullptr;
	list->resetData<TimeZoneModel>(rows);
	return list;
}
} // namespace

class TimeZoneListTest : public QObject {
	Q_OBJECT

private slots:
	void cleanupTestCase() {
		QThreadPool::globalInstance()->waitForDone();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}

	void offsetLabel_data() {
		QTest::addColumn<int>("seconds");
		QTest::addColumn<QString>("label");
		QTest::newRow("UTC has a plus sign") << 0 << "(GMT+00:00)";
		QTest::newRow("half an hour west is not UTC") << -1800 << "(GMT-00:30)";
		QTest::newRow("one hour west") << -3600 << "(GMT-01:00)";
		QTest::newRow("India's half hour") << 19800 << "(GMT+05:30)";
		QTest::newRow("Newfoundland's half hour") << -12600 << "(GMT-03:30)";
		QTest::newRow("Nepal's quarter") << 20700 << "(GMT+05:45)";
		QTest::newRow("two digits of hours") << 50400 << "(GMT+14:00)";
	}
	void offsetLabel() {
		QFETCH(int, seconds);
		QFETCH(QString, label);
		QCOMPARE(TimeZoneModel::offsetLabel(seconds), label);
		// A fixed-offset zone shows it in its row, the country after one blank, then one blank and
		// " - " with the zone's comment.
		TimeZoneModel model{QTimeZone(seconds)};
		const QString comment = model.getTimeZone().comment();
		QCOMPARE(TimeZoneList::label(model), label + QLatin1Char(' ') + model.getCountryName() + QLatin1Char(' ') +
		                                         (comment.isEmpty() ? QString() : " - " + comment));
	}

	void realZones_data() {
		QTest::addColumn<QByteArray>("id");
		QTest::addColumn<QString>("prefix");
		QTest::addColumn<int>("hours");
		// A daylight-saving zone shows its standard offset all year.
		QTest::newRow("Paris") << QByteArray("Europe/Paris") << "(GMT+01:00) France" << 1;
		QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << "(GMT+05:30) India" << 5;
		QTest::newRow("St John's") << QByteArray("America/St_Johns") << "(GMT-03:30) Canada" << -3;
	}
	void realZones() {
		QFETCH(QByteArray, id);
		QFETCH(QString, prefix);
		QFETCH(int, hours);
		TimeZoneModel model{QTimeZone(id)};
		QVERIFY2(TimeZoneList::label(model).startsWith(prefix + QLatin1Char(' ')),
		         qPrintable(TimeZoneList::label(model)));
		QCOMPARE(model.getStandardHours(), hours);
		QCOMPARE(model.getOffsetFromUtc(), QTimeZone(id).offsetFromUtc(QDateTime::currentDateTime()));
	}

	void fillsOnceOffTheUiThread() {
		auto list = TimeZoneList::create();
		QSignalSpy reset(list.get(), &QAbstractItemModel::modelReset);
		QCOMPARE(list->rowCount(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, waitLimit(30000));
		QVERIFY(list->rowCount() > 100);

		bool sorted = true;
		for (int row = 0; row < list->rowCount(); ++row) {
			const TimeZoneModel *model = modelAt(*list, row);
			QVERIFY(model);
			// Rows are read in this thread.
			QCOMPARE(model->thread(), list->thread());
			QVERIFY2(model->getTimeZone().territory() != QLocale::AnyTerritory, model->getTimeZone().id());
			if (row > 0 && TimeZoneList::lessThan(*model, *modelAt(*list, row - 1))) sorted = false;
		}
		QVERIFY(sorted);
		// Zones without a territory are left out.
		QCOMPARE(rowOf(*list, "UTC"), -1);
		QCOMPARE(rowOf(*list, "Etc/GMT+5"), -1);
		// Within one hour, by country name: +5:00 Pakistan after +5:30 India; -3:00 Brazil before
		// -3:30 Canada.
		QVERIFY(rowOf(*list, "Asia/Kolkata") < rowOf(*list, "Asia/Karachi"));
		QVERIFY(rowOf(*list, "America/Sao_Paulo") < rowOf(*list, "America/St_Johns"));
		QVERIFY(rowOf(*list, "Pacific/Honolulu") < rowOf(*list, "Europe/Paris"));
	}

	void roles() {
		auto list = listOf({zone("Europe/Paris")});
		QVERIFY(list);
		QCOMPARE(list->roleNames(), (QHash<int, QByteArray>{{0, "$modelData"}, {1, "$timeZoneModel"}}));
		const QModelIndex first = list->index(0, 0);
		QCOMPARE(list->data(first, 1).value<TimeZoneModel *>()->getTimeZone().id(), QByteArray("Europe/Paris"));
		for (int role : {0, 2, int(Qt::UserRole)})
			QVERIFY(list->data(first, role).toString().startsWith("(GMT+01:00) France"));
		QVERIFY(!list->data(list->index(1, 0), 0).isValid());
		QVERIFY(!list->data(QModelIndex(), 0).isValid());
	}

	void rowOfAZone_data() {
		QTest::addColumn<QByteArray>("id");
		QTest::addColumn<int>("row");
		QTest::newRow("the zone itself") << QByteArray("Europe/Berlin") << 3;
		QTest::newRow("same territory and offset") << QByteArray("Europe/Busingen") << 3;
		QTest::newRow("no territory: the first row of its offset") << QByteArray("UTC+01:00") << 1;
		QTest::newRow("nothing alike") << QByteArray("Asia/Kolkata") << 0;
	}
	void rowOfAZone() {
		QFETCH(QByteArray, id);
		QFETCH(int, row);
		const QTimeZone zone(id);
		QVERIFY(zone.isValid());
		auto list =
		    listOf({::zone("Asia/Tokyo"), ::zone("Europe/Paris"), ::zone("Africa/Lagos"), ::zone("Europe/Berlin")});
		QVERIFY(list);
		QCOMPARE(list->get(zone), row);
	}

	void rowOfAZoneInAnEmptyList() {
		auto list = listOf({});
		QVERIFY(list);
		QCOMPARE(list->get(QTimeZone("Europe/Paris")), 0);
	}

	void proxyIndex() {
		TimeZoneProxy proxy;
		QCOMPARE(proxy.getCount(), 0);
		QCOMPARE(proxy.getIndex(), -1);
		QCOMPARE(proxy.getDefaultIndex(), -1);
		QTRY_VERIFY_WITH_TIMEOUT(proxy.getCount() > 100, waitLimit(30000));

		TimeZoneModel tokyo{QTimeZone("Asia/Tokyo")};
		const int row = proxy.getIndex(&tokyo);
		QCOMPARE(modelAt(proxy, row)->getTimeZone().id(), QByteArray("Asia/Tokyo"));
		// The system zone, or a row of its offset when it has no row of its own.
		const QTimeZone system = QTimeZone::systemTimeZone();
		const int systemRow = proxy.getIndex();
		QVERIFY(systemRow >= 0);
		const QDateTime now = QDateTime::currentDateTime();
		QCOMPARE(modelAt(proxy, systemRow)->getTimeZone().standardTimeOffset(now), system.standardTimeOffset(now));
	}

	// Guards a list deleted before its fill ends: the late rows must not reach it.
	void proxyDestroyedAtOnce() {
		for (int i = 0; i < 3; ++i)
			delete new TimeZoneProxy();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QThreadPool::globalInstance()->waitForDone();
		QCoreApplication::processEvents();
		TimeZoneProxy survivor;
		QTRY_VERIFY_WITH_TIMEOUT(survivor.getCount() > 100, waitLimit(30000));
	}
};

ORVELLE_TEST(TimeZoneListTest)
#include "TimeZoneListTest.moc"
